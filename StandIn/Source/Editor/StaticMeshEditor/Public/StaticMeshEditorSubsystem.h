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
};
