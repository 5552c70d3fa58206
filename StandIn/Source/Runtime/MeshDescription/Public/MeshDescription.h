// A mesh as the editor edits it: vertex positions, triangles and the polygon groups they belong to.
#pragma once

#include "CoreMinimal.h"
#include "MeshTypes.h"
#include "UObject/ObjectMacros.h"
#include "MeshDescription.generated.h"

/**
 * The editable mesh. Elements are numbered from 0 in the order they were made; each triangle names
 * three vertices and its polygon group, each polygon group the material slot it was imported with.
 * Reflected so that undo records and packages keep the geometry.
 */
USTRUCT()
struct MESHDESCRIPTION_API FMeshDescription
{
	GENERATED_BODY()

	int32 NumVertices() const { return VertexPositions.Num(); }
	int32 NumTriangles() const { return TrianglePolygonGroups.Num(); }
	int32 NumPolygonGroups() const { return PolygonGroupSlotNames.Num(); }
	bool IsEmpty() const { return VertexPositions.IsEmpty() && TrianglePolygonGroups.IsEmpty() && PolygonGroupSlotNames.IsEmpty(); }

	FVertexID CreateVertex(const FVector& Position);
	FPolygonGroupID CreatePolygonGroup(FName ImportedMaterialSlotName = NAME_None);
	/** A triangle of three existing vertices in an existing group; INDEX_NONE when one is missing. */
	FTriangleID CreateTriangle(FPolygonGroupID PolygonGroup, FVertexID V0, FVertexID V1, FVertexID V2);

	bool IsVertexValid(FVertexID Vertex) const { return VertexPositions.IsValidIndex(Vertex.GetValue()); }
	bool IsPolygonGroupValid(FPolygonGroupID Group) const { return PolygonGroupSlotNames.IsValidIndex(Group.GetValue()); }
	FVector GetVertexPosition(FVertexID Vertex) const { return VertexPositions[Vertex.GetValue()]; }
	void SetVertexPosition(FVertexID Vertex, const FVector& Position) { VertexPositions[Vertex.GetValue()] = Position; }
	FVertexID GetTriangleVertex(FTriangleID Triangle, int32 Corner) const { return FVertexID(TriangleVertices[Triangle.GetValue() * 3 + Corner]); }
	FPolygonGroupID GetTrianglePolygonGroup(FTriangleID Triangle) const { return FPolygonGroupID(TrianglePolygonGroups[Triangle.GetValue()]); }
	FName GetPolygonGroupMaterialSlotName(FPolygonGroupID Group) const { return PolygonGroupSlotNames[Group.GetValue()]; }
	/** How many triangles belong to the group (0 for a group that does not exist). */
	int32 GetNumPolygonGroupTriangles(FPolygonGroupID Group) const;

	/** The box around every vertex; invalid for a mesh without vertices. */
	FBox ComputeBoundingBox() const;

	void Empty();

	UPROPERTY()
	TArray<FVector> VertexPositions;

	/** Three vertex indices per triangle. */
	UPROPERTY()
	TArray<int32> TriangleVertices;

	UPROPERTY()
	TArray<int32> TrianglePolygonGroups;

	/** The imported material slot name of each polygon group. */
	UPROPERTY()
	TArray<FName> PolygonGroupSlotNames;
};
