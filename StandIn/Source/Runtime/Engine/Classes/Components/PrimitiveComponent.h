// A scene component that is drawn: it has material slots.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

class UMaterialInterface;

UCLASS(Abstract, BlueprintType, MinimalAPI)
class UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	/** The number of material slots. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	ENGINE_API virtual int32 GetNumMaterials() const { return 0; }

	/** The material a slot is drawn with. */
	UFUNCTION(BlueprintPure, Category = "Rendering|Material")
	ENGINE_API virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const { return nullptr; }

	/** Sets the material of a slot. */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	ENGINE_API virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {}
};
