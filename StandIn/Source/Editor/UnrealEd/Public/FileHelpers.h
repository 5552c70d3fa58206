// Saving packages from the editor, with or without asking the user.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "FileHelpers.generated.h"

class UPackage;

class UNREALED_API FEditorFileUtils
{
public:
	/** How a save prompt ended. */
	enum EPromptReturnCode
	{
		/** The chosen packages were saved. */
		PR_Success,
		/** The user chose not to save. */
		PR_Declined,
		/** The user cancelled. */
		PR_Cancelled,
		/** Saving failed. */
		PR_Failure
	};

	/**
	 * Saves every loaded package whose dirty flag is set (maps, content or both), first asking the
	 * user which ones when bPromptUserToSave. True on success, also when the user declines; false
	 * when the user cancels or a save fails.
	 */
	static bool SaveDirtyPackages(const bool bPromptUserToSave, const bool bSaveMapPackages, const bool bSaveContentPackages, const bool bFastSave = false, const bool bNotifyNoPackagesSaved = false, const bool bCanBeDeclined = true, bool* bOutPackagesNeededSaving = nullptr);

	/** Saves the given packages (only the dirty ones when bCheckDirty), asking first when bPromptToSave. */
	static EPromptReturnCode PromptForCheckoutAndSave(const TArray<UPackage*>& PackagesToSave, bool bCheckDirty, bool bPromptToSave, TArray<UPackage*>* OutFailedPackages = nullptr, bool bAlreadyCheckedOut = false, bool bCanBeDeclined = true);

	/** The dirty packages that hold a map. */
	static void GetDirtyWorldPackages(TArray<UPackage*>& OutDirtyPackages);
	/** The dirty packages of content (assets that are not maps). */
	static void GetDirtyContentPackages(TArray<UPackage*>& OutDirtyPackages);

	/** Saves one package to its file under its mount point; false when it has none or the save fails. */
	static bool SavePackage(UPackage* Package);
};

/** Saving and loading for scripts. */
UCLASS()
class UNREALED_API UEditorLoadingAndSavingUtils : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Saves every dirty package without asking.
	 * @param bSaveMapPackages Whether map packages are saved.
	 * @param bSaveContentPackages Whether content packages are saved.
	 * @return True on success.
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Editor Loading and Saving")
	static bool SaveDirtyPackages(const bool bSaveMapPackages, const bool bSaveContentPackages);

	/**
	 * Asks the user which dirty packages to save, in the editor's save dialog, and saves them.
	 * @param bSaveMapPackages Whether map packages are offered.
	 * @param bSaveContentPackages Whether content packages are offered.
	 * @return True on success or when the user declines; false when the user cancels or a save fails.
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Editor Loading and Saving")
	static bool SaveDirtyPackagesWithDialog(const bool bSaveMapPackages, const bool bSaveContentPackages);
};
