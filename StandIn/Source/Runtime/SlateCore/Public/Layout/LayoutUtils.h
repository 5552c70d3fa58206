// Helpers that place a child in the space a slot gives it: padding first, then alignment.
#pragma once

#include "CoreMinimal.h"
#include "Layout/ArrangedChildren.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

class SWidget;

/** The offset and size of a child along one axis. */
struct AlignmentArrangeResult
{
	AlignmentArrangeResult(float InOffset, float InSize) : Offset(InOffset), Size(InSize) {}

	float Offset;
	float Size;
};

/**
 * Places a child of ChildDesiredSize in AllottedSize along one axis, after the slot's padding: Fill takes the
 * whole space left by the padding; Left/Top, Center and Right/Bottom keep the desired size (never more than the space).
 * Alignment is an EHorizontalAlignment for Orient_Horizontal and an EVerticalAlignment for Orient_Vertical.
 */
template <EOrientation Orientation>
AlignmentArrangeResult AlignChild(float AllottedSize, float ChildDesiredSize, const FMargin& SlotPadding, int32 Alignment)
{
	const float MarginPre = Orientation == Orient_Horizontal ? SlotPadding.Left : SlotPadding.Top;
	const float MarginPost = Orientation == Orient_Horizontal ? SlotPadding.Right : SlotPadding.Bottom;
	const float TotalMargin = MarginPre + MarginPost;
	const float Space = FMath::Max(0.0f, AllottedSize - TotalMargin);
	if (Alignment == 0)
	{
		return AlignmentArrangeResult(MarginPre, Space);
	}
	const float ChildSize = FMath::Min(ChildDesiredSize, Space);
	switch (Alignment)
	{
	case 2: return AlignmentArrangeResult(MarginPre + (Space - ChildSize) * 0.5f, ChildSize);
	case 3: return AlignmentArrangeResult(AllottedSize - ChildSize - MarginPost, ChildSize);
	default: return AlignmentArrangeResult(MarginPre, ChildSize);
	}
}

/** Arranges one child in the whole allotted geometry with the slot's padding and alignment; a collapsed child is left out. */
SLATECORE_API void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const TSharedRef<SWidget>& Child,
	const FMargin& SlotPadding, EHorizontalAlignment HAlign, EVerticalAlignment VAlign);

/** The desired size of a child in a slot: its own plus the padding, or zero when it is collapsed. */
SLATECORE_API FVector2D GetSlotDesiredSize(const SWidget& Child, const FMargin& SlotPadding);
