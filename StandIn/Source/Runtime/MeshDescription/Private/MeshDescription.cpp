/*
 * Stores a mesh in parallel arrays whose indices serve as the element IDs. CreateTriangle checks
 * its references before it adds anything, which keeps three vertex entries for each group entry.
 */
#include "MeshDescription.h"

FVertexID FMeshDescription::CreateVertex(const FVector& Position)
{
	return FVertexID(VertexPositions.Add(Position));
}

FPolygonGroupID FMeshDescription::CreatePolygonGroup(FName ImportedMaterialSlotName)
{
	return FPolygonGroupID(PolygonGroupSlotNames.Add(ImportedMaterialSlotName));
}

FTriangleID FMeshDescription::CreateTriangle(FPolygonGroupID PolygonGroup, FVertexID V0, FVertexID V1, FVertexID V2)
{
	if (!IsPolygonGroupValid(PolygonGroup) || !IsVertexValid(V0) || !IsVertexValid(V1) || !IsVertexValid(V2))
	{
		return FTriangleID(INDEX_NONE);
	}
	// Triangle 2 takes entries 6 to 8, which is where GetTriangleVertex looks for its corners.
	TriangleVertices.Add(V0.GetValue());
	TriangleVertices.Add(V1.GetValue());
	TriangleVertices.Add(V2.GetValue());
	return FTriangleID(TrianglePolygonGroups.Add(PolygonGroup.GetValue()));
}

int32 FMeshDescription::GetNumPolygonGroupTriangles(FPolygonGroupID Group) const
{
	int32 Count = 0;
	for (const int32 TriangleGroup : TrianglePolygonGroups)
	{
		Count += TriangleGroup == Group.GetValue() ? 1 : 0;
	}
	return Count;
}

FBox FMeshDescription::ComputeBoundingBox() const
{
	return FBox(VertexPositions);
}

// Numbering starts at 0 again, so IDs handed out earlier must not be used afterwards.
void FMeshDescription::Empty()
{
	VertexPositions.Reset();
	TriangleVertices.Reset();
	TrianglePolygonGroups.Reset();
	PolygonGroupSlotNames.Reset();
}
