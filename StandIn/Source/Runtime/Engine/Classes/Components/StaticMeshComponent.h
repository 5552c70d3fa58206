// A component that draws a static mesh.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

UCLASS(BlueprintType, MinimalAPI)
class UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	/** Changes the mesh; false when it is the mesh already. */
	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	ENGINE_API virtual bool SetStaticMesh(UStaticMesh* NewMesh);

	UStaticMesh* GetStaticMesh() const { return StaticMesh; }

	/** The number of the mesh's material slots (0 without a mesh). */
	ENGINE_API virtual int32 GetNumMaterials() const override;
	ENGINE_API virtual UMaterialInterface* GetMeshMaterial(int32 ElementIndex) const override;
	ENGINE_API virtual TArray<FName> GetMaterialSlotNames() const override;

	/** The mesh drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	TObjectPtr<UStaticMesh> StaticMesh;
};
