// A primitive that draws a mesh asset; a slot's material can be overridden on the component.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

UCLASS(Abstract, BlueprintType, MinimalAPI)
class UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	/** The override when one is set, else the mesh's own material. */
	ENGINE_API virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	/** Sets an override for the slot. */
	ENGINE_API virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;

	/** The names of the mesh's material slots. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	ENGINE_API virtual TArray<FName> GetMaterialSlotNames() const { return TArray<FName>(); }

	/** Removes every override. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	ENGINE_API void EmptyOverrideMaterials();

	/** The materials of the mesh asset's slots, ignoring overrides. */
	ENGINE_API virtual UMaterialInterface* GetMeshMaterial(int32 ElementIndex) const { return nullptr; }

	/** Per-slot overrides of the mesh's materials; null entries use the mesh's material. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering")
	TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials;
};
