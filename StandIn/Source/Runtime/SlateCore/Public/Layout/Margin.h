// Space around a widget: left, top, right and bottom, in slate units.
#pragma once

#include "CoreMinimal.h"
#include "Types/SlateEnums.h"

// Keeps four independent side widths and works on them side by side without clamping, so a
// subtraction can leave negative sides. The summing methods reduce the sides to the total space
// taken along each axis.
struct FMargin
{
	float Left = 0.0f;
	float Top = 0.0f;
	float Right = 0.0f;
	float Bottom = 0.0f;

	FMargin() = default;
	// Not explicit, so a bare number converts wherever a margin is expected: 4 gives 4 on every
	// side.
	FMargin(float UniformMargin) : Left(UniformMargin), Top(UniformMargin), Right(UniformMargin), Bottom(UniformMargin) {}
	FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
	// Each component counts twice, once per opposite side: (8, 2) takes up 16 by 4 in total.
	FMargin(const FVector2D& InVector) : Left(float(InVector.X)), Top(float(InVector.Y)), Right(float(InVector.X)), Bottom(float(InVector.Y)) {}
	FMargin(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}

	FMargin operator*(float Scale) const { return FMargin(Left * Scale, Top * Scale, Right * Scale, Bottom * Scale); }
	FMargin operator+(const FMargin& Other) const { return FMargin(Left + Other.Left, Top + Other.Top, Right + Other.Right, Bottom + Other.Bottom); }
	FMargin operator-(const FMargin& Other) const { return FMargin(Left - Other.Left, Top - Other.Top, Right - Other.Right, Bottom - Other.Bottom); }
	// Compares floats exactly, so sides that differ only by rounding make the margins unequal.
	bool operator==(const FMargin& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
	bool operator!=(const FMargin& Other) const { return !(*this == Other); }

	FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }

	// The axis is fixed at compile time; any value but Orient_Horizontal sums top and bottom.
	template <EOrientation Orientation>
	float GetTotalSpaceAlong() const { return Orientation == Orient_Horizontal ? Left + Right : Top + Bottom; }

	FString ToString() const { return FString::Printf(TEXT("(Left=%f,Top=%f,Right=%f,Bottom=%f)"), Left, Top, Right, Bottom); }
};
