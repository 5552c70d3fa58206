/*
 * Finds unsaved packages, asks the user about them where that is possible, and saves them to their
 * files. SaveDirtyPackages gathers the dirty map and content packages and hands them to
 * PromptForCheckoutAndSave, which filters, prompts and calls SavePackage for each one. The return
 * code comes back up to be turned into a bool and, for calls that asked for a prompt, into an
 * FSavePackagesPrompt record. The UEditorLoadingAndSavingUtils functions are entry points that
 * differ only in whether they ask for the prompt.
 */
#include "FileHelpers.h"

#include "CoreGlobals.h"
#include "Misc/App.h"
#include "Misc/PackageName.h"
#include "SavePackagesPrompt.h"
#include "UObject/Package.h"
#include "UObject/SavePackage.h"
#include "UObject/UObjectIterator.h"

DEFINE_LOG_CATEGORY_STATIC(LogFileHelpers, Log, All);

namespace
{
	/** Whether a package is content that lives in a file: not transient, not compiled in, under a mounted content folder. */
	bool IsSavablePackage(const UPackage* Package)
	{
		if (!Package || Package->HasAnyFlags(RF_Transient) || Package == GetTransientPackage() || Package->HasAnyPackageFlags(PKG_CompiledIn))
		{
			return false;
		}
		FString Filename;
		return FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename);
	}

	void GetDirtyPackages(TArray<UPackage*>& OutDirtyPackages, bool bMaps)
	{
		for (TObjectIterator<UPackage> It; It; ++It)
		{
			UPackage* Package = *It;
			// Comparing the flag test with bMaps puts a package in either the map list or the
			// content list, so gathering both into one array adds no duplicates.
			if (Package->IsDirty() && IsSavablePackage(Package) && Package->HasAnyPackageFlags(PKG_ContainsMap) == bMaps)
			{
				OutDirtyPackages.Add(Package);
			}
		}
		// This sorts the whole array, including entries a previous call left there, so maps and
		// content gathered together end up mixed in name order.
		OutDirtyPackages.Sort([](const UPackage& A, const UPackage& B) { return A.GetName() < B.GetName(); });
	}

	/** Nobody watches an unattended run: prompts are skipped and everything offered is saved. */
	bool CanAskUser()
	{
		return !FApp::IsUnattended() && !GIsRunningUnattendedScript;
	}
}

bool FEditorFileUtils::SavePackage(UPackage* Package)
{
	if (!IsSavablePackage(Package))
	{
		return false;
	}
	// The package name carries no file extension, so the map flag decides which one the file gets.
	const FString& Extension = Package->HasAnyPackageFlags(PKG_ContainsMap) ? FPackageName::GetMapPackageExtension() : FPackageName::GetAssetPackageExtension();
	const FString Filename = FPackageName::LongPackageNameToFilename(Package->GetName(), Extension);
	// The main asset is looked up by the last part of the package name: for "/Game/Props/Chair"
	// that is the object "Chair" inside the package.
	UObject* Asset = StaticFindObjectFast(UObject::StaticClass(), Package, FName(*FPackageName::GetLongPackageAssetName(Package->GetName())));
	FSavePackageArgs SaveArgs;
	SaveArgs.TopLevelFlags = RF_Standalone;
	return UPackage::SavePackage(Package, Asset, *Filename, SaveArgs);
}

void FEditorFileUtils::GetDirtyWorldPackages(TArray<UPackage*>& OutDirtyPackages)
{
	GetDirtyPackages(OutDirtyPackages, /*bMaps*/ true);
}

void FEditorFileUtils::GetDirtyContentPackages(TArray<UPackage*>& OutDirtyPackages)
{
	GetDirtyPackages(OutDirtyPackages, /*bMaps*/ false);
}

