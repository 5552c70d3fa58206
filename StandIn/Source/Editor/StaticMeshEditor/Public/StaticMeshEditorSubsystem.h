// Static mesh functions for editor scripts.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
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
};
