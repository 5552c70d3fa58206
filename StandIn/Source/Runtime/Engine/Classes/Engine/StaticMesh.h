// A static mesh asset: material slots, a source model per LOD, the high-resolution source and the
// render data built from them.
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "MeshDescription.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

class UMaterialInterface;
class UStaticMeshDescription;

/** A material slot of a static mesh. */
USTRUCT(BlueprintType)
struct ENGINE_API FStaticMaterial
{
	GENERATED_BODY()

	FStaticMaterial() = default;
	FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None, FName InImportedMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName), ImportedMaterialSlotName(InImportedMaterialSlotName.IsNone() ? InMaterialSlotName : InImportedMaterialSlotName)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMesh")
	TObjectPtr<UMaterialInterface> MaterialInterface;

	/** The slot's name, unique in the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMesh")
	FName MaterialSlotName;

	/** The name the slot had in the imported file; polygon groups name their slot by it. */
	UPROPERTY(VisibleAnywhere, Category = "StaticMesh")
	FName ImportedMaterialSlotName;
};

/** Which material slot a section of a LOD is drawn with. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshSectionInfo
{
	GENERATED_BODY()

	/** Default values. */
	FMeshSectionInfo() = default;

	/** Default values with an explicit material index. */
	explicit FMeshSectionInfo(int32 InMaterialIndex) : MaterialIndex(InMaterialIndex) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMesh")
	int32 MaterialIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMesh")
	bool bEnableCollision = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMesh")
	bool bCastShadow = true;
};

/** Map containing per-section settings for each section of each LOD. */
USTRUCT()
struct ENGINE_API FMeshSectionInfoMap
{
	GENERATED_BODY()

	/** Maps an LOD+Section to the material it should render with. */
	UPROPERTY()
	TMap<uint32, FMeshSectionInfo> Map;

	/** Gets per-section settings for the specified LOD + section; the defaults with the section's index when none are set. */
	FMeshSectionInfo Get(int32 LODIndex, int32 SectionIndex) const;

	/** Sets per-section settings for the specified LOD + section. */
	void Set(int32 LODIndex, int32 SectionIndex, FMeshSectionInfo Info);

	/** Return true if the section exist, false otherwise. */
	bool IsValidSection(int32 LODIndex, int32 SectionIndex) const;
};

/** One LOD's source: its mesh description (empty when the LOD has no source geometry). */
USTRUCT()
struct ENGINE_API FStaticMeshSourceModel
{
	GENERATED_BODY()

	UPROPERTY()
	FMeshDescription MeshDescription;

	/** Whether MeshDescription holds this LOD's source geometry. */
	UPROPERTY()
	bool bHasMeshDescription = false;

	/** The screen size at which the LOD is shown. */
	UPROPERTY()
	float ScreenSize = 1.0f;

	/** Settings applied when the LOD's render data is built from MeshDescription. */
	UPROPERTY(EditAnywhere, Category = BuildSettings)
	FMeshBuildSettings BuildSettings;
};

/** One drawn section of a LOD: a run of triangles drawn with one material slot. */
struct FStaticMeshSection
{
	int32 MaterialIndex = 0;
	int32 FirstIndex = 0;
	int32 NumTriangles = 0;
};

/** The drawable geometry of one LOD, built from its source model. */
struct FStaticMeshLODResources
{
	TArray<FVector> Positions;
	TArray<int32> Indices;
	TArray<FStaticMeshSection> Sections;
};

/** What the engine draws: one entry per LOD. */
struct FStaticMeshRenderData
{
	TArray<FStaticMeshLODResources> LODResources;
};