FEditorFileUtils::EPromptReturnCode FEditorFileUtils::PromptForCheckoutAndSave(const TArray<UPackage*>& PackagesToSave, bool bCheckDirty, bool bPromptToSave, TArray<UPackage*>* OutFailedPackages, bool bAlreadyCheckedOut, bool bCanBeDeclined)
{
	TArray<UPackage*> Packages;
	for (UPackage* Package : PackagesToSave)
	{
		if (Package && (!bCheckDirty || Package->IsDirty()))
		{
			Packages.Add(Package);
		}
	}
	if (Packages.Num() == 0)
	{
		// Nothing to save counts as success, and the user is not asked.
		return PR_Success;
	}

	if (bPromptToSave && CanAskUser())
	{
		const ESavePackagesPromptChoice Choice = FSavePackagesPrompt::Ask(Packages);
		if (Choice == ESavePackagesPromptChoice::Cancel)
		{
			return PR_Cancelled;
		}
		if (Choice == ESavePackagesPromptChoice::DontSave)
		{
			// A refusal counts as declined only when the caller allows it; otherwise it is a
			// cancel, which makes SaveDirtyPackages return false instead of true.
			return bCanBeDeclined ? PR_Declined : PR_Cancelled;
		}
	}

	bool bAllSaved = true;
	for (UPackage* Package : Packages)
	{
		// A failure does not stop the loop: with three packages and the second failing, the third
		// is still saved and the result is PR_Failure.
		if (!SavePackage(Package))
		{
			UE_LOG(LogFileHelpers, Error, TEXT("Failed to save the package '%s'."), *Package->GetName());
			bAllSaved = false;
			if (OutFailedPackages)
			{
				OutFailedPackages->Add(Package);
			}
		}
	}
	return bAllSaved ? PR_Success : PR_Failure;
}

bool FEditorFileUtils::SaveDirtyPackages(const bool bPromptUserToSave, const bool bSaveMapPackages, const bool bSaveContentPackages, const bool bFastSave, const bool bNotifyNoPackagesSaved, const bool bCanBeDeclined, bool* bOutPackagesNeededSaving)
{
	TArray<UPackage*> DirtyPackages;
	if (bSaveMapPackages)
	{
		GetDirtyWorldPackages(DirtyPackages);
	}
	if (bSaveContentPackages)
	{
		GetDirtyContentPackages(DirtyPackages);
	}
	if (bOutPackagesNeededSaving)
	{
		*bOutPackagesNeededSaving = DirtyPackages.Num() > 0;
	}

	const bool bPrompt = bPromptUserToSave && !bFastSave;
	FSavePackagesPrompt::FRecord Record;
	Record.bSaveMapPackages = bSaveMapPackages;
	Record.bSaveContentPackages = bSaveContentPackages;
	for (const UPackage* Package : DirtyPackages)
	{
		Record.OfferedPackages.Add(Package->GetName());
	}
	// This repeats the conditions under which PromptForCheckoutAndSave asks the user, so the two
	// must be changed together.
	Record.bShown = bPrompt && DirtyPackages.Num() > 0 && CanAskUser();

	const EPromptReturnCode ReturnCode = PromptForCheckoutAndSave(DirtyPackages, /*bCheckDirty*/ true, bPrompt, nullptr, false, bCanBeDeclined);
	// PR_Failure also maps to Save, because saving was chosen even though it did not work; bResult
	// tells the two apart.
	Record.Choice = ReturnCode == PR_Cancelled ? ESavePackagesPromptChoice::Cancel
		: ReturnCode == PR_Declined ? ESavePackagesPromptChoice::DontSave
		: ESavePackagesPromptChoice::Save;
	Record.bResult = ReturnCode == PR_Success || ReturnCode == PR_Declined;
	// A requested prompt is recorded even when it was not shown: with no dirty packages the record
	// has bShown false, Choice Save and bResult true.
	if (bPromptUserToSave)
	{
		FSavePackagesPrompt::GetRecords().Add(Record);
	}
	return Record.bResult;
}

bool UEditorLoadingAndSavingUtils::SaveDirtyPackages(const bool bSaveMapPackages, const bool bSaveContentPackages)
{
	return FEditorFileUtils::SaveDirtyPackages(/*bPromptUserToSave*/ false, bSaveMapPackages, bSaveContentPackages);
}

bool UEditorLoadingAndSavingUtils::SaveDirtyPackagesWithDialog(const bool bSaveMapPackages, const bool bSaveContentPackages)
{
	return FEditorFileUtils::SaveDirtyPackages(/*bPromptUserToSave*/ true, bSaveMapPackages, bSaveContentPackages);
}
