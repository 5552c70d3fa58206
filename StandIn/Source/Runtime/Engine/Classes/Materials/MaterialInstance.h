// A material made from a parent material with some of its parameters overridden.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "UObject/ObjectPtr.h"
#include "MaterialInstance.generated.h"

UCLASS(Abstract, BlueprintType, MinimalAPI)
class UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	/** The material or instance this one overrides; null until one is set. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = MaterialInstance, AssetRegistrySearchable)
	TObjectPtr<UMaterialInterface> Parent;
};
