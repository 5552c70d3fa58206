// Copying meshes between static mesh assets and dynamic meshes.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GeometryScript/GeometryScriptTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "MeshAssetFunctions.generated.h"

class UDynamicMesh;
class UMaterialInterface;
class UStaticMesh;

/** How a static mesh is read. */
USTRUCT(BlueprintType)
struct GEOMETRYSCRIPTINGCORE_API FGeometryScriptCopyMeshFromAssetOptions
{
	GENERATED_BODY()

	/** Apply the LOD's build settings (normals, tangents, degenerate removal) to what is read. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bApplyBuildSettings = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bRequestTangents = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bIgnoreRemoveDegenerates = true;

	/** Scale what is read by the LOD's build scale (apart from bApplyBuildSettings); without it render data is read unscaled. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bUseBuildScale = true;
};

/** How a dynamic mesh is written into a static mesh. */
USTRUCT(BlueprintType)
struct GEOMETRYSCRIPTINGCORE_API FGeometryScriptCopyMeshToAssetOptions
{
	GENERATED_BODY()

	/** Written into the LOD's build settings, as are the two flags below. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bEnableRecomputeNormals = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bEnableRecomputeTangents = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bEnableRemoveDegenerates = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bRemapBoneIndicesToMatchAsset = false;

	/** Keep the vertices in the order of the dynamic mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bUseOriginalVertexOrder = false;

	/**
	 * Store the mesh unscaled by the written LOD's build scale, so that the built LOD matches it; without
	 * it the LOD's build scale is set to 1.
	 */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bUseBuildScale = true;

	/** Replace the asset's material slots by NewMaterials (named by NewMaterialSlotNames). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bReplaceMaterials = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	TArray<TObjectPtr<UMaterialInterface>> NewMaterials;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	TArray<FName> NewMaterialSlotNames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bApplyNaniteSettings = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	FMeshNaniteSettings NewNaniteSettings;

	/** Make the write its own undo step. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bEmitTransaction = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Options")
	bool bDeferMeshPostEditChange = false;
};

UCLASS(meta = (ScriptName = "GeometryScript_AssetUtils"), MinimalAPI)
class UGeometryScriptLibrary_StaticMeshFunctions : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * Reads a LOD of a static mesh (its source model, its high-resolution source or its render data) into
	 * the dynamic mesh, replacing what it held. With bUseSectionMaterials the triangles' material IDs are
	 * the material slots their sections draw with, else their polygon groups.
	 */
	UFUNCTION(BlueprintCallable, Category = "GeometryScript|StaticMesh", meta = (DisplayName = "Copy Mesh From Static Mesh", ExpandEnumAsExecs = "Outcome"))
	static GEOMETRYSCRIPTINGCORE_API UDynamicMesh* CopyMeshFromStaticMeshV2(UStaticMesh* FromStaticMeshAsset, UDynamicMesh* ToDynamicMesh, FGeometryScriptCopyMeshFromAssetOptions AssetOptions,
		FGeometryScriptMeshReadLOD RequestedLOD, EGeometryScriptOutcomePins& Outcome, bool bUseSectionMaterials = true, UGeometryScriptDebug* Debug = nullptr);

	/** Reads a LOD as CopyMeshFromStaticMeshV2 with section materials. */
	UFUNCTION(BlueprintCallable, Category = "GeometryScript|StaticMesh", meta = (ExpandEnumAsExecs = "Outcome"))
	static GEOMETRYSCRIPTINGCORE_API UDynamicMesh* CopyMeshFromStaticMesh(UStaticMesh* FromStaticMeshAsset, UDynamicMesh* ToDynamicMesh, FGeometryScriptCopyMeshFromAssetOptions AssetOptions,
		FGeometryScriptMeshReadLOD RequestedLOD, EGeometryScriptOutcomePins& Outcome, UGeometryScriptDebug* Debug = nullptr);

	/**
	 * Writes the dynamic mesh into a LOD's source model (an existing LOD or the next one) or into the
	 * high-resolution source, and rebuilds the asset.
	 */
	UFUNCTION(BlueprintCallable, Category = "GeometryScript|StaticMesh", meta = (ExpandEnumAsExecs = "Outcome"))
	static GEOMETRYSCRIPTINGCORE_API UDynamicMesh* CopyMeshToStaticMesh(UDynamicMesh* FromDynamicMesh, UStaticMesh* ToStaticMeshAsset, FGeometryScriptCopyMeshToAssetOptions Options,
		FGeometryScriptMeshWriteLOD TargetLOD, EGeometryScriptOutcomePins& Outcome, bool bUseSectionMaterials = true, UGeometryScriptDebug* Debug = nullptr);
};
