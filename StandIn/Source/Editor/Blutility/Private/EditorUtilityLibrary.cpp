#include "EditorUtilityLibrary.h"

#include "Editor.h"
#include "GameFramework/Actor.h"
#include "IContentBrowserSingleton.h"
#include "Subsystems/EditorActorSubsystem.h"

TArray<UObject*> UEditorUtilityLibrary::GetSelectedAssets()
{
	return IContentBrowserSingleton::Get().GetSelectedAssetObjects();
}

TArray<AActor*> UEditorUtilityLibrary::GetSelectionSet()
{
	UEditorActorSubsystem* Actors = GEditor ? GEditor->GetEditorSubsystem<UEditorActorSubsystem>() : nullptr;
	return Actors ? Actors->GetSelectedLevelActors() : TArray<AActor*>();
}

void UEditorUtilityLibrary::SyncBrowserToFolders(const TArray<FString>& FolderList)
{
	IContentBrowserSingleton::Get().SyncBrowserToFolders(FolderList);
}

bool UEditorUtilityLibrary::GetCurrentContentBrowserPath(FString& OutPath)
{
	OutPath = IContentBrowserSingleton::Get().GetCurrentPath();
	return !OutPath.IsEmpty();
}
