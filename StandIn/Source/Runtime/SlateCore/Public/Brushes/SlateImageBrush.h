// Brushes that draw an image file: bitmaps (FSlateImageBrush) and SVG vectors (FSlateVectorImageBrush).
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"

// The constructors differ only in how the name and tint are passed. All of them use the Image draw
// type with a zero margin, so the image is drawn whole and not cut into slices. InImageSize is the
// size the brush reports; it is not read from the file.
struct FSlateImageBrush : public FSlateBrush
{
	FSlateImageBrush(const FName& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1, 1, 1, 1),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Image, InImageName, FMargin(0), InTiling, InImageType, InImageSize, InTint) {}

	FSlateImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1, 1, 1, 1),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(InImageName), FMargin(0), InTiling, InImageType, InImageSize, InTint) {}

	// Takes string literals directly. Without this overload a literal would have to convert to
	// FName or FString, and a type that converts to both equally well makes the call ambiguous.
	FSlateImageBrush(const TCHAR* InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1, 1, 1, 1),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(InImageName), FMargin(0), InTiling, InImageType, InImageSize, InTint) {}

	// InTint has no default here on purpose of overload choice: if it had one, a call with only a
	// name and a size would fit this constructor and the FLinearColor one equally well.
	FSlateImageBrush(const FName& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint,
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
		: FSlateBrush(ESlateBrushDrawType::Image, InImageName, FMargin(0), InTiling, InImageType, InImageSize, InTint) {}
};

// Fixes the image type to Vector, so callers choose the tiling but not the type.
struct FSlateVectorImageBrush : public FSlateBrush
{
	FSlateVectorImageBrush(const FName& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1, 1, 1, 1),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile)
		: FSlateBrush(ESlateBrushDrawType::Image, InImageName, FMargin(0), InTiling, ESlateBrushImageType::Vector, InImageSize, InTint) {}

	FSlateVectorImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1, 1, 1, 1),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(InImageName), FMargin(0), InTiling, ESlateBrushImageType::Vector, InImageSize, InTint) {}

	// As in FSlateImageBrush, the FSlateColor tint must be given, which keeps calls without a tint
	// unambiguous.
	FSlateVectorImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint,
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile)
		: FSlateBrush(ESlateBrushDrawType::Image, FName(InImageName), FMargin(0), InTiling, ESlateBrushImageType::Vector, InImageSize, InTint) {}
};
