// The base of every exporter: which class and file extensions it writes, and the lookup that
// picks an exporter for an object and a file type.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Exporter.generated.h"

class FFeedbackContext;
class UAssetExportTask;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogExporter, Log, All);

// Exported whole: the exporters of other modules derive from it, so its vtable must be visible.
UCLASS(Abstract, Transient)
class ENGINE_API UExporter : public UObject
{
	GENERATED_BODY()

public:
	/** The class this exporter writes; objects of derived classes are accepted too. */
	UClass* SupportedClass = nullptr;

	/** The task being run, while RunAssetExportTask runs it. */
	UPROPERTY(BlueprintReadWrite, Category = Misc)
	TObjectPtr<UAssetExportTask> ExportTask;

	// Set by each exporter's constructor. Not reflected here: a reflected property of the base is
	// filled from the base's default object after a derived constructor has run.

	/** File extensions this exporter writes, without the dot (compared without regard to case). */
	TArray<FString> FormatExtension;

	/** A description per extension. */
	TArray<FString> FormatDescription;

	/** The file being written by the export in progress. */
	static FString CurrentFilename;

	/** Whether this exporter writes objects like Object. */
	virtual bool SupportsObject(UObject* Object) const;

	/**
	 * Writes Object to CurrentFilename in the format Type. Failures are logged and reported to
	 * Warn; the result says whether the file was written.
	 */
	virtual bool ExportBinary(UObject* Object, const TCHAR* Type, FFeedbackContext* Warn);

	/** The exporter that writes Object as Filetype: the one whose supported class is the closest base of the object's class. */
	static UExporter* FindExporter(UObject* Object, const TCHAR* Filetype);

	/** Export the given object to file.  Overwrites existing files. */
	UFUNCTION(BlueprintCallable, Category = "Miscellaneous")
	static bool RunAssetExportTask(UAssetExportTask* Task);

	/** Export the given objects to file.  Overwrites existing files. */
	UFUNCTION(BlueprintCallable, Category = "Miscellaneous")
	static bool RunAssetExportTasks(const TArray<UAssetExportTask*>& ExportTasks);

	/** True while an automated task runs: exporters then ask nothing. */
	bool GetBatchMode() const;
};
