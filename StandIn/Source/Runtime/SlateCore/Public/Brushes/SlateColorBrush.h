// A brush that fills its area with one colour.
#pragma once

#include "Styling/SlateBrush.h"

struct FSlateColorBrush : public FSlateBrush
{
	// With no image name and type NoImage, the tint alone carries the colour.
	FSlateColorBrush(const FLinearColor& InColor)
		: FSlateBrush(ESlateBrushDrawType::Image, NAME_None, FMargin(0), ESlateBrushTileType::NoTile, ESlateBrushImageType::NoImage, FVector2D(16.0, 16.0), InColor) {}
	// Takes an FSlateColor, which may stand for the inherited foreground and be resolved only when
	// painting.
	FSlateColorBrush(const FSlateColor& InColor)
		: FSlateBrush(ESlateBrushDrawType::Image, NAME_None, FMargin(0), ESlateBrushTileType::NoTile, ESlateBrushImageType::NoImage, FVector2D(16.0, 16.0), InColor) {}
};
