// UTexture2D: a two-dimensional texture asset.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "Texture2D.generated.h"

UCLASS(HideCategories = Object, MinimalAPI, BlueprintType)
class UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	/** The addressing mode to use for the X axis. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture, meta = (DisplayName = "X-axis Tiling Method"), AssetRegistrySearchable, AdvancedDisplay)
	TEnumAsByte<TextureAddress> AddressX = TA_Wrap;

	/** The addressing mode to use for the Y axis. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture, meta = (DisplayName = "Y-axis Tiling Method"), AssetRegistrySearchable, AdvancedDisplay)
	TEnumAsByte<TextureAddress> AddressY = TA_Wrap;

	/** Gets the X size of the texture, in pixels. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Width"), Category = "Rendering|Texture")
	ENGINE_API int32 Blueprint_GetSizeX() const;

	/** Gets the Y size of the texture, in pixels. */
	UFUNCTION(BlueprintCallable, meta = (DisplayName = "Height"), Category = "Rendering|Texture")
	ENGINE_API int32 Blueprint_GetSizeY() const;

	/** The width of the built texture's top mip: the source's, less what MaxTextureSize and LODBias take off. */
	ENGINE_API int32 GetSizeX() const;
	/** The height of the built texture's top mip. */
	ENGINE_API int32 GetSizeY() const;

	/** The size of the source art, whatever the build settings make of it. */
	FIntPoint GetImportedSize() const { return FIntPoint(Source.GetSizeX(), Source.GetSizeY()); }

	/** Adds Dimensions (the imported size, "WxH"). */
	ENGINE_API virtual void GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const override;

private:
	FIntPoint GetBuiltSize() const;
};
