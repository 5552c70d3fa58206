// The base of everything that can be applied to a mesh's material slot.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

class UMaterial;

UCLASS(Abstract, BlueprintType, MinimalAPI)
class UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	/** The material this one is, or is made from; null when there is none. */
	ENGINE_API virtual UMaterial* GetMaterial() { return nullptr; }
};
