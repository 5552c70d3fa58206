// The base of material functions and their instances.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialFunctionInterface.generated.h"

UCLASS(HideCategories = Object, MinimalAPI, Abstract)
class UMaterialFunctionInterface : public UObject
{
	GENERATED_BODY()
};
