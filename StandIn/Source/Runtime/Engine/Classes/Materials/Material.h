// A material asset.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Material.generated.h"

UCLASS(BlueprintType, MinimalAPI)
class UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	// Ends the lookup: a material is its own base, so this never returns null.
	ENGINE_API virtual UMaterial* GetMaterial() override { return this; }
};
