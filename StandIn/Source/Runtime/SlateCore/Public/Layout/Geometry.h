// Where a widget was arranged: its size, its offset in its parent and its position in window space.
#pragma once

#include "CoreMinimal.h"
#include "Layout/PaintGeometry.h"
#include "Layout/SlateRect.h"

class SWidget;
struct FArrangedWidget;

struct FGeometry
{
	/** The widget's size in its own space. */
	FVector2D Size = FVector2D(0.0, 0.0);
	/** Scale from local to absolute space. */
	float Scale = 1.0f;
	/** Top-left corner in absolute space (a window's space while a window is laid out). */
	FVector2D AbsolutePosition = FVector2D(0.0, 0.0);
	/** Top-left corner in the parent's space. */
	FVector2D Position = FVector2D(0.0, 0.0);

	FGeometry() = default;
	FGeometry(const FVector2D& InLocalSize, const FVector2D& InAbsolutePosition, float InScale = 1.0f)
		: Size(InLocalSize), Scale(InScale), AbsolutePosition(InAbsolutePosition) {}

	/** A root geometry (a window's) of that size at that absolute position. */
	static FGeometry MakeRoot(const FVector2D& InLocalSize, const FVector2D& InAbsolutePosition = FVector2D(0.0, 0.0), float InScale = 1.0f)
	{
		return FGeometry(InLocalSize, InAbsolutePosition, InScale);
	}

	/** A child geometry: ChildOffset and InLocalSize in this geometry's local space. */
	FGeometry MakeChild(const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale = 1.0f) const
	{
		FGeometry Child(InLocalSize, LocalToAbsolute(ChildOffset), Scale * ChildScale);
		Child.Position = ChildOffset;
		return Child;
	}

	/** The child widget placed at ChildOffset with InLocalSize (defined in Layout/ArrangedWidget.h). */
	FArrangedWidget MakeChild(const TSharedRef<SWidget>& ChildWidget, const FVector2D& ChildOffset, const FVector2D& InLocalSize, float ChildScale = 1.0f) const;

	const FVector2D& GetLocalSize() const { return Size; }
	FVector2D GetAbsolutePosition() const { return AbsolutePosition; }
	FVector2D GetAbsoluteSize() const { return Size * double(Scale); }
	FVector2D GetAbsolutePositionAtCoordinates(const FVector2D& NormalCoordinates) const { return LocalToAbsolute(Size * NormalCoordinates); }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return (AbsoluteCoordinate - AbsolutePosition) / double(Scale); }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AbsolutePosition + LocalCoordinate * double(Scale); }
	FSlateRect GetLayoutBoundingRect() const { return FSlateRect(AbsolutePosition, AbsolutePosition + GetAbsoluteSize()); }
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
	{
		const FVector2D Local = AbsoluteToLocal(AbsoluteCoordinate);
		return Local.X >= 0 && Local.Y >= 0 && Local.X < Size.X && Local.Y < Size.Y;
	}

	/** The whole geometry as a paint geometry. */
	FPaintGeometry ToPaintGeometry() const { return FPaintGeometry(AbsolutePosition, GetAbsoluteSize(), Scale); }
	/** A part of the geometry (offset and size in local space) as a paint geometry. */
	FPaintGeometry ToPaintGeometry(const FVector2D& InLocalSize, const FVector2D& InLocalOffset) const
	{
		return FPaintGeometry(LocalToAbsolute(InLocalOffset), InLocalSize * double(Scale), Scale);
	}
	/** The geometry shrunk by a margin, as a paint geometry. */
	FPaintGeometry ToInflatedPaintGeometry(const FVector2D& InflateAmount) const
	{
		return ToPaintGeometry(Size + InflateAmount * 2.0, -InflateAmount);
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("[Abs=(%g,%g) Size=(%g,%g) Scale=%g]"), AbsolutePosition.X, AbsolutePosition.Y, Size.X, Size.Y, Scale);
	}
};
