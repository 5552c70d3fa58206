/*
 * Checks the ID first, because the mesh's own accessor indexes its array directly.
 */
#include "MeshDescriptionBase.h"

FVector UMeshDescriptionBase::GetVertexPosition(FVertexID VertexID) const
{
	return OwnedMeshDescription.IsVertexValid(VertexID) ? OwnedMeshDescription.GetVertexPosition(VertexID) : FVector::ZeroVector;
}
