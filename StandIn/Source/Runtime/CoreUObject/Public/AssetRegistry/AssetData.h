// FAssetData: what the asset registry knows of one asset, including its searchable tags.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AssetData.generated.h"

USTRUCT(BlueprintType)
struct COREUOBJECT_API FAssetData
{
	GENERATED_BODY()

	/** The name of the package the asset is in (/Game/Folder/Name). */
	UPROPERTY(BlueprintReadOnly, Category = AssetData, transient)
	FName PackageName;

	/** The path of the package's folder (/Game/Folder). */
	UPROPERTY(BlueprintReadOnly, Category = AssetData, transient)
	FName PackagePath;

	/** The asset's object name. */
	UPROPERTY(BlueprintReadOnly, Category = AssetData, transient)
	FName AssetName;

	/** The asset's searchable tags, by tag name. */
	TMap<FName, FString> TagsAndValues;

	FAssetData() = default;
	/** What the registry would record of a loaded asset now, its tags taken from the object. */
	explicit FAssetData(const UObject* InAsset);

	bool IsValid() const;
	/** The value of a tag; false when the asset has no such tag. */
	bool GetTagValue(FName Tag, FString& OutValue) const;
};
