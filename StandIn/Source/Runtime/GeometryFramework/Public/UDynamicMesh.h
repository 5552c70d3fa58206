// A mesh object for editing in scripts: triangles over vertices, each triangle with a material ID.
#pragma once

#include "CoreMinimal.h"
#include "MeshDescription.h"
#include "UObject/Object.h"
#include "UDynamicMesh.generated.h"

UCLASS(BlueprintType, MinimalAPI)
class UDynamicMesh : public UObject
{
	GENERATED_BODY()

public:
	/** Empties the mesh. */
	UFUNCTION(BlueprintCallable, Category = "Dynamic Mesh")
	GEOMETRYFRAMEWORK_API UDynamicMesh* Reset();

	/** Whether the mesh has no triangles. */
	UFUNCTION(BlueprintCallable, Category = "Dynamic Mesh")
	GEOMETRYFRAMEWORK_API bool IsEmpty() const { return Mesh.NumTriangles() == 0; }

	/** The number of triangles. */
	UFUNCTION(BlueprintCallable, Category = "Dynamic Mesh")
	GEOMETRYFRAMEWORK_API int32 GetTriangleCount() const { return Mesh.NumTriangles(); }

	/**
	 * The mesh, kept as a mesh description whose polygon groups are the material IDs (group i holds the
	 * triangles of material ID i).
	 */
	GEOMETRYFRAMEWORK_API FMeshDescription& GetMeshRef() { return Mesh; }
	GEOMETRYFRAMEWORK_API const FMeshDescription& GetMeshRef() const { return Mesh; }

private:
	UPROPERTY()
	FMeshDescription Mesh;
};
