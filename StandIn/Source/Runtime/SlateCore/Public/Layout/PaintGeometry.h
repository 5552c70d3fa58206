// FPaintGeometry: where a draw element goes, in window (render) space.
#pragma once

#include "CoreMinimal.h"

struct FPaintGeometry
{
	/** Top-left corner in window space. */
	FVector2D DrawPosition = FVector2D(0.0, 0.0);
	/** Size in window space. */
	FVector2D DrawSize = FVector2D(0.0, 0.0);
	float DrawScale = 1.0f;

	FPaintGeometry() = default;
	FPaintGeometry(const FVector2D& InDrawPosition, const FVector2D& InDrawSize, float InDrawScale)
		: DrawPosition(InDrawPosition), DrawSize(InDrawSize), DrawScale(InDrawScale) {}

	const FVector2D& GetLocalSize() const { return DrawSize; }
};
