// The object behind the asset tools interface.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetToolsImpl.generated.h"

UCLASS(Transient)
class UAssetToolsImpl : public UObject
{
	GENERATED_BODY()
};
