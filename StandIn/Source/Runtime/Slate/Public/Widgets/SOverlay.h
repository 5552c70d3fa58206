// SOverlay: children drawn on top of each other, the later above the earlier.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/LayoutUtils.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

// Stacks children in the same area, with slot order deciding which lies on top. Declared slots are
// moved in by Construct and later ones come from AddSlot; both end up in one child list that
// measuring and arranging walk from front to back. The children do not share out the space: the
// overlay asks for enough to hold the largest, and each child is then placed against the full
// allotted geometry.
class SLATE_API SOverlay : public SPanel
{
public:
	class SLATE_API FOverlaySlot : public TSlotBase<FOverlaySlot>
	{
	public:
		SLATE_SLOT_BEGIN_ARGS(FOverlaySlot, TSlotBase<FOverlaySlot>::FSlotArguments)
			WidgetArgsType& HAlign(EHorizontalAlignment InAlignment) { GetTypedSlot()->HAlignment = InAlignment; return Me(); }
			WidgetArgsType& VAlign(EVerticalAlignment InAlignment) { GetTypedSlot()->VAlignment = InAlignment; return Me(); }
			// Writes the slot directly without invalidating, as the slot is still held by its
			// arguments and not yet by a panel.
			WidgetArgsType& Padding(const FMargin& InPadding) { GetTypedSlot()->SlotPadding = InPadding; return Me(); }
		SLATE_SLOT_END_ARGS()

		EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
		EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }
		const FMargin& GetPadding() const { return SlotPadding; }

	private:
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
		FMargin SlotPadding;
	};

	static FOverlaySlot::FSlotArguments Slot() { return FOverlaySlot::FSlotArguments(MakeUnique<FOverlaySlot>()); }

	SLATE_BEGIN_ARGS(SOverlay)
		{
		}
		SLATE_SLOT_ARGUMENT(SOverlay::FOverlaySlot, Slots)
	SLATE_END_ARGS()

	SOverlay() : Children(this) {}

	void Construct(const FArguments& InArgs)
	{
		// Slot arguments own their slots and have to be moved out, but InArgs is const, hence the
		// cast. The caller's list is empty afterwards, so the same arguments cannot fill a second
		// overlay.
		TArray<FOverlaySlot::FSlotArguments>& Slots = const_cast<TArray<FOverlaySlot::FSlotArguments>&>(InArgs._Slots);
		for (FOverlaySlot::FSlotArguments& SlotArguments : Slots)
		{
			Children.AddSlot(MoveTemp(SlotArguments));
		}
		Slots.Reset();
	}

	FChildren* GetChildren() override { return &Children; }

	/** Adds a slot on top while the overlay is live. */
	FOverlaySlot& AddSlot()
	{
		const int32 Index = Children.AddSlot(Slot());
		Invalidate(EInvalidateWidgetReason::ChildOrder);
		return Children[Index];
	}
	// False means that no slot held this widget.
	bool RemoveSlot(const TSharedRef<SWidget>& Widget) { return Children.Remove(Widget) != INDEX_NONE; }
	void ClearChildren() { Children.Empty(); }
	int32 GetNumWidgets() const { return Children.Num(); }

protected:
	/** The largest child's desired size with its slot's padding. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override
	{
		FVector2D Largest(0.0, 0.0);
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			const FVector2D ChildSize = GetSlotDesiredSize(Children[Index].GetWidget().Get(), Children[Index].GetPadding());
			// Width and height are taken separately and may come from different children: 100 by
			// 20 and 40 by 60 give 100 by 60. With no children the result stays zero.
			Largest = FVector2D(FMath::Max(Largest.X, ChildSize.X), FMath::Max(Largest.Y, ChildSize.Y));
		}
		return Largest;
	}

	/** Every child in the whole overlay, each with its slot's padding and alignment. */
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override
	{
		for (int32 Index = 0; Index < Children.Num(); ++Index)
		{
			const FOverlaySlot& Slot = Children[Index];
			ArrangeSingleChild(AllottedGeometry, ArrangedChildren, Slot.GetWidget(), Slot.GetPadding(), Slot.GetHorizontalAlignment(), Slot.GetVerticalAlignment());
		}
	}

private:
	TPanelChildren<FOverlaySlot> Children;
};
