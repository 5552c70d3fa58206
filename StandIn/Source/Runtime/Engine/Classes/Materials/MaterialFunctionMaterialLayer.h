// Material layers: functions that make one layer of a layered material, and their instances.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialFunctionInstance.h"
#include "MaterialFunctionMaterialLayer.generated.h"

UCLASS(HideCategories = Object, MinimalAPI)
class UMaterialFunctionMaterialLayer : public UMaterialFunction
{
	GENERATED_BODY()
};

UCLASS(HideCategories = Object, MinimalAPI)
class UMaterialFunctionMaterialLayerInstance : public UMaterialFunctionInstance
{
	GENERATED_BODY()
};
