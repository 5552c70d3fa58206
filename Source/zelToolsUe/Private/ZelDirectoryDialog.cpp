// Copyright 青石鹤. All Rights Reserved.

#include "ZelDirectoryDialog.h"

#include "DesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "IDesktopPlatform.h"
#include "Misc/Paths.h"

// Shows the platform's folder picker and returns the chosen path; a cancelled dialog and a missing
// desktop platform both give an empty string.
FString UZelDirectoryDialog::OpenDirectoryDialog(const FString& Title, const FString& DefaultPath)
{
	IDesktopPlatform* DesktopPlatform = FModuleManager::LoadModuleChecked<FDesktopPlatformModule>(TEXT("DesktopPlatform")).Get();
	if (!DesktopPlatform)
	{
		return FString();
	}

	// An empty default, or one that no longer exists on disk, falls back to the project folder.
	const FString StartFolder = (!DefaultPath.IsEmpty() && FPaths::DirectoryExists(DefaultPath)) ? DefaultPath : FPaths::ProjectDir();
	const void* ParentWindowHandle = FSlateApplication::IsInitialized()
		? FSlateApplication::Get().FindBestParentWindowHandleForDialogs(nullptr)
		: nullptr;

	FString ChosenFolder;
	if (DesktopPlatform->OpenDirectoryDialog(ParentWindowHandle, Title, StartFolder, ChosenFolder) && !ChosenFolder.IsEmpty())
	{
		return ChosenFolder;
	}
	return FString();
}
