// Pixel conversions between the source formats, linear colour and the render-target formats.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "Engine/TextureRenderTarget2D.h"

namespace UE::TexturePixels
{
	/** IEEE 754 half precision, round to nearest even. */
	uint16 FloatToHalf(float Value);
	float HalfToFloat(uint16 Half);

	float SRGBToLinear(float Value);
	float LinearToSRGB(float Value);

	/** Base64 of raw bytes, and back; false for text that is not base64. */
	FString EncodeBase64(const TArray<uint8>& Bytes);
	bool DecodeBase64(const FString& Text, TArray<uint8>& OutBytes);

	/**
	 * The texture's source as linear colour, as sampling it does: 8 and 16-bit integer channels
	 * are decoded from sRGB when the texture's SRGB is on, float channels are linear already.
	 */
	TArray<FLinearColor> DecodeSource(const UTexture& Texture);

	/** A colour rounded to what one pixel of a render-target format stores. */
	FLinearColor QuantizeToFormat(const FLinearColor& Color, ETextureRenderTargetFormat Format);

	/** The source format a render target's pixels are copied into. */
	ETextureSourceFormat SourceFormatForTarget(ETextureRenderTargetFormat Format);

	/** Packs render-target pixels into source bytes of Format. */
	TArray<uint8> EncodeForSource(const TArray<FLinearColor>& Pixels, ETextureSourceFormat Format, bool bSRGB);
}
