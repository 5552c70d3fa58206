/*
 * Appends the path name of each non-null created asset to a function-local static list.
 */
#include "AssetRegistry/AssetRegistryModule.h"

#include "UObject/Object.h"

namespace
{
	TArray<FString>& CreatedAssets()
	{
		static TArray<FString> Assets;
		return Assets;
	}
}

void FAssetRegistryModule::AssetCreated(UObject* NewAsset)
{
	if (NewAsset)
	{
		CreatedAssets().Add(NewAsset->GetPathName());
	}
}
