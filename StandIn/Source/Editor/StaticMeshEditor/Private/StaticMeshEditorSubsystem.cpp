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
	StaticMesh->Modify();
	StaticMesh->NaniteSettings = NaniteSettings;
	if (bApplyChanges)
	{
		FPropertyChangedEvent ChangedEvent(UStaticMesh::StaticClass()->FindPropertyByName(TEXT("NaniteSettings")));
		StaticMesh->PostEditChangeProperty(ChangedEvent);
	}
}

namespace
{
	/** Whether the mesh has a source model LodIndex; logs the caller's error when not. */
	bool CheckLodIndex(const UStaticMesh* StaticMesh, int32 LodIndex, const TCHAR* Function)
	{
		if (!StaticMesh)
		{
			UE_LOG(LogStaticMeshEditorSubsystem, Error, TEXT("%s: The StaticMesh is null."), Function);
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

void UStaticMeshEditorSubsystem::GetLodBuildSettings(const UStaticMesh* StaticMesh, const int32 LodIndex, FMeshBuildSettings& OutBuildOptions)
{
	if (CheckLodIndex(StaticMesh, LodIndex, TEXT("GetLodBuildSettings")))
	{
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
	StaticMesh->GetSourceModel(LodIndex).BuildSettings = BuildOptions;
	StaticMesh->Build();
	StaticMesh->MarkPackageDirty();
}
