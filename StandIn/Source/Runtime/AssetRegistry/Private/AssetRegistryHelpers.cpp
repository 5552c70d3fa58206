/*
 * Implements the scripting entry points as thin forwards: the registry is its class default
 * object, and tags are read through FAssetData's own lookup.
 */
#include "AssetRegistry/AssetRegistryHelpers.h"

#include "AssetRegistryImpl.h"

UObject* UAssetRegistryHelpers::GetAssetRegistry()
{
	return GetMutableDefault<UAssetRegistryImpl>();
}

FAssetData UAssetRegistryHelpers::CreateAssetData(const UObject* InAsset, const bool /*bAllowBlueprintClass*/)
{
	return FAssetData(InAsset);
}

bool UAssetRegistryHelpers::GetTagValue(const FAssetData& InAssetData, const FName& InTagName, FString& OutTagValue)
{
	return InAssetData.GetTagValue(InTagName, OutTagValue);
}
