/*
 * Stacks children in a row or a column with one implementation, in which Along and Across pick the
 * axis from the orientation. The desired size is a sum along the box and a maximum across it.
 * Arranging takes two passes: the first totals the fixed sizes and the stretch values, and the
 * second hands out positions, sharing by stretch value whatever the fixed sizes leave. Both passes
 * must skip the same collapsed children, or the shares would not match the totals.
 */
#include "Widgets/SBoxPanel.h"

#include "Layout/ArrangedChildren.h"
#include "Layout/LayoutUtils.h"

namespace
{
	float Along(const FVector2D& Vector, EOrientation Orientation)
	{
		return float(Orientation == Orient_Horizontal ? Vector.X : Vector.Y);
	}

	float Across(const FVector2D& Vector, EOrientation Orientation)
	{
		return float(Orientation == Orient_Horizontal ? Vector.Y : Vector.X);
	}

	/** A child's size along the box before the free space is shared: its desired size, capped by the slot's maximum. */
	float GetCappedDesiredSize(const SBoxPanel::FSlot& Slot, EOrientation Orientation)
	{
		const float Desired = Along(Slot.GetWidget()->GetDesiredSize(), Orientation);
		const float MaxSize = Slot.GetMaxSize();
		// A maximum of zero or less means no limit.
		return MaxSize > 0.0f ? FMath::Min(MaxSize, Desired) : Desired;
	}
}

SBoxPanel::SBoxPanel(EOrientation InOrientation)
	: Children(this)
	, Orientation(InOrientation)
{
}

int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const int32 Index = Children.Remove(SlotWidget);
	if (Index != INDEX_NONE)
	{
		Invalidate(EInvalidateWidgetReason::ChildOrder);
	}
	// INDEX_NONE tells the caller that the widget was not in this box; nothing is invalidated
	// then.
	return Index;
}

void SBoxPanel::ClearChildren()
{
	if (Children.Num() > 0)
	{
		Children.Empty();
		Invalidate(EInvalidateWidgetReason::ChildOrder);
	}
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	// The cast is needed because AddSlotsFromArguments takes a mutable array, while the arguments
	// arrive const.
	AddSlotsFromArguments(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots));
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	AddSlotsFromArguments(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots));
}

FVector2D SBoxPanel::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	float SizeAlong = 0.0f;
	float SizeAcross = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		const FVector2D PaddingSize = Slot.GetPadding().GetDesiredSize();
		// Stretch slots count with their desired size too, as there is no free space to share yet.
		// Padding is added after the cap, so a maximum limits the child and not its margins.
		SizeAlong += GetCappedDesiredSize(Slot, Orientation) + Along(PaddingSize, Orientation);
		// The slot's maximum is not applied here, because it limits only the size along the box.
		SizeAcross = FMath::Max(SizeAcross, Across(Slot.GetWidget()->GetDesiredSize(), Orientation) + Across(PaddingSize, Orientation));
	}
	return Orientation == Orient_Horizontal ? FVector2D(SizeAlong, SizeAcross) : FVector2D(SizeAcross, SizeAlong);
}

void SBoxPanel::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const FVector2D AllottedSize = AllottedGeometry.GetLocalSize();
	float StretchTotal = 0.0f;
	float FixedTotal = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		if (Slot.GetWidget()->GetVisibility() == EVisibility::Collapsed)
		{
			continue;
		}
		// Padding is fixed for stretch slots as well, so only what remains after it is shared out.
		FixedTotal += Along(Slot.GetPadding().GetDesiredSize(), Orientation);
		if (Slot.GetSizeRule() == ESizeRule::SizeRule_Auto)
		{
			FixedTotal += GetCappedDesiredSize(Slot, Orientation);
		}
		else
		{
			StretchTotal += Slot.GetSizeValue();
		}
	}
	// Without the clamp, a box that is too small would give its stretch slots negative sizes. Auto
	// slots keep their size and may run past the end.
	const float FreeSpace = FMath::Max(0.0f, Along(AllottedSize, Orientation) - FixedTotal);

	float PositionSoFar = 0.0f;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		const FSlot& Slot = Children[Index];
		const EVisibility ChildVisibility = Slot.GetWidget()->GetVisibility();
		if (ChildVisibility == EVisibility::Collapsed)
		{
			continue;
		}
		// With 400 allotted, no padding, an auto child of 100 and stretch values 1 and 2, the free
		// 300 is split into 100 and 200. The check on the total avoids dividing by zero when the
		// stretch values add up to nothing.
		float ChildSize = Slot.GetSizeRule() == ESizeRule::SizeRule_Auto
			? GetCappedDesiredSize(Slot, Orientation)
			: (StretchTotal > 0.0f ? FreeSpace * Slot.GetSizeValue() / StretchTotal : 0.0f);
		if (Slot.GetMaxSize() > 0.0f)
		{
			// What the cap cuts off is not passed on to other slots: capping the 200 above at 150
			// leaves 50 unused at the end.
			ChildSize = FMath::Min(Slot.GetMaxSize(), ChildSize);
		}
		const FMargin SlotPadding = Slot.GetPadding();
		const FVector2D Desired = Slot.GetWidget()->GetDesiredSize();
		if (Orientation == Orient_Horizontal)
		{
			// AlignChild takes the padding off the extent it is given, so the padding is added
			// here for the child to end up with ChildSize.
			const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(ChildSize + SlotPadding.Left + SlotPadding.Right, float(Desired.X), SlotPadding, Slot.GetHorizontalAlignment());
			const AlignmentArrangeResult Y = AlignChild<Orient_Vertical>(float(AllottedSize.Y), float(Desired.Y), SlotPadding, Slot.GetVerticalAlignment());
			ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Slot.GetWidget(), FVector2D(PositionSoFar + X.Offset, Y.Offset), FVector2D(X.Size, Y.Size)));
			// Advances by the slot's share, not by the arranged size, so a child aligned smaller
			// than its share does not pull the next one closer.
			PositionSoFar += ChildSize + SlotPadding.Left + SlotPadding.Right;
		}
		else
		{
			const AlignmentArrangeResult X = AlignChild<Orient_Horizontal>(float(AllottedSize.X), float(Desired.X), SlotPadding, Slot.GetHorizontalAlignment());
			const AlignmentArrangeResult Y = AlignChild<Orient_Vertical>(ChildSize + SlotPadding.Top + SlotPadding.Bottom, float(Desired.Y), SlotPadding, Slot.GetVerticalAlignment());
			ArrangedChildren.AddWidget(ChildVisibility, AllottedGeometry.MakeChild(Slot.GetWidget(), FVector2D(X.Offset, PositionSoFar + Y.Offset), FVector2D(X.Size, Y.Size)));
			PositionSoFar += ChildSize + SlotPadding.Top + SlotPadding.Bottom;
		}
	}
}
