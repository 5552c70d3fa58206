// Arguments and results of UPackage::SavePackage / UPackage::Save.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FOutputDevice;

/** Flags of a package save. */
enum ESaveFlags
{
	SAVE_None = 0x00000000,
	/** Do not report errors through the output device. */
	SAVE_NoError = 0x00000001,
	/** Keep the package's dirty flag. */
	SAVE_KeepDirty = 0x00000008,
	/** Save objects even when they are not referenced from the top-level objects. */
	SAVE_Unversioned = 0x00000020,
	/** Do not actually write the file. */
	SAVE_DiffOnly = 0x00000080,
};

enum class ESavePackageResult
{
	Success,
	Canceled,
	Error,
	MissingFile,
	ReplaceCompletely,
	ContainsEditorOnlyData,
	ReferencedOnlyByEditorOnlyData,
	DifferentContent,
	GenerateStub,
	Timeout,
};

/** What a save did. */
struct FSavePackageResultStruct
{
	ESavePackageResult Result = ESavePackageResult::Error;
	/** Bytes written. */
	int64 TotalFileSize = 0;

	FSavePackageResultStruct() = default;
	FSavePackageResultStruct(ESavePackageResult InResult) : Result(InResult) {}
	FSavePackageResultStruct(ESavePackageResult InResult, int64 InTotalFileSize) : Result(InResult), TotalFileSize(InTotalFileSize) {}

	bool IsSuccessful() const { return Result == ESavePackageResult::Success; }
	bool operator==(const ESavePackageResult& Other) const { return Result == Other; }
	bool operator!=(const ESavePackageResult& Other) const { return Result != Other; }
};

/** How to save a package. */
struct FSavePackageArgs
{
	/** Objects with any of these flags are saved, with everything inside them; the asset is always saved. */
	EObjectFlags TopLevelFlags = RF_NoFlags;
	/** ESaveFlags. */
	uint32 SaveFlags = SAVE_None;
	bool bForceByteSwapping = false;
	bool bWarnOfLongFilename = true;
	bool bSlowTask = true;
	/** Where errors go; the log when null. */
	FOutputDevice* Error = nullptr;
};
