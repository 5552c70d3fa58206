// The editor's "Save Content" dialog. Slate draws no window in the stand-in: whoever scripts the
// user answers it, and every prompt is recorded.
#pragma once

#include "CoreMinimal.h"

class UPackage;

/** The buttons of the save dialog. */
enum class ESavePackagesPromptChoice : uint8
{
	/** Save the packages shown. */
	Save,
	/** Save nothing and go on. */
	DontSave,
	/** Save nothing and stop. */
	Cancel,
};

struct UNREALED_API FSavePackagesPrompt
{
	/** One call of FEditorFileUtils::SaveDirtyPackages that could prompt. */
	struct FRecord
	{
		bool bSaveMapPackages = false;
		bool bSaveContentPackages = false;
		/** The dirty packages offered, by name. */
		TArray<FString> OfferedPackages;
		/** Whether the dialog was shown: only when something is dirty and somebody can be asked. */
		bool bShown = false;
		ESavePackagesPromptChoice Choice = ESavePackagesPromptChoice::Cancel;
		/** What SaveDirtyPackages returned. */
		bool bResult = false;
	};

	typedef TFunction<ESavePackagesPromptChoice(const TArray<UPackage*>& /*DirtyPackages*/)> FAnswerFunction;

	/** Whoever answers the dialog; unbound, the dialog is closed without a choice (Cancel). */
	static FAnswerFunction& GetAnswerer();

	static TArray<FRecord>& GetRecords();

	/** Asks for a choice about these packages. */
	static ESavePackagesPromptChoice Ask(const TArray<UPackage*>& DirtyPackages);
};
