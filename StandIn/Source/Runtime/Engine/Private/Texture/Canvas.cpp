/*
 * Draws textures into a render target on the CPU. Init binds the target, and each K2_DrawTexture
 * call reads the source as linear colours, stretches the chosen area to the drawn size, tints and
 * blends it over the target's pixels, then writes the whole target back. Without a bound target,
 * drawing does nothing.
 */
#include "Engine/Canvas.h"

#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "TexturePixels.h"

#include <cmath>
#include <stb/stb_image_resize.h>

DEFINE_LOG_CATEGORY_STATIC(LogCanvas, Log, All);

namespace
{
	// Decides what the resize filter reads beyond the texture's border; address modes other than
	// clamp and mirror wrap.
	stbir_edge EdgeFor(TextureAddress Address)
	{
		switch (Address)
		{
		case TA_Clamp: return STBIR_EDGE_CLAMP;
		case TA_Mirror: return STBIR_EDGE_REFLECT;
		default: return STBIR_EDGE_WRAP;
		}
	}

	/** The canvas's blend states: what a source pixel does to the pixel under it. */
	FLinearColor Blend(const FLinearColor& Src, const FLinearColor& Dst, EBlendMode Mode)
	{
		// The share of the target that shows through. Several modes multiply the target's alpha by
		// it, so that alpha falls as items cover the pixel: drawing with alpha 0.25 over a target
		// alpha of 1 leaves 0.75.
		const float InvA = 1.0f - Src.A;
		switch (Mode)
		{
		case BLEND_Opaque:
			return Src;
		case BLEND_Masked:
			// Masked pixels are all or nothing: alpha of at least one third replaces the target
			// with full alpha, anything lower leaves it untouched.
			return Src.A >= 1.0f / 3.0f ? FLinearColor(Src.R, Src.G, Src.B, 1.0f) : Dst;
		case BLEND_Additive:
			return FLinearColor(Dst.R + Src.R, Dst.G + Src.G, Dst.B + Src.B, Dst.A * InvA);
		case BLEND_Modulate:
			return FLinearColor(Dst.R * Src.R, Dst.G * Src.G, Dst.B * Src.B, Dst.A);
		case BLEND_AlphaComposite:
			// The source colour is not multiplied by its alpha here, so it has to be
			// premultiplied, unlike in the translucent case.
			return FLinearColor(Src.R + Dst.R * InvA, Src.G + Dst.G * InvA, Src.B + Dst.B * InvA, Dst.A * InvA);
		case BLEND_AlphaHoldout:
			return FLinearColor(Dst.R * InvA, Dst.G * InvA, Dst.B * InvA, Dst.A * InvA);
		default:
			// Translucent: colour over what is there; the target's alpha keeps what the item lets through.
			return FLinearColor(Src.R * Src.A + Dst.R * InvA, Src.G * Src.A + Dst.G * InvA, Src.B * Src.A + Dst.B * InvA, Dst.A * InvA);
		}
	}
}

// Passing null unbinds the canvas and sets its size to 0.
void UCanvas::Init(UTextureRenderTarget2D* InRenderTarget)
{
	RenderTarget = InRenderTarget;
	SizeX = InRenderTarget ? InRenderTarget->SizeX : 0;
	SizeY = InRenderTarget ? InRenderTarget->SizeY : 0;
}

