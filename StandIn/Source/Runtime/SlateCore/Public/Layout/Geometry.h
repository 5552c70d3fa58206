// Where a widget was arranged: its size and its position on the desktop.
#pragma once

#include "CoreMinimal.h"

struct FGeometry
{
	/** The widget's size in its own space. */
	FVector2D Size = FVector2D(0.0, 0.0);
	/** Scale from local to desktop space. */
	float Scale = 1.0f;
	/** Top-left corner in desktop space. */
	FVector2D AbsolutePosition = FVector2D(0.0, 0.0);

	FGeometry() = default;
	FGeometry(const FVector2D& InLocalSize, const FVector2D& InAbsolutePosition, float InScale = 1.0f)
		: Size(InLocalSize), Scale(InScale), AbsolutePosition(InAbsolutePosition) {}

	const FVector2D& GetLocalSize() const { return Size; }
	FVector2D GetAbsolutePosition() const { return AbsolutePosition; }
	FVector2D GetAbsoluteSize() const { return Size * double(Scale); }
	FVector2D AbsoluteToLocal(const FVector2D& AbsoluteCoordinate) const { return (AbsoluteCoordinate - AbsolutePosition) / double(Scale); }
	FVector2D LocalToAbsolute(const FVector2D& LocalCoordinate) const { return AbsolutePosition + LocalCoordinate * double(Scale); }
	bool IsUnderLocation(const FVector2D& AbsoluteCoordinate) const
	{
		const FVector2D Local = AbsoluteToLocal(AbsoluteCoordinate);
		return Local.X >= 0 && Local.Y >= 0 && Local.X < Size.X && Local.Y < Size.Y;
	}
};
