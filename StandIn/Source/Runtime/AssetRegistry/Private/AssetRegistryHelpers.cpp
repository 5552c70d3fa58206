/*
 * Returns the class default object of UAssetRegistryImpl as the registry.
 */
#include "AssetRegistry/AssetRegistryHelpers.h"

#include "AssetRegistryImpl.h"

UObject* UAssetRegistryHelpers::GetAssetRegistry()
{
	return GetMutableDefault<UAssetRegistryImpl>();
}
