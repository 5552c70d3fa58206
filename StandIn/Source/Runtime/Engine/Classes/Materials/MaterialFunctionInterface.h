// The base of material functions and their instances.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialFunctionInterface.generated.h"

class UMaterialFunction;

UCLASS(HideCategories = Object, MinimalAPI, Abstract)
class UMaterialFunctionInterface : public UObject
{
	GENERATED_BODY()

public:
	/** The material function at the root of this one's parent chain; null for an instance without a parent. */
	virtual UMaterialFunction* GetBaseFunction() { return nullptr; }
};
