/*
 * Implements the desktop platform by turning each dialog call into an FRecord and passing it to
 * FDesktopPlatformDialogs::Show, which finds the answer and keeps the record. The module creates
 * the platform object at start-up and deletes it at shutdown, so callers borrow the pointer and
 * must not delete it.
 */
#include "DesktopPlatformModule.h"

#include "DesktopPlatformDialogs.h"

namespace
{
	/** The desktop platform of the stand-in: its dialogs are answered through FDesktopPlatformDialogs. */
	class FDesktopPlatformStandIn final : public IDesktopPlatform
	{
	public:
		bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, FString& OutFolderName) override
		{
			FDesktopPlatformDialogs::FRecord Dialog;
			Dialog.Kind = EDesktopDialogKind::OpenDirectory;
			Dialog.ParentWindowHandle = ParentWindowHandle;
			Dialog.Title = DialogTitle;
			Dialog.DefaultPath = DefaultPath;
			TArray<FString> Chosen;
			const bool bResult = FDesktopPlatformDialogs::Show(Dialog, Chosen);
			// Show returns true only with at least one path, so index 0 exists; on cancel the
			// caller's old folder name is cleared.
			OutFolderName = bResult ? Chosen[0] : FString();
			return bResult;
		}

		bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) override
		{
			return ShowFileDialog(EDesktopDialogKind::OpenFile, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags, OutFilenames);
		}

		bool SaveFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames) override
		{
			return ShowFileDialog(EDesktopDialogKind::SaveFile, ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags, OutFilenames);
		}

	private:
		// Shared by the open and save dialogs, which differ only in Kind.
		static bool ShowFileDialog(EDesktopDialogKind Kind, const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath, const FString& DefaultFile, const FString& FileTypes, uint32 Flags, TArray<FString>& OutFilenames)
		{
			FDesktopPlatformDialogs::FRecord Dialog;
			Dialog.Kind = Kind;
			Dialog.ParentWindowHandle = ParentWindowHandle;
			Dialog.Title = DialogTitle;
			Dialog.DefaultPath = DefaultPath;
			Dialog.DefaultFile = DefaultFile;
			Dialog.FileTypes = FileTypes;
			const bool bResult = FDesktopPlatformDialogs::Show(Dialog, OutFilenames);
			// Without the Multiple flag the caller gets the first path alone. The cut comes after
			// Show has stored its record, so with three answers and Flags 0 the caller sees one
			// file and the record three.
			if (bResult && (Flags & EFileDialogFlags::Multiple) == 0 && OutFilenames.Num() > 1)
			{
				OutFilenames.SetNum(1);
			}
			return bResult;
		}
	};
}

void FDesktopPlatformModule::StartupModule()
{
	DesktopPlatform = new FDesktopPlatformStandIn();
}

void FDesktopPlatformModule::ShutdownModule()
{
	delete DesktopPlatform;
	// Makes GetSingleton return null instead of a deleted object after shutdown.
	DesktopPlatform = nullptr;
}

IMPLEMENT_MODULE(FDesktopPlatformModule, DesktopPlatform);
