// A material function made from a parent function with some of its parameters overridden.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialFunctionInterface.h"
#include "UObject/ObjectPtr.h"
#include "MaterialFunctionInstance.generated.h"

UCLASS(HideCategories = Object, MinimalAPI)
class UMaterialFunctionInstance : public UMaterialFunctionInterface
{
	GENERATED_BODY()

public:
	/** The function or function instance this one overrides; null until one is set. */
	UPROPERTY(EditAnywhere, Category = MaterialFunctionInstance, AssetRegistrySearchable)
	TObjectPtr<UMaterialFunctionInterface> Parent;
};
