// Material layer blends: functions that blend two layers of a layered material, and their instances.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialFunctionInstance.h"
#include "MaterialFunctionMaterialLayerBlend.generated.h"

UCLASS(HideCategories = Object, MinimalAPI)
class UMaterialFunctionMaterialLayerBlend : public UMaterialFunction
{
	GENERATED_BODY()
};

UCLASS(HideCategories = Object, MinimalAPI)
class UMaterialFunctionMaterialLayerBlendInstance : public UMaterialFunctionInstance
{
	GENERATED_BODY()
};
