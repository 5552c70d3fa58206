// A material instance whose parameters are set in the editor.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInstance.h"
#include "MaterialInstanceConstant.generated.h"

UCLASS(HideCategories = Object, CollapseCategories, BlueprintType, MinimalAPI)
class UMaterialInstanceConstant : public UMaterialInstance
{
	GENERATED_BODY()
};
