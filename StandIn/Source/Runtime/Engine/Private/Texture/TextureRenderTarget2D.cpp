/*
 * Keeps a render target's pixels as linear colours already rounded to its format, and copies them
 * into a texture's source on request. InitCustomFormat and ClearToColor fill the pixels, SetPixels
 * replaces them, and UpdateTexture packs them through the TexturePixels functions.
 */
#include "Engine/TextureRenderTarget2D.h"

#include "Engine/Texture2D.h"
#include "TexturePixels.h"

void UTextureRenderTarget2D::InitCustomFormat(uint32 InSizeX, uint32 InSizeY, ETextureRenderTargetFormat InFormat)
{
	SizeX = int32(InSizeX);
	SizeY = int32(InSizeY);
	RenderTargetFormat = InFormat;
	// Has to come last, because it reads the size and format set above.
	ClearToColor();
}

void UTextureRenderTarget2D::ClearToColor()
{
	TArray<FLinearColor> Cleared;
	// A negative size counts as 0 and gives no pixels.
	Cleared.Init(UE::TexturePixels::QuantizeToFormat(ClearColor, RenderTargetFormat), FMath::Max(SizeX, 0) * FMath::Max(SizeY, 0));
	Pixels = MoveTemp(Cleared);
}

bool UTextureRenderTarget2D::IsSRGB() const
{
	return RenderTargetFormat == RTF_RGBA8_SRGB;
}

void UTextureRenderTarget2D::SetPixels(TArray<FLinearColor>&& NewPixels)
{
	check(NewPixels.Num() == SizeX * SizeY);
	const ETextureRenderTargetFormat Format = RenderTargetFormat;
	// Full 32-bit float targets store colours unchanged, so the pass is skipped.
	if (Format != RTF_RGBA32f)
	{
		for (FLinearColor& Pixel : NewPixels)
		{
			Pixel = UE::TexturePixels::QuantizeToFormat(Pixel, Format);
		}
	}
	Pixels = MoveTemp(NewPixels);
}

bool UTextureRenderTarget2D::UpdateTexture(UTexture2D* InTexture) const
{
	const ETextureSourceFormat Format = UE::TexturePixels::SourceFormatForTarget(RenderTargetFormat);
	// The count test catches a size that changed without the pixels being refilled.
	if (!InTexture || Format == TSF_Invalid || SizeX <= 0 || SizeY <= 0 || Pixels.Num() != SizeX * SizeY)
	{
		return false;
	}
	// Records the old state for undo, so it must precede the changes.
	InTexture->Modify();
	const TArray<uint8> Bytes = UE::TexturePixels::EncodeForSource(Pixels, Format, IsSRGB());
	InTexture->Source.Init(SizeX, SizeY, 1, 1, Format, Bytes.GetData());
	// The texture takes the target's colour space and, for float targets, an HDR compression.
	InTexture->SRGB = IsSRGB();
	// Integer formats leave the texture's compression setting as it was.
	if (Format == TSF_RGBA16F || Format == TSF_RGBA32F || Format == TSF_R16F || Format == TSF_R32F)
	{
		InTexture->CompressionSettings = Format == TSF_RGBA32F || Format == TSF_R32F ? TC_HDR_F32 : TC_HDR;
	}
	InTexture->MarkPackageDirty();
	return true;
}
