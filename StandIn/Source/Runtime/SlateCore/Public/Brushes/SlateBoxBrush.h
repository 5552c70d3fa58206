// A brush that draws an image stretched as a nine-slice box.
#pragma once

#include "Styling/SlateBrush.h"

struct FSlateBoxBrush : public FSlateBrush
{
	// The brush is never tiled, and its image size is set to 32 x 32 whatever the image really
	// measures.
	FSlateBoxBrush(const FName& InImageName, const FMargin& InMargin, const FLinearColor& InColorAndOpacity = FLinearColor(1, 1, 1, 1),
		ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Box, InImageName, InMargin, ESlateBrushTileType::NoTile, InImageType, FVector2D(32.0, 32.0), InColorAndOpacity) {}
	// Turns the path into an FName and delegates, so the fixed settings are written down only
	// once, in the constructor above.
	FSlateBoxBrush(const FString& InImageName, const FMargin& InMargin, const FLinearColor& InColorAndOpacity = FLinearColor(1, 1, 1, 1),
		ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBoxBrush(FName(InImageName), InMargin, InColorAndOpacity, InImageType) {}
};