UCLASS(BlueprintType, MinimalAPI)
class UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	/*----- Materials -----*/
	ENGINE_API TArray<FStaticMaterial>& GetStaticMaterials() { return StaticMaterials; }
	ENGINE_API const TArray<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
	ENGINE_API void SetStaticMaterials(const TArray<FStaticMaterial>& InStaticMaterials) { StaticMaterials = InStaticMaterials; }

	/** The material of a slot; null for an empty slot or an index out of range. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API UMaterialInterface* GetMaterial(int32 MaterialIndex) const;

	/** Sets the material of an existing slot. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API void SetMaterial(int32 MaterialIndex, UMaterialInterface* NewMaterial);

	/** The index of the slot with that name; INDEX_NONE when there is none. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API int32 GetMaterialIndex(FName MaterialSlotName) const;

	/*----- Source models -----*/
	/** The number of LODs (source models). */
	UFUNCTION(BlueprintPure, Category = "StaticMesh", meta = (ScriptName = "GetNumLods"))
	ENGINE_API int32 GetNumLODs() const;

	ENGINE_API int32 GetNumSourceModels() const { return SourceModels.Num(); }
	ENGINE_API void SetNumSourceModels(int32 Num);
	ENGINE_API FStaticMeshSourceModel& GetSourceModel(int32 Index) { return SourceModels[Index]; }
	ENGINE_API const FStaticMeshSourceModel& GetSourceModel(int32 Index) const { return SourceModels[Index]; }
	ENGINE_API FStaticMeshSourceModel& GetHiResSourceModel() { return HiResSourceModel; }
	ENGINE_API const FStaticMeshSourceModel& GetHiResSourceModel() const { return HiResSourceModel; }

	/** LOD's mesh description, or null when that LOD has no source geometry. */
	ENGINE_API FMeshDescription* GetMeshDescription(int32 LodIndex);
	ENGINE_API const FMeshDescription* GetMeshDescription(int32 LodIndex) const;
	ENGINE_API bool IsMeshDescriptionValid(int32 LodIndex) const { return GetMeshDescription(LodIndex) != nullptr; }
	/** Whether the LOD has a source model holding its source geometry. */
	ENGINE_API bool IsSourceModelValid(int32 Index) const { return IsMeshDescriptionValid(Index); }
	/** Makes LOD's source geometry (adding source models up to it); the new description is empty. */
	ENGINE_API FMeshDescription* CreateMeshDescription(int32 LodIndex);
	/** Stores LOD's source geometry (adding source models up to it). */
	ENGINE_API void CreateMeshDescription(int32 LodIndex, const FMeshDescription& MeshDescription);
	/** Drops LOD's source geometry; the render data stays as it was built. */
	ENGINE_API void ClearMeshDescription(int32 LodIndex);

	/** LOD's mesh description as an object for scripts; null when the LOD has none. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API UStaticMeshDescription* GetStaticMeshDescription(int32 LODIndex);

	/** The material slot each section of each LOD draws with, as the import recorded it. */
	ENGINE_API FMeshSectionInfoMap& GetSectionInfoMap() { return SectionInfoMap; }
	ENGINE_API const FMeshSectionInfoMap& GetSectionInfoMap() const { return SectionInfoMap; }

	/*----- Render data and bounds -----*/
	/**
	 * Rebuilds the render data of every LOD that has source geometry (its vertices scaled by the LOD's
	 * build scale) and recomputes the bounds.
	 */
	ENGINE_API void Build();
	ENGINE_API const FStaticMeshRenderData* GetRenderData() const { return RenderData.Get(); }
	ENGINE_API FStaticMeshRenderData* GetRenderData() { return RenderData.Get(); }

	/** The box around LOD 0 in the mesh's own space. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API FBox GetBoundingBox() const;

	/** The bounds of LOD 0 as origin, box extent and sphere radius. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API FBoxSphereBounds GetBounds() const;

	/** The number of sections of a LOD's render data. */
	UFUNCTION(BlueprintCallable, Category = "StaticMesh")
	ENGINE_API int32 GetNumSections(int32 InLOD) const;

	/*----- Nanite -----*/
	/** Settings applied when building Nanite data. */
	UPROPERTY(EditAnywhere, Category = NaniteSettings)
	FMeshNaniteSettings NaniteSettings;

	ENGINE_API virtual void PostEditUndo() override;
	ENGINE_API virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;
	ENGINE_API virtual void PostLoad() override;

private:
	/**
	 * The material index of a LOD's section built from a polygon group: the section info map's, else
	 * the slot whose imported name is the group's, else the group's index.
	 */
	int32 MaterialIndexOfSection(const FMeshDescription& Mesh, int32 LodIndex, int32 SectionIndex, int32 GroupIndex) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "StaticMesh", meta = (AllowPrivateAccess = "true"))
	TArray<FStaticMaterial> StaticMaterials;

	UPROPERTY()
	TArray<FStaticMeshSourceModel> SourceModels;

	UPROPERTY()
	FStaticMeshSourceModel HiResSourceModel;

	UPROPERTY()
	FMeshSectionInfoMap SectionInfoMap;

	/** The box around LOD 0 of the last build. */
	UPROPERTY()
	FBox Bounds = FBox(ForceInit);

	TSharedPtr<FStaticMeshRenderData> RenderData;
};
