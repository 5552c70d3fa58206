// The desktop platform: the operating system's own file and folder dialogs.
#pragma once

#include "CoreMinimal.h"

namespace EFileDialogFlags
{
	enum Type
	{
		None = 0x00,
		Multiple = 0x01,
	};
}

class IDesktopPlatform
{
public:
	virtual ~IDesktopPlatform() = default;

	/**
	 * Opens the platform's folder chooser; blocks until the user closes it.
	 * @param ParentWindowHandle The native window the dialog belongs to, or null.
	 * @param DialogTitle The dialog's title.
	 * @param DefaultPath The folder the dialog starts in.
	 * @param OutFolderName The folder chosen.
	 * @return true when a folder was chosen, false when the dialog was cancelled.
	 */
	virtual bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName) = 0;

	/** Opens the platform's file chooser; true when at least one file was chosen. */
	virtual bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) = 0;

	/** Opens the platform's save-file chooser; true when a file name was chosen. */
	virtual bool SaveFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) = 0;
};
