// UTextureRenderTarget2D: a 2D texture that canvases draw into, with its pixels in its own format.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget.h"
#include "TextureRenderTarget2D.generated.h"

class UTexture2D;

/** The pixel formats a 2D render target can be made in. */
UENUM(BlueprintType)
enum ETextureRenderTargetFormat : int
{
	/** R channel, 8 bit per channel fixed point, range [0, 1]. */
	RTF_R8,
	/** RG channels, 8 bit per channel fixed point, range [0, 1]. */
	RTF_RG8,
	/** RGBA channels, 8 bit per channel fixed point, range [0, 1]. */
	RTF_RGBA8,
	/** RGBA channels, 8 bit per channel fixed point, range [0, 1]. RGB is encoded with sRGB gamma curve. A is always stored as linear. */
	RTF_RGBA8_SRGB,
	/** R channel, 16 bit per channel floating point, range [-65504, 65504] */
	RTF_R16f,
	/** RG channels, 16 bit per channel floating point, range [-65504, 65504] */
	RTF_RG16f,
	/** RGBA channels, 16 bit per channel floating point, range [-65504, 65504] */
	RTF_RGBA16f,
	/** R channel, 32 bit per channel floating point, range [-3.402823 x 10^38, 3.402823 x 10^38] */
	RTF_R32f,
	/** RG channels, 32 bit per channel floating point, range [-3.402823 x 10^38, 3.402823 x 10^38] */
	RTF_RG32f,
	/** RGBA channels, 32 bit per channel floating point, range [-3.402823 x 10^38, 3.402823 x 10^38] */
	RTF_RGBA32f,
	/** RGBA channels, 10 bit per channel fixed point and 2 bit of alpha */
	RTF_RGB10A2,
	RTF_MAX,
};

UCLASS(HideCategories = Object, MinimalAPI, BlueprintType)
class UTextureRenderTarget2D : public UTextureRenderTarget
{
	GENERATED_BODY()

public:
	/** The width of the texture. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AssetRegistrySearchable)
	int32 SizeX = 1;

	/** The height of the texture. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AssetRegistrySearchable)
	int32 SizeY = 1;

	/** The color the texture is cleared to. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D)
	FLinearColor ClearColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);

	/** The addressing mode to use for the X axis. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AssetRegistrySearchable, AdvancedDisplay)
	TEnumAsByte<TextureAddress> AddressX = TA_Wrap;

	/** The addressing mode to use for the Y axis. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AssetRegistrySearchable, AdvancedDisplay)
	TEnumAsByte<TextureAddress> AddressY = TA_Wrap;

	/** Whether to support GPU sharing of the underlying native texture resource. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AdvancedDisplay)
	bool bCanCreateUAV = false;

	/** Whether to support Mip maps for this render target texture. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AssetRegistrySearchable)
	bool bAutoGenerateMips = false;

	/** Format of the texture render target. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = TextureRenderTarget2D, AssetRegistrySearchable)
	TEnumAsByte<ETextureRenderTargetFormat> RenderTargetFormat = RTF_RGBA16f;

	/** Sets the size and format and clears the pixels to ClearColor. */
	ENGINE_API void InitCustomFormat(uint32 InSizeX, uint32 InSizeY, ETextureRenderTargetFormat InFormat);
	/** Fills every pixel with ClearColor. */
	ENGINE_API void ClearToColor();
	/** Whether the target stores its colour sRGB encoded. */
	ENGINE_API bool IsSRGB() const;

	/**
	 * The pixels, linear colour, rows top first, as the target's format stores them (an 8-bit
	 * channel holds a multiple of 1/255, a half-float one a half float).
	 */
	const TArray<FLinearColor>& GetPixels() const { return Pixels; }
	/** Writes pixels, rounded to what the format stores. */
	ENGINE_API void SetPixels(TArray<FLinearColor>&& NewPixels);

	/** Copies the pixels into a texture's source, in the source format matching the target's. */
	ENGINE_API bool UpdateTexture(UTexture2D* InTexture) const;

	virtual int32 GetSurfaceWidth() const override { return SizeX; }
	virtual int32 GetSurfaceHeight() const override { return SizeY; }

private:
	TArray<FLinearColor> Pixels;
};
