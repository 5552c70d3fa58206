/*
 * Keeps the Content Browser's state, one folder path and a list of selected assets, and hands it
 * out through the module. The module creates the object at startup and destroys it at shutdown;
 * the static getter loads the module by name and returns that object. The two sync calls write the
 * state and the two getters read it.
 */
#include "ContentBrowserModule.h"

#include "Modules/ModuleManager.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	/** The one Content Browser of the editor: the folder it shows and its selection. */
	class FContentBrowserSingleton : public IContentBrowserSingleton
	{
	public:
		virtual void SyncBrowserToAssets(const TArray<UObject*>& AssetList, bool, bool) override
		{
			Selection.Reset();
			for (UObject* Asset : AssetList)
			{
				// Skips nulls and repeats, so a list of A, null, A, B selects A, B.
				if (Asset && !GetSelectedAssetObjects().Contains(Asset))
				{
					Selection.Add(Asset);
				}
			}
			if (Selection.Num() > 0)
			{
				const FString PackageName = Selection[0]->GetOutermost()->GetName();
				int32 Slash = INDEX_NONE;
				// The folder is the package name up to its last slash: "/Game/Props/Chair" has it
				// at index 11, giving "/Game/Props". With the only slash at index 0, the folder
				// shown stays as it was.
				if (PackageName.FindLastChar(TEXT('/'), Slash) && Slash > 0)
				{
					CurrentPath = PackageName.Left(Slash);
				}
			}
		}

		virtual void SyncBrowserToFolders(const TArray<FString>& FolderList, bool, bool) override
		{
			// Cleared even for an empty list, which leaves the path unchanged.
			Selection.Reset();
			if (FolderList.Num() > 0)
			{
				FString Folder = FolderList[0];
				// Trailing slashes go one at a time, so "/Game/Props//" becomes "/Game/Props"; the
				// length test keeps a lone "/".
				while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
				{
					Folder = Folder.LeftChop(1);
				}
				CurrentPath = Folder;
			}
		}

		virtual TArray<UObject*> GetSelectedAssetObjects() const override
		{
			TArray<UObject*> Assets;
			for (const TWeakObjectPtr<UObject>& Asset : Selection)
			{
				if (UObject* Object = Asset.Get())
				{
					Assets.Add(Object);
				}
			}
			return Assets;
		}

		virtual FString GetCurrentPath() const override
		{
			return CurrentPath;
		}

	private:
		// Weak, so being selected does not keep an asset from garbage collection.
		TArray<TWeakObjectPtr<UObject>> Selection;
		FString CurrentPath = TEXT("/Game");
	};
}

void FContentBrowserModule::StartupModule()
{
	Singleton = MakeUnique<FContentBrowserSingleton>();
}

void FContentBrowserModule::ShutdownModule()
{
	Singleton.Reset();
}

IContentBrowserSingleton& FContentBrowserModule::Get() const
{
	// Holds only between StartupModule and ShutdownModule.
	check(Singleton);
	return *Singleton;
}

IContentBrowserSingleton& IContentBrowserSingleton::Get()
{
	return FModuleManager::LoadModuleChecked<FContentBrowserModule>("ContentBrowser").Get();
}

IMPLEMENT_MODULE(FContentBrowserModule, ContentBrowser)
