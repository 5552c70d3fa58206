// Exporter lookup and the asset export task runner.
#include "Exporters/Exporter.h"

#include "AssetExportTask.h"
#include "Misc/FeedbackContext.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogExporter);

// RunAssetExportTask fills this just before ExportBinary and empties it right after.
FString UExporter::CurrentFilename;

bool UExporter::SupportsObject(UObject* Object) const
{
	return SupportedClass && Object && Object->IsA(SupportedClass);
}

bool UExporter::ExportBinary(UObject* /*Object*/, const TCHAR* /*Type*/, FFeedbackContext* /*Warn*/)
{
	// The base class exports nothing and reports failure; a subclass has to override this to write
	// a file.
	return false;
}

bool UExporter::GetBatchMode() const
{
	return ExportTask && ExportTask->bAutomated;
}

namespace
{
	/** How many steps up from Class its ancestor Base is; -1 when Base is not an ancestor. */
	int32 ClassDistance(const UClass* Class, const UClass* Base)
	{
		int32 Distance = 0;
		for (const UClass* Current = Class; Current; Current = Current->GetSuperClass(), ++Distance)
		{
			if (Current == Base)
			{
				return Distance;
			}
		}
		return -1;
	}
}

UExporter* UExporter::FindExporter(UObject* Object, const TCHAR* Filetype)
{
	if (!Object || !Filetype)
	{
		return nullptr;
	}
	TArray<UClass*> ExporterClasses;
	GetDerivedClasses(UExporter::StaticClass(), ExporterClasses);

	UExporter* Best = nullptr;
	int32 BestDistance = MAX_int32;
	for (UClass* ExporterClass : ExporterClasses)
	{
		if (ExporterClass->HasAnyClassFlags(CLASS_Abstract))
		{
			continue;
		}
		// The class default object itself serves as the exporter, so whatever is set on it
		// outlives one export unless it is cleared.
		UExporter* Candidate = ExporterClass->GetDefaultObject<UExporter>();
		if (!Candidate->SupportsObject(Object) || !Candidate->FormatExtension.Contains(FString(Filetype)))
		{
			continue;
		}
		const int32 Distance = ClassDistance(Object->GetClass(), Candidate->SupportedClass);
		// The closest supported class wins: for an object of class B derived from A, an exporter
		// for B has distance 0 and beats one for A at 1. On a tie the first one found stays.
		if (Distance >= 0 && Distance < BestDistance)
		{
			Best = Candidate;
			BestDistance = Distance;
		}
	}
	return Best;
}

namespace
{
	void AddTaskError(UAssetExportTask* Task, const FString& Message)
	{
		UE_LOG(LogExporter, Error, TEXT("%s"), *Message);
		Task->Errors.Add(Message);
	}
}

bool UExporter::RunAssetExportTask(UAssetExportTask* Task)
{
	if (!Task)
	{
		UE_LOG(LogExporter, Error, TEXT("RunAssetExportTask: the task is null."));
		return false;
	}
	// Drops the errors of an earlier run, so a task can be run again.
	Task->Errors.Reset();
	if (!Task->Object)
	{
		AddTaskError(Task, TEXT("Task does not have an object to export."));
		return false;
	}

	const FString Extension = FPaths::GetExtension(Task->Filename);
	// An exporter set on the task is used as it is; the search by class and file extension runs
	// only without one.
	UExporter* Exporter = Task->Exporter ? Task->Exporter.Get() : FindExporter(Task->Object, *Extension);
	if (!Exporter)
	{
		AddTaskError(Task, FString::Printf(TEXT("Unable to find exporter for object: %s"), *Task->Object->GetFullName()));
		return false;
	}

	Exporter->ExportTask = Task;
	CurrentFilename = Task->Filename;
	// The exporter can reach the task through ExportTask and add errors to it during the export.
	// Any new error makes the run fail, even when ExportBinary returns true.
	const int32 ErrorsBefore = Task->Errors.Num();
	const bool bExported = Exporter->ExportBinary(Task->Object, *Extension, GWarn);
	CurrentFilename.Reset();
	// The exporter may be a shared default object, so it must not keep pointing to a finished
	// task.
	Exporter->ExportTask = nullptr;
	return bExported && Task->Errors.Num() == ErrorsBefore;
}

bool UExporter::RunAssetExportTasks(const TArray<UAssetExportTask*>& ExportTasks)
{
	bool bAllExported = true;
	for (UAssetExportTask* Task : ExportTasks)
	{
		// &= does not short-circuit, so the remaining tasks still run after one has failed. A null
		// task counts as a failure.
		bAllExported &= RunAssetExportTask(Task);
	}
	return bAllExported;
}
