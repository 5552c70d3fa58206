// A mesh description wrapped in an object, so that scripts can read and edit it.
#pragma once

#include "CoreMinimal.h"
#include "MeshDescription.h"
#include "UObject/Object.h"
#include "MeshDescriptionBase.generated.h"

UCLASS(BlueprintType)
class MESHDESCRIPTION_API UMeshDescriptionBase : public UObject
{
	GENERATED_BODY()

public:
	FMeshDescription& GetMeshDescription() { return OwnedMeshDescription; }
	const FMeshDescription& GetMeshDescription() const { return OwnedMeshDescription; }
	void SetMeshDescription(const FMeshDescription& InMeshDescription) { OwnedMeshDescription = InMeshDescription; }

	/** The number of vertices. */
	UFUNCTION(BlueprintPure, Category = "MeshDescription")
	int32 GetVertexCount() const { return OwnedMeshDescription.NumVertices(); }

	/** The position of a vertex; the origin for a vertex that does not exist. */
	UFUNCTION(BlueprintPure, Category = "MeshDescription")
	FVector GetVertexPosition(FVertexID VertexID) const;

	/** The number of triangles. */
	UFUNCTION(BlueprintPure, Category = "MeshDescription")
	int32 GetTriangleCount() const { return OwnedMeshDescription.NumTriangles(); }

	/** The number of polygon groups. */
	UFUNCTION(BlueprintPure, Category = "MeshDescription")
	int32 GetPolygonGroupCount() const { return OwnedMeshDescription.NumPolygonGroups(); }

	/** Whether the polygon group exists. */
	UFUNCTION(BlueprintPure, Category = "MeshDescription")
	bool IsPolygonGroupValid(FPolygonGroupID PolygonGroupID) const { return OwnedMeshDescription.IsPolygonGroupValid(PolygonGroupID); }

	/** The number of polygons in the group. */
	UFUNCTION(BlueprintPure, Category = "MeshDescription")
	int32 GetNumPolygonGroupPolygons(FPolygonGroupID PolygonGroupID) const { return OwnedMeshDescription.GetNumPolygonGroupTriangles(PolygonGroupID); }

protected:
	UPROPERTY()
	FMeshDescription OwnedMeshDescription;
};
