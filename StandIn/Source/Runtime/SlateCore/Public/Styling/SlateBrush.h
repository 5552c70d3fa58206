// FSlateBrush: how to draw an image, a box or a border (resource, size, tint, tiling).
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"

namespace ESlateBrushDrawType
{
	enum Type : int
	{
		NoDrawType,
		Box,
		Border,
		Image,
		RoundedBox,
	};
}

namespace ESlateBrushTileType
{
	enum Type : int
	{
		NoTile,
		Horizontal,
		Vertical,
		Both,
	};
}

namespace ESlateBrushMirrorType
{
	enum Type : int
	{
		NoMirror,
		Horizontal,
		Vertical,
		Both,
	};
}

namespace ESlateBrushImageType
{
	enum Type : int
	{
		/** No image is loaded. */
		NoImage,
		/** A full-colour image (PNG and similar). */
		FullColor,
		/** A linear image (no sRGB conversion). */
		Linear,
		/** A vector image (SVG), rasterised at the size drawn. */
		Vector,
	};
}

struct SLATECORE_API FSlateBrush
{
	FSlateBrush();
	virtual ~FSlateBrush() = default;

	/** Size in slate units the image is drawn at by default. */
	FVector2D ImageSize;
	/** Margins of box and border brushes. */
	FMargin Margin;
	FSlateColor TintColor;
	ESlateBrushDrawType::Type DrawAs;
	ESlateBrushTileType::Type Tiling;
	ESlateBrushMirrorType::Type Mirroring;
	ESlateBrushImageType::Type ImageType;

	/** The image's file path (or resource name); None for brushes without an image. */
	const FName GetResourceName() const { return ResourceName; }
	void SetResourceName(FName InResourceName) { ResourceName = InResourceName; }
	const FVector2D& GetImageSize() const { return ImageSize; }
	void SetImageSize(const FVector2D& InImageSize) { ImageSize = InImageSize; }
	ESlateBrushImageType::Type GetImageType() const { return ImageType; }
	ESlateBrushDrawType::Type GetDrawType() const { return DrawAs; }
	ESlateBrushTileType::Type GetTiling() const { return Tiling; }
	const FMargin& GetMargin() const { return Margin; }
	FLinearColor GetTint(const FLinearColor& InForegroundColor = FLinearColor::White) const { return TintColor.GetColor(InForegroundColor); }

	bool operator==(const FSlateBrush& Other) const
	{
		return ImageSize == Other.ImageSize && Margin == Other.Margin && TintColor == Other.TintColor && DrawAs == Other.DrawAs
			&& Tiling == Other.Tiling && Mirroring == Other.Mirroring && ImageType == Other.ImageType && ResourceName == Other.ResourceName;
	}

	/** The brush drawn for a missing style entry. */
	static const FSlateBrush* GetDefaultBrush();

protected:
	FSlateBrush(ESlateBrushDrawType::Type InDrawType, const FName InResourceName, const FMargin& InMargin, ESlateBrushTileType::Type InTiling,
		ESlateBrushImageType::Type InImageType, const FVector2D& InImageSize, const FSlateColor& InTint);

	FName ResourceName;
};
