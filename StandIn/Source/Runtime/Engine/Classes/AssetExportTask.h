// One request to export an object to a file, run by UExporter::RunAssetExportTask.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "AssetExportTask.generated.h"

class UExporter;

/** Contains data for a group of assets to export */
UCLASS(Transient, BlueprintType, MinimalAPI)
class UAssetExportTask : public UObject
{
	GENERATED_BODY()

public:
	/** Asset to export */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	TObjectPtr<UObject> Object;

	/** Optional exporter, otherwise it will be determined automatically */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	TObjectPtr<UExporter> Exporter;

	/** File to export as */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	FString Filename;

	/** Export selected only */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	bool bSelected = false;

	/** true to replace identical files */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	bool bReplaceIdentical = false;

	/** true to show a save dialog to the user */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	bool bPrompt = false;

	/** true to skip the export option dialogs and any other user interaction */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	bool bAutomated = false;

	/** Save to a file archive */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	bool bUseFileArchive = false;

	/** Whether to write empty files */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	bool bWriteEmptyFiles = false;

	/** Array of objects to ignore exporting */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	TArray<TObjectPtr<UObject>> IgnoreObjectList;

	/** Exporter specific options */
	UPROPERTY(BlueprintReadWrite, Instanced, Category = Misc)
	TObjectPtr<UObject> Options;

	/** Array of error messages encountered during exporter */
	UPROPERTY(BlueprintReadOnly, Category = Misc)
	TArray<FString> Errors;
};
