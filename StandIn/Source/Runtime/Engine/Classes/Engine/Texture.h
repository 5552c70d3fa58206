// UTexture: the base of every texture asset; its source pixels and its build settings.
#pragma once

#include "CoreMinimal.h"
#include "Engine/TextureDefines.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "Texture.generated.h"

class UAssetImportData;

/** The pixel formats a texture's source can have. */
UENUM()
enum ETextureSourceFormat : int
{
	TSF_Invalid,
	TSF_G8,
	TSF_BGRA8,
	TSF_BGRE8,
	TSF_RGBA16,
	TSF_RGBA16F,
	TSF_RGBA8_DEPRECATED,
	TSF_RGBE8_DEPRECATED,
	TSF_G16,
	TSF_RGBA32F,
	TSF_R16F,
	TSF_R32F,
	TSF_MAX,
};

/**
 * The source art of a texture: the uncompressed pixels of its top mip in one of the source
 * formats, kept with the asset so that it can be built again for any platform.
 */
USTRUCT()
struct FTextureSource
{
	GENERATED_BODY()

	/** Replaces the pixels: SizeX by SizeY pixels of Format, rows top first, tightly packed. */
	ENGINE_API void Init(int32 NewSizeX, int32 NewSizeY, int32 NewNumSlices, int32 NewNumMips, ETextureSourceFormat NewFormat, const uint8* NewData = nullptr);

	/** The pixels of the top mip (a copy; empty when the source holds none). */
	ENGINE_API TArray<uint8> GetMipData() const;

	ENGINE_API bool IsValid() const;
	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	int32 GetNumSlices() const { return NumSlices; }
	int32 GetNumMips() const { return NumMips; }
	ETextureSourceFormat GetFormat() const { return Format; }

	/** The bytes one pixel takes in a format. */
	static ENGINE_API int32 GetBytesPerPixel(ETextureSourceFormat Format);
	/** The bytes the top mip takes. */
	ENGINE_API int64 CalcMipSize() const;

private:
	UPROPERTY()
	int32 SizeX = 0;

	UPROPERTY()
	int32 SizeY = 0;

	UPROPERTY()
	int32 NumSlices = 0;

	UPROPERTY()
	int32 NumMips = 0;

	UPROPERTY()
	TEnumAsByte<ETextureSourceFormat> Format = TSF_Invalid;

	/** The top mip's bytes as the package file keeps them (base64). */
	UPROPERTY()
	FString BulkData;
};

UCLASS(Abstract, MinimalAPI, BlueprintType)
class UTexture : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UTexture();

	/** The texture's source art. */
	UPROPERTY()
	FTextureSource Source;

	/** Static texture brightness adjustment (scales HSV value.) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Adjustments, meta = (DisplayName = "Brightness"))
	float AdjustBrightness = 1.0f;

	/** Static texture curve adjustment (raises HSV value to the specified power.) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Adjustments, meta = (DisplayName = "Brightness Curve"))
	float AdjustBrightnessCurve = 1.0f;

	/** Static texture "vibrance" adjustment (0 - 1) (HSV saturation algorithm adjustment.) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Adjustments, meta = (DisplayName = "Vibrance", ClampMin = "0.0", ClampMax = "1.0"))
	float AdjustVibrance = 0.0f;

	/** Static texture saturation adjustment (scales HSV saturation.) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Adjustments, meta = (DisplayName = "Saturation"))
	float AdjustSaturation = 1.0f;

	/** Static texture RGB curve adjustment (raises linear-space RGB color to the specified power.) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Adjustments, meta = (DisplayName = "RGBCurve"))
	float AdjustRGBCurve = 1.0f;

	/** Static texture hue adjustment (0 - 360) (offsets HSV hue by value in degrees.) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Adjustments, meta = (DisplayName = "Hue", ClampMin = "0.0", ClampMax = "360.0"))
	float AdjustHue = 0.0f;

	/** The record of the files the texture was imported from. */
	UPROPERTY(VisibleAnywhere, Instanced, Category = ImportSettings)
	TObjectPtr<UAssetImportData> AssetImportData;

	/** Whether to flip the green channel of the source (for normal maps of the other convention). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture, AdvancedDisplay)
	bool bFlipGreenChannel = false;

	/** Compression settings to use when building the texture. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Compression, AssetRegistrySearchable)
	TEnumAsByte<TextureCompressionSettings> CompressionSettings = TC_Default;

	/** The texture filtering mode to use when sampling this texture. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture, AssetRegistrySearchable, AdvancedDisplay)
	TEnumAsByte<TextureFilter> Filter = TF_Default;

	/** Texture group this texture belongs to. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = LevelOfDetail, meta = (DisplayName = "Texture Group"), AssetRegistrySearchable)
	TEnumAsByte<TextureGroup> LODGroup = TEXTUREGROUP_World;

	/** Per asset specific setting to define the mip-map generation properties like sharpening and kernel size. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = LevelOfDetail)
	TEnumAsByte<TextureMipGenSettings> MipGenSettings = TMGS_FromTextureGroup;

	/** How to use the composite texture (which channel gets the normal map's roughness). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Compositing, AdvancedDisplay)
	TEnumAsByte<ECompositeTextureMode> CompositeTextureMode = CTM_NormalRoughnessToAlpha;

	/** Whether the alpha channel is dropped when the texture is compressed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Compression, AdvancedDisplay)
	bool CompressionNoAlpha = false;

	/** This should be unchecked if using alpha channels individually as masks. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture, meta = (DisplayName = "sRGB"), AssetRegistrySearchable)
	bool SRGB = true;

	/** A flag for using the simplified legacy gamma space e.g pow(color,1/2.2) for converting from FColor to FLinearColor. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Texture, AdvancedDisplay)
	bool bUseLegacyGamma = false;

	/** Is this texture streamed in using virtual texturing. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Texture, AssetRegistrySearchable, AdvancedDisplay)
	bool VirtualTextureStreaming = false;

	/** A bias to the index of the top mip level to use; each step halves the built size. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = LevelOfDetail, meta = (DisplayName = "LOD Bias"), AssetRegistrySearchable)
	int32 LODBias = 0;

	/** The maximum resolution for generated textures. A value of 0 means the maximum size for the format on each platform. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Compression, meta = (DisplayName = "Maximum Texture Size", ClampMin = "0.0"), AdvancedDisplay)
	int32 MaxTextureSize = 0;

	/**
	 * Gets the memory size of the texture source top mip, in bytes, and the size on disk of the
	 * asset. Returns zero for error.
	 */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Texture", meta = (DisplayName = "GetTextureSourceDiskAndMemorySize"))
	ENGINE_API void Blueprint_GetTextureSourceDiskAndMemorySize(int64& OutDiskSize, int64& OutMemorySize) const;

	/** The width of the source art in pixels. */
	virtual int32 GetSurfaceWidth() const { return Source.GetSizeX(); }
	/** The height of the source art in pixels. */
	virtual int32 GetSurfaceHeight() const { return Source.GetSizeY(); }

	ENGINE_API virtual void PostInitProperties() override;
};
