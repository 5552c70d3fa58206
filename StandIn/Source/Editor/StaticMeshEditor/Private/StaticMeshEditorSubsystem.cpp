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
