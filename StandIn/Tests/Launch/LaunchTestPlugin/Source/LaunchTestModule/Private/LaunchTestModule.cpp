// Logs its life cycle so the engine loop's tests can check the order of start-up, ticks and shut-down.
#include "CoreMinimal.h"
#include "CoreGlobals.h"
#include "Containers/Ticker.h"
#include "IPythonScriptPlugin.h"
#include "Misc/CoreDelegates.h"
#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogLaunchTest, Log, All);

class FLaunchTestModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		// Get() may return null, so the log shows 0 both when the plugin is absent and when it is
		// present but not initialized.
		const IPythonScriptPlugin* Python = IPythonScriptPlugin::Get();
		UE_LOG(LogLaunchTest, Log, TEXT("StartupModule (python initialized: %d)"), Python && Python->IsPythonInitialized());
		// The handles are kept because these lambdas are code of this module: they must be
		// unregistered before the module goes away.
		PostEngineInitHandle = FCoreDelegates::OnPostEngineInit.AddLambda([]() { UE_LOG(LogLaunchTest, Log, TEXT("OnPostEngineInit")); });
		PreExitHandle = FCoreDelegates::OnPreExit.AddLambda([]() { UE_LOG(LogLaunchTest, Log, TEXT("OnPreExit (exit requested: %d)"), IsEngineExitRequested()); });
		TickerHandle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([](float DeltaTime)
		{
			UE_LOG(LogLaunchTest, Log, TEXT("Tick"));
			// Returning false ends the ticker after its first call, so "Tick" is logged at most
			// once per start-up.
			return false;
		}));
	}

	virtual void ShutdownModule() override
	{
		FCoreDelegates::OnPostEngineInit.Remove(PostEngineInitHandle);
		FCoreDelegates::OnPreExit.Remove(PreExitHandle);
		// Needed when shut-down comes before the first tick; after a tick the ticker has already
		// ended itself.
		FTSTicker::RemoveTicker(TickerHandle);
		const IPythonScriptPlugin* Python = IPythonScriptPlugin::Get();
		UE_LOG(LogLaunchTest, Log, TEXT("ShutdownModule (exit requested: %d, python initialized: %d)"),
			IsEngineExitRequested(), Python && Python->IsPythonInitialized());
	}

private:
	FDelegateHandle PostEngineInitHandle;
	FDelegateHandle PreExitHandle;
	FTSTicker::FDelegateHandle TickerHandle;
};

IMPLEMENT_MODULE(FLaunchTestModule, LaunchTestModule)
