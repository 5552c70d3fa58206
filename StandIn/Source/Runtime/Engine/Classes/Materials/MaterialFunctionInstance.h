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
	/**
	 * Makes NewParent the parent and its base function this instance's Base. Setting the Parent
	 * property alone (in the details panel or through set_editor_property) leaves Base as it was.
	 */
	ENGINE_API void SetParent(UMaterialFunctionInterface* NewParent);

	/** The parent's base function: the material function at the root of the chain. */
	ENGINE_API virtual UMaterialFunction* GetBaseFunction() override;

	/** The function or function instance this one overrides; null until one is set. */
	UPROPERTY(EditAnywhere, Category = MaterialFunctionInstance, AssetRegistrySearchable)
	TObjectPtr<UMaterialFunctionInterface> Parent;

	/** Base function: the root of the parent chain, recorded when the parent is set through SetParent. */
	UPROPERTY(AssetRegistrySearchable)
	TObjectPtr<UMaterialFunctionInterface> Base;
};
