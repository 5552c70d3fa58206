/*
 * Places one child inside a padded slot and works out the size such a slot wants. Both treat a
 * collapsed child as taking no room, padding included.
 */
#include "Layout/LayoutUtils.h"

#include "Widgets/SWidget.h"

void ArrangeSingleChild(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren, const TSharedRef<SWidget>& Child,
	const FMargin& SlotPadding, EHorizontalAlignment HAlign, EVerticalAlignment VAlign)
{
	const EVisibility ChildVisibility = Child->GetVisibility();
	// Collapsed is tested separately because a filter of All would accept it.
	if (ChildVisibility == EVisibility::Collapsed || !ArrangedChildren.Accepts(ChildVisibility))
	{
		return;
	}
	const FVector2D Desired = Child->GetDesiredSize();
	const FVector2D Allotted = AllottedGeometry.GetLocalSize();
	const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(float(Allotted.X), float(Desired.X), SlotPadding, HAlign);
	const AlignmentArrangeResult Y = AlignChild<Orient_Vertical>(float(Allotted.Y), float(Desired.Y), SlotPadding, VAlign);
	ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Child, FVector2D(X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)));
}

FVector2D GetSlotDesiredSize(const SWidget& Child, const FMargin& SlotPadding)
{
	if (Child.GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D(0.0, 0.0);
	}
	// A child of 100 by 20 with a padding of 5 on each side wants 110 by 30.
	return Child.GetDesiredSize() + SlotPadding.GetDesiredSize();
}
