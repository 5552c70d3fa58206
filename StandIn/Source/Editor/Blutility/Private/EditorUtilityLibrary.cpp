/*
 * Thin script-facing calls that pass straight to the Content Browser singleton, whose getter loads
 * its module on demand.
 */
#include "EditorUtilityLibrary.h"

#include "IContentBrowserSingleton.h"

TArray<UObject*> UEditorUtilityLibrary::GetSelectedAssets()
{
	return IContentBrowserSingleton::Get().GetSelectedAssetObjects();
}

void UEditorUtilityLibrary::SyncBrowserToFolders(const TArray<FString>& FolderList)
{
	IContentBrowserSingleton::Get().SyncBrowserToFolders(FolderList);
}

bool UEditorUtilityLibrary::GetCurrentContentBrowserPath(FString& OutPath)
{
	OutPath = IContentBrowserSingleton::Get().GetCurrentPath();
	// An empty path is reported as false.
	return !OutPath.IsEmpty();
}
