// Scripting access to the asset registry.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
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

	/** Asset data of a loaded asset, its tags taken from the object as it is now. */
	UFUNCTION(BlueprintPure, Category = "Asset Data")
	static ASSETREGISTRY_API FAssetData CreateAssetData(const UObject* InAsset, const bool bAllowBlueprintClass = false);

	/** Gets the value associated with the given tag as a string. */
	UFUNCTION(BlueprintPure, Category = "Asset Data", meta = (ScriptMethod))
	static ASSETREGISTRY_API bool GetTagValue(const FAssetData& InAssetData, const FName& InTagName, FString& OutTagValue);
};
