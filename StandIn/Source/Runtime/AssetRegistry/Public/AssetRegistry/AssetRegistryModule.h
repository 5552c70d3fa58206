// The AssetRegistry module: the registry of the project's assets.
#pragma once

#include "CoreMinimal.h"

class UObject;

class FAssetRegistryModule
{
public:
	/** Tells the registry that an asset was made in memory; it is listed from now on. */
	static ASSETREGISTRY_API void AssetCreated(UObject* NewAsset);
};
