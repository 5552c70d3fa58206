// FSlateRect: an axis-aligned rectangle given by its left, top, right and bottom edges.
#pragma once

#include "CoreMinimal.h"

// Stores edges rather than a position and size, so size and centre are worked out on request.
// Constructors keep the edges as given, without reordering them; IsValid tells whether they form a
// usable rectangle.
struct FSlateRect
{
	float Left = -1.0f;
	float Top = -1.0f;
	float Right = -1.0f;
	float Bottom = -1.0f;

	FSlateRect() = default;
	FSlateRect(float InLeft, float InTop, float InRight, float InBottom) : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom) {}
	FSlateRect(const FVector2D& InStartPos, const FVector2D& InEndPos)
		: Left(float(InStartPos.X)), Top(float(InStartPos.Y)), Right(float(InEndPos.X)), Bottom(float(InEndPos.Y)) {}

	FVector2D GetTopLeft() const { return FVector2D(Left, Top); }
	FVector2D GetBottomRight() const { return FVector2D(Right, Bottom); }
	FVector2D GetSize() const { return FVector2D(Right - Left, Bottom - Top); }
	FVector2D GetCenter() const { return FVector2D((Left + Right) * 0.5, (Top + Bottom) * 0.5); }
	// All four edges at -1 is the default, unset state and is rejected although its edges are in
	// order. A zero-size rectangle such as (5, 5, 5, 5) passes.
	bool IsValid() const { return !(Left == -1 && Right == -1 && Bottom == -1 && Top == -1) && Right >= Left && Bottom >= Top; }

	bool operator==(const FSlateRect& Other) const { return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom; }
};
