// Scripting access to the asset registry.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetRegistryHelpers.generated.h"

UCLASS(Transient, MinimalAPI)
class UAssetRegistryHelpers : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * The editor's asset registry. (The engine types the result as the IAssetRegistry script interface;
	 * scripts see the registry object either way.)
	 */
	UFUNCTION(BlueprintPure, Category = "Asset Registry")
	static ASSETREGISTRY_API UObject* GetAssetRegistry();
};