void UCanvas::K2_DrawTexture(UTexture* RenderTexture, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition, FVector2D CoordinateSize, FLinearColor RenderColor, TEnumAsByte<EBlendMode> BlendMode, float Rotation, FVector2D PivotPoint)
{
	if (!RenderTarget || !RenderTexture)
	{
		return;
	}
	if (Rotation != 0.0f)
	{
		UE_LOG(LogCanvas, Warning, TEXT("DrawTexture: rotated items are not drawn by this canvas (rotation %f)"), Rotation);
		return;
	}

	int32 SourceX = 0;
	int32 SourceY = 0;
	TArray<FLinearColor> SourcePixels;
	// Wrapping stays in force for textures that are neither render targets nor UTexture2D.
	stbir_edge EdgeX = STBIR_EDGE_WRAP;
	stbir_edge EdgeY = STBIR_EDGE_WRAP;
	if (const UTextureRenderTarget2D* SourceTarget = Cast<UTextureRenderTarget2D>(RenderTexture))
	{
		SourceX = SourceTarget->SizeX;
		SourceY = SourceTarget->SizeY;
		SourcePixels = SourceTarget->GetPixels();
		EdgeX = EdgeFor(SourceTarget->AddressX);
		EdgeY = EdgeFor(SourceTarget->AddressY);
	}
	else
	{
		SourceX = RenderTexture->Source.GetSizeX();
		SourceY = RenderTexture->Source.GetSizeY();
		SourcePixels = UE::TexturePixels::DecodeSource(*RenderTexture);
		if (const UTexture2D* Texture2D = Cast<UTexture2D>(RenderTexture))
		{
			EdgeX = EdgeFor(Texture2D->AddressX);
			EdgeY = EdgeFor(Texture2D->AddressY);
		}
	}
	// Position and size are rounded separately to whole pixels, so a size below half a pixel
	// becomes 0 and draws nothing.
	const int32 Left = int32(std::lround(ScreenPosition.X));
	const int32 Top = int32(std::lround(ScreenPosition.Y));
	const int32 Width = int32(std::lround(ScreenSize.X));
	const int32 Height = int32(std::lround(ScreenSize.Y));
	// The pixel count has to match the dimensions because the resize reads SourceX * SourceY
	// pixels from the array; a source with no decoded pixels also ends here.
	if (SourcePixels.Num() == 0 || SourcePixels.Num() != SourceX * SourceY || Width <= 0 || Height <= 0)
	{
		return;
	}

	// Filtered stretch of the texture area over the drawn area.
	TArray<FLinearColor> Stretched;
	Stretched.SetNumUninitialized(Width * Height);
	// Coordinates are fractions of the texture, so position 0 with size 1 covers it all and a size
	// of 2 goes past the border, where the edge modes take over.
	const float S0 = float(CoordinatePosition.X);
	const float T0 = float(CoordinatePosition.Y);
	// Channels are filtered each on its own, as the GPU samples them. Enlarging (and 1:1)
	// interpolates through the texel centres; shrinking averages.
	const stbir_filter FilterX = Width >= CoordinateSize.X * SourceX ? STBIR_FILTER_CATMULLROM : STBIR_FILTER_MITCHELL;
	// Each axis chooses alone. With a 64-texel texture and a coordinate size of 0.5, 32 texels are
	// covered: drawing 32 or more pixels uses Catmull-Rom, 31 uses Mitchell.
	const stbir_filter FilterY = Height >= CoordinateSize.Y * SourceY ? STBIR_FILTER_CATMULLROM : STBIR_FILTER_MITCHELL;
	const int Resized = stbir_resize_region(SourcePixels.GetData(), SourceX, SourceY, 0, Stretched.GetData(), Width, Height, 0,
		STBIR_TYPE_FLOAT, 4, STBIR_ALPHA_CHANNEL_NONE, 0, EdgeX, EdgeY, FilterX, FilterY, STBIR_COLORSPACE_LINEAR, nullptr,
		S0, T0, S0 + float(CoordinateSize.X), T0 + float(CoordinateSize.Y));
	if (!Resized)
	{
		UE_LOG(LogCanvas, Warning, TEXT("DrawTexture: '%s' could not be stretched to %dx%d"), *RenderTexture->GetName(), Width, Height);
		return;
	}

	// Works on a separate array that reaches the target only through SetPixels after the loops.
	TArray<FLinearColor> Target = RenderTarget->GetPixels();
	const int32 TargetX = RenderTarget->SizeX;
	const int32 TargetY = RenderTarget->SizeY;
	const EBlendMode Mode = BlendMode.GetValue();
	// Clips to the target. With Top at -3 the loop starts at row 3, which lands on target row 0,
	// and it stops at the target's bottom edge. Columns are clipped likewise, so an item fully
	// outside changes no pixels.
	for (int32 Row = FMath::Max(0, -Top); Row < Height && Top + Row < TargetY; ++Row)
	{
		for (int32 Column = FMath::Max(0, -Left); Column < Width && Left + Column < TargetX; ++Column)
		{
			const FLinearColor& Texel = Stretched[Row * Width + Column];
			// The tint also scales alpha, so it affects coverage in the modes that use alpha.
			const FLinearColor Src(Texel.R * RenderColor.R, Texel.G * RenderColor.G, Texel.B * RenderColor.B, Texel.A * RenderColor.A);
			FLinearColor& Dst = Target[(Top + Row) * TargetX + Left + Column];
			Dst = Blend(Src, Dst, Mode);
		}
	}
	RenderTarget->SetPixels(MoveTemp(Target));
}
