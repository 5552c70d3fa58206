// The object behind the asset registry interface.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetRegistryImpl.generated.h"

UCLASS(Transient)
class UAssetRegistryImpl : public UObject
{
	GENERATED_BODY()
};
