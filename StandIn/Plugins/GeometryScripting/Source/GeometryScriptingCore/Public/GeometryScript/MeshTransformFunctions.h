// Moving the geometry of dynamic meshes.
#pragma once

#include "CoreMinimal.h"
#include "GeometryScript/GeometryScriptTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "MeshTransformFunctions.generated.h"

class UDynamicMesh;

UCLASS(meta = (ScriptName = "GeometryScript_MeshTransforms"), MinimalAPI)
class UGeometryScriptLibrary_MeshTransformFunctions : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Moves the mesh by -PivotLocation, so that the point PivotLocation becomes the origin. */
	UFUNCTION(BlueprintCallable, Category = "GeometryScript|Transforms", meta = (ScriptMethod))
	static GEOMETRYSCRIPTINGCORE_API UDynamicMesh* TranslatePivotToLocation(UDynamicMesh* TargetMesh, FVector PivotLocation, UGeometryScriptDebug* Debug = nullptr);

	/** Moves the mesh by Translation. */
	UFUNCTION(BlueprintCallable, Category = "GeometryScript|Transforms", meta = (ScriptMethod))
	static GEOMETRYSCRIPTINGCORE_API UDynamicMesh* TranslateMesh(UDynamicMesh* TargetMesh, FVector Translation, UGeometryScriptDebug* Debug = nullptr);
};
