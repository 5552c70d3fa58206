// The record of the source files an asset was imported from.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetImportData.generated.h"

/** One source file of an import. */
USTRUCT()
struct FAssetImportSourceFile
{
	GENERATED_BODY()

	/** The file name as recorded: relative to the asset's package file, or absolute. */
	UPROPERTY()
	FString RelativeFilename;

	/** The label the editor shows for the file (a UDIM tile's number, for example). */
	UPROPERTY()
	FString DisplayLabelName;
};

/** The source files of an import, in the order they were read. */
USTRUCT()
struct FAssetImportInfo
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FAssetImportSourceFile> SourceFiles;
};

/** The import record of an asset: where it came from, so that it can be imported again. */
UCLASS(EditInlineNew, MinimalAPI)
class UAssetImportData : public UObject
{
	GENERATED_BODY()

public:
	/** The recorded source files. */
	UPROPERTY()
	FAssetImportInfo SourceData;

	/** Replaces the record with one file per name, in order. */
	ENGINE_API void UpdateFilenameOnly(const TArray<FString>& InFilenames);

	/** The recorded source files as absolute file names, in order. */
	ENGINE_API TArray<FString> ExtractFilenames() const;

	/** Extract all the filenames. */
	UFUNCTION(BlueprintCallable, Category = "AssetImportData", meta = (DisplayName = "Extract Filenames", ScriptName = "ExtractFilenames"))
	ENGINE_API TArray<FString> K2_ExtractFilenames() const;

	/** The absolute file name of a recorded one: relative names are taken from the package file's folder. */
	ENGINE_API FString ResolveImportFilename(const FString& InRelativePath) const;
};
