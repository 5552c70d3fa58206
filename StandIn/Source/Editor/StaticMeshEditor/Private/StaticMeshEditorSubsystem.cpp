/*
 * Reads and edits a static mesh's Nanite settings, section material slots and per-LOD build
 * settings for editor scripts. Calls that take a LOD index first go through the file-local checks,
 * which log an error under the caller's name, so a bad argument ends in a fallback result or no
 * change. The setters share one order: validate, call Modify, write the value, then notify or
 * rebuild the mesh. Material slot calls bound the LOD by GetNumLODs but build settings calls by
 * GetNumSourceModels, so an index can pass one check and fail the other when those counts differ.
 */
#include "StaticMeshEditorSubsystem.h"

#include "Engine/StaticMesh.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogStaticMeshEditorSubsystem, Log, All);

int32 UStaticMeshEditorSubsystem::GetLodCount(UStaticMesh* StaticMesh)
{
	return StaticMesh ? StaticMesh->GetNumSourceModels() : -1;
}

FMeshNaniteSettings UStaticMeshEditorSubsystem::GetNaniteSettings(UStaticMesh* StaticMesh)
{
	if (!StaticMesh)
	{
		UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("GetNaniteSettings: The StaticMesh is null."));
		return FMeshNaniteSettings();
	}
	return StaticMesh->NaniteSettings;
}

void UStaticMeshEditorSubsystem::SetNaniteSettings(UStaticMesh* StaticMesh, FMeshNaniteSettings NaniteSettings, bool bApplyChanges)
{
	if (!StaticMesh)
	{
		UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("SetNaniteSettings: The StaticMesh is null."));
		return;
	}
	// Must come before the write, so that an open transaction records the old settings for undo.
	StaticMesh->Modify();
	StaticMesh->NaniteSettings = NaniteSettings;
	// With bApplyChanges false the settings are only stored and the mesh gets no change
	// notification from here, which lets a caller batch several edits.
	if (bApplyChanges)
	{
		FPropertyChangedEvent ChangedEvent(UStaticMesh::StaticClass()->FindPropertyByName(TEXT("NaniteSettings")));
		StaticMesh->PostEditChangeProperty(ChangedEvent);
	}
}

namespace
{
	/** Whether there is a mesh; logs the caller's error when not. */
	bool IsValidMesh(const UStaticMesh* StaticMesh, const TCHAR* Function)
	{
		if (!StaticMesh)
		{
			UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("%s: The StaticMesh is null."), Function);
			return false;
		}
		return true;
	}

	/** Whether the mesh has that LOD and section in its render data; logs why not for Function. */
	bool IsValidLODSection(const UStaticMesh* StaticMesh, int32 LODIndex, int32 SectionIndex, const TCHAR* Function)
	{
		if (!IsValidMesh(StaticMesh, Function))
		{
			return false;
		}
		// With 3 LODs, indices 0 to 2 pass while -1 and 3 are logged and refused.
		if (LODIndex < 0 || LODIndex >= StaticMesh->GetNumLODs())
		{
			UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("%s: Invalid LOD index %d (of %d)."), Function, LODIndex, StaticMesh->GetNumLODs());
			return false;
		}
		// Runs after the LOD check because the section count is looked up with LODIndex.
		if (SectionIndex < 0 || SectionIndex >= StaticMesh->GetNumSections(LODIndex))
		{
			UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("%s: Invalid section index %d (of %d)."), Function, SectionIndex, StaticMesh->GetNumSections(LODIndex));
			return false;
		}
		return true;
	}

	/** Whether the mesh has a source model LodIndex; logs the caller's error when not. */
	bool CheckLodIndex(const UStaticMesh* StaticMesh, int32 LodIndex, const TCHAR* Function)
	{
		if (!IsValidMesh(StaticMesh, Function))
		{
			return false;
		}
		if (LodIndex < 0 || StaticMesh->GetNumSourceModels() <= LodIndex)
		{
			UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("%s: Invalid LOD index."), Function);
			return false;
		}
		return true;
	}
}

int32 UStaticMeshEditorSubsystem::GetLODMaterialSlot(UStaticMesh* StaticMesh, int32 LODIndex, int32 SectionIndex)
{
	if (!IsValidLODSection(StaticMesh, LODIndex, SectionIndex, TEXT("GetLODMaterialSlot")))
	{
		return INDEX_NONE;
	}
	return StaticMesh->GetSectionInfoMap().Get(LODIndex, SectionIndex).MaterialIndex;
}

void UStaticMeshEditorSubsystem::SetLODMaterialSlot(UStaticMesh* StaticMesh, int32 MaterialSlotIndex, int32 LODIndex, int32 SectionIndex)
{
	if (!IsValidLODSection(StaticMesh, LODIndex, SectionIndex, TEXT("SetLODMaterialSlot")))
	{
		return;
	}
	if (!StaticMesh->GetStaticMaterials().IsValidIndex(MaterialSlotIndex))
	{
		UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("SetLODMaterialSlot: Invalid material slot index %d (of %d)."), MaterialSlotIndex,
			StaticMesh->GetStaticMaterials().Num());
		return;
	}
	StaticMesh->Modify();
	FMeshSectionInfoMap& SectionInfoMap = StaticMesh->GetSectionInfoMap();
	// Edits a copy of the whole entry and writes it back, so the section's other settings keep
	// their values.
	FMeshSectionInfo Info = SectionInfoMap.Get(LODIndex, SectionIndex);
	Info.MaterialIndex = MaterialSlotIndex;
	SectionInfoMap.Set(LODIndex, SectionIndex, Info);
	StaticMesh->Build();
}

void UStaticMeshEditorSubsystem::GetLodBuildSettings(const UStaticMesh* StaticMesh, const int32 LodIndex, FMeshBuildSettings& OutBuildOptions)
{
	if (CheckLodIndex(StaticMesh, LodIndex, TEXT("GetLodBuildSettings")))
	{
		// Reached only for a valid index; otherwise the caller's struct keeps whatever it held
		// before the call.
		OutBuildOptions = StaticMesh->GetSourceModel(LodIndex).BuildSettings;
	}
}

void UStaticMeshEditorSubsystem::SetLodBuildSettings(UStaticMesh* StaticMesh, const int32 LodIndex, const FMeshBuildSettings& BuildOptions)
{
	if (!CheckLodIndex(StaticMesh, LodIndex, TEXT("SetLodBuildSettings")))
	{
		return;
	}
	StaticMesh->Modify();
	// Replaces the whole struct, so to change one option, start from the result of
	// GetLodBuildSettings.
	StaticMesh->GetSourceModel(LodIndex).BuildSettings = BuildOptions;
	StaticMesh->Build();
	StaticMesh->MarkPackageDirty();
}
