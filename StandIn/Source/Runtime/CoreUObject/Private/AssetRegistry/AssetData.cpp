/*
 * Builds a registry record from a loaded object and answers queries on it. A null object leaves
 * the record empty, which IsValid reports through the None package name.
 */
#include "AssetRegistry/AssetData.h"

#include "UObject/Package.h"

FAssetData::FAssetData(const UObject* InAsset)
{
	if (!InAsset)
	{
		return;
	}
	const FString Package = InAsset->GetOutermost()->GetName();
	PackageName = FName(*Package);
	int32 Slash = INDEX_NONE;
	// "/Game/Maps/Map" has its last slash at 10, giving "/Game/Maps".
	PackagePath = Package.FindLastChar(TEXT('/'), Slash) ? FName(*Package.Left(Slash)) : NAME_None;
	AssetName = InAsset->GetFName();
	TArray<FAssetRegistryTag> Tags;
	InAsset->GetAssetRegistryTags(Tags);
	for (const FAssetRegistryTag& Tag : Tags)
	{
		TagsAndValues.Add(Tag.Name, Tag.Value);
	}
}

bool FAssetData::IsValid() const
{
	return !PackageName.IsNone();
}

bool FAssetData::GetTagValue(FName Tag, FString& OutValue) const
{
	if (const FString* Value = TagsAndValues.Find(Tag))
	{
		OutValue = *Value;
		return true;
	}
	return false;
}
