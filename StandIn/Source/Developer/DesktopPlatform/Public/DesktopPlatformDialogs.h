// The platform dialogs of the stand-in. No window is drawn: whoever scripts the user answers each
// dialog, and every dialog is recorded.
#pragma once

#include "CoreMinimal.h"

enum class EDesktopDialogKind : uint8
{
	OpenDirectory,
	OpenFile,
	SaveFile,
};

struct DESKTOPPLATFORM_API FDesktopPlatformDialogs
{
	/** One dialog as it was asked for and as it ended. */
	struct FRecord
	{
		EDesktopDialogKind Kind = EDesktopDialogKind::OpenDirectory;
		const void* ParentWindowHandle = nullptr;
		FString Title;
		FString DefaultPath;
		FString DefaultFile;
		FString FileTypes;
		/** What the user chose: one folder, or the files; empty when the dialog was cancelled. */
		TArray<FString> Chosen;
		/** What the dialog call returned. */
		bool bResult = false;
	};

	/** Chooses for the user: fills the chosen paths and returns true, or returns false to cancel. */
	typedef TFunction<bool(const FRecord& /*Dialog*/, TArray<FString>& /*OutChosen*/)> FAnswerFunction;

	/** Whoever answers the dialogs; unbound, every dialog is cancelled. */
	static FAnswerFunction& GetAnswerer();

	/** Every dialog of this session, oldest first. */
	static TArray<FRecord>& GetRecords();

	/** Shows a dialog: asks the answerer, records the dialog and returns its result. */
	static bool Show(FRecord& Dialog, TArray<FString>& OutChosen);
};
