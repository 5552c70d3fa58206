/*
 * Moves the vertices of a dynamic mesh in place; moving the pivot is the opposite translation. A
 * null mesh is reported to the optional debug object and returned.
 */
#include "GeometryScript/MeshTransformFunctions.h"

#include "UDynamicMesh.h"

UDynamicMesh* UGeometryScriptLibrary_MeshTransformFunctions::TranslatePivotToLocation(UDynamicMesh* TargetMesh, FVector PivotLocation, UGeometryScriptDebug* Debug)
{
	// With a pivot at (10, 0, 0), a vertex at (12, 0, 0) ends at (2, 0, 0).
	return TranslateMesh(TargetMesh, -PivotLocation, Debug);
}

UDynamicMesh* UGeometryScriptLibrary_MeshTransformFunctions::TranslateMesh(UDynamicMesh* TargetMesh, FVector Translation, UGeometryScriptDebug* Debug)
{
	if (!TargetMesh)
	{
		if (Debug)
		{
			Debug->Append(FText::FromString(TEXT("TranslateMesh: TargetMesh is Null")));
		}
		return TargetMesh;
	}
	for (FVector& Position : TargetMesh->GetMeshRef().VertexPositions)
	{
		Position += Translation;
	}
	return TargetMesh;
}
