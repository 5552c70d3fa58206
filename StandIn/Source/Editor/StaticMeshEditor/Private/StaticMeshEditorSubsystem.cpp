/*
 * Counts a mesh's LODs by its source models, not its render data.
 */
#include "StaticMeshEditorSubsystem.h"

#include "Engine/StaticMesh.h"

int32 UStaticMeshEditorSubsystem::GetLodCount(UStaticMesh* StaticMesh)
{
	return StaticMesh ? StaticMesh->GetNumSourceModels() : -1;
}
