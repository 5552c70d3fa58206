/*
 * Sets up the values that describe how a brush is drawn, and supplies the shared fallback brush. A
 * default brush has the image draw type but no image type and no resource name. Mirroring is not a
 * constructor parameter and starts switched off in both constructors.
 */
#include "Styling/SlateBrush.h"

#include "Brushes/SlateImageBrush.h"

FSlateBrush::FSlateBrush()
	: ImageSize(32.0, 32.0)
	, Margin(0.0f)
	, TintColor(FLinearColor::White)
	, DrawAs(ESlateBrushDrawType::Image)
	, Tiling(ESlateBrushTileType::NoTile)
	, Mirroring(ESlateBrushMirrorType::NoMirror)
	, ImageType(ESlateBrushImageType::NoImage)
{
}

FSlateBrush::FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName InResourceName, const FMargin& InMargin, ESlateBrushTileType::Type InTiling,
	ESlateBrushImageType::Type InImageType, const FVector2D& InImageSize, const FSlateColor& InTint)
	: ImageSize(InImageSize)
	, Margin(InMargin)
	, TintColor(InTint)
	, DrawAs(InDrawType)
	, Tiling(InTiling)
	, Mirroring(ESlateBrushMirrorType::NoMirror)
	, ImageType(InImageType)
	, ResourceName(InResourceName)
{
}

// Lives for the whole run and must not be deleted. Style sets make their own copy of it, which
// they can free.
const FSlateBrush* FSlateBrush::GetDefaultBrush()
{
	static const FSlateImageBrush DefaultBrush(FName(TEXT("Checkerboard")), FVector2D(16.0, 16.0), FLinearColor::White, ESlateBrushTileType::Both);
	return &DefaultBrush;
}
