// The UnrealEd module: on start-up it mounts plug-in content and loads the editor modules the
// editor engine brings up at initialisation; while it is loaded GWarn is the editor's feedback context.
#include "Editor.h"
#include "FeedbackContextEditor.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogUnrealEd, Log, All);

class FUnrealEdModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		PreviousFeedbackContext = GWarn;
		GWarn = &FeedbackContextEditor;
		MountEnabledPluginContent();
		if (!GEditor)
		{
			GEditor = NewObject<UEditorEngine>(GetTransientPackage(), TEXT("EditorEngine"));
			GEditor->AddToRoot();
		}
		GEditor->InitEditor();
		for (const TCHAR* ModuleName : { TEXT("EditorSubsystem"), TEXT("UMG"), TEXT("UMGEditor"), TEXT("Blutility"), TEXT("StaticMeshEditor") })
		{
			FModuleManager& ModuleManager = FModuleManager::Get();
			if (ModuleManager.ModuleExists(ModuleName) && !ModuleManager.LoadModule(ModuleName))
			{
				UE_LOG(LogUnrealEd, Warning, TEXT("The editor module '%s' could not be loaded."), ModuleName);
			}
		}
	}

	virtual void ShutdownModule() override
	{
		if (GEditor)
		{
			GEditor->ResetTransaction(FText::GetEmpty());
		}
		if (GWarn == &FeedbackContextEditor)
		{
			GWarn = PreviousFeedbackContext;
		}
	}

private:
	FFeedbackContextEditor FeedbackContextEditor;
	FFeedbackContext* PreviousFeedbackContext = nullptr;

	/** "/<Plugin>/" for the content of every enabled plug-in (registering a mount point twice does nothing). */
	static void MountEnabledPluginContent()
	{
		for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetEnabledPluginsWithContent())
		{
			FPackageName::RegisterMountPoint(FString::Printf(TEXT("/%s/"), *Plugin->GetName()), Plugin->GetContentDir());
		}
	}
};

IMPLEMENT_MODULE(FUnrealEdModule, UnrealEd)
