#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Script.h"
#include "BlueprintFunctionLibrary.generated.h"

/**
 * Base class of the function libraries exposed to Blueprints and Python.
 * Their functions are static; this class adds none of its own.
 */
UCLASS(Abstract, MinimalAPI)
class UBlueprintFunctionLibrary : public UObject
{
	GENERATED_UCLASS_BODY()
};
