// A material function asset: a graph of expressions reused by materials.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialFunctionInterface.h"
#include "MaterialFunction.generated.h"

UCLASS(HideCategories = Object, MinimalAPI)
class UMaterialFunction : public UMaterialFunctionInterface
{
	GENERATED_BODY()

public:
	virtual UMaterialFunction* GetBaseFunction() override { return this; }
};
