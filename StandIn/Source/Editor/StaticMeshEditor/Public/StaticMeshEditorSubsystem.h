// Static mesh functions for editor scripts.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "Engine/EngineTypes.h"
#include "StaticMeshEditorSubsystem.generated.h"

class UStaticMesh;

UCLASS()
class STATICMESHEDITOR_API UStaticMeshEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** The number of LODs of a mesh; -1 for no mesh. */
	UFUNCTION(BlueprintPure, Category = "Static Mesh Utilities")
	int32 GetLodCount(UStaticMesh* StaticMesh);

	/** A copy of the mesh's Nanite settings; the defaults for no mesh. */
	UFUNCTION(BlueprintPure, Category = "Static Mesh Utilities")
	FMeshNaniteSettings GetNaniteSettings(UStaticMesh* StaticMesh);

	/**
	 * Sets the mesh's Nanite settings as one undoable change.
	 * @param bApplyChanges Whether to rebuild the mesh with them at once.
	 */
	UFUNCTION(BlueprintCallable, Category = "Static Mesh Utilities")
	void SetNaniteSettings(UStaticMesh* StaticMesh, FMeshNaniteSettings NaniteSettings, bool bApplyChanges = true);

	/**
	 * Gets the material slot used for a specific LOD section.
	 * @param StaticMesh Static mesh to get the material index from.
	 * @param LODIndex Index of the StaticMesh LOD.
	 * @param SectionIndex Index of the StaticMesh Section.
	 * @return MaterialSlotIndex Index of the material slot used by the section or INDEX_NONE in case of error.
	 */
	UFUNCTION(BlueprintCallable, Category = "Static Mesh Utilities")
	int32 GetLODMaterialSlot(UStaticMesh* StaticMesh, int32 LODIndex, int32 SectionIndex);

	/**
	 * Sets the material slot for a specific LOD.
	 * @param StaticMesh Static mesh whose section to change.
	 * @param MaterialSlotIndex Index of the material slot to use.
	 * @param LODIndex Index of the StaticMesh LOD.
	 * @param SectionIndex Index of the StaticMesh Section.
	 */
	UFUNCTION(BlueprintCallable, Category = "Static Mesh Utilities")
	void SetLODMaterialSlot(UStaticMesh* StaticMesh, int32 MaterialSlotIndex, int32 LODIndex, int32 SectionIndex);

	/**
	 * Copy the build options with the specified LOD build settings.
	 * @param LodIndex The LOD we get the build settings of; the defaults stay in OutBuildOptions for an invalid one.
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | StaticMesh")
	void GetLodBuildSettings(const UStaticMesh* StaticMesh, const int32 LodIndex, FMeshBuildSettings& OutBuildOptions);

	/** Set the LOD build options for the specified LOD index (recorded by an open transaction) and rebuild the mesh. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | StaticMesh")
	void SetLodBuildSettings(UStaticMesh* StaticMesh, const int32 LodIndex, const FMeshBuildSettings& BuildOptions);
};
