// SUniformGridPanel: children in a grid of equal cells, each slot naming its column and row.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

class SLATE_API SUniformGridPanel : public SPanel
{
public:
	class SLATE_API FSlot : public TSlotBase<FSlot>
	{
	public:
		FSlot(int32 InColumn, int32 InRow) : Column(InColumn), Row(InRow) {}

		SLATE_SLOT_BEGIN_ARGS(FSlot, TSlotBase<FSlot>::FSlotArguments)
			WidgetArgsType& HAlign(EHorizontalAlignment InAlignment) { GetTypedSlot()->HAlignment = InAlignment; return Me(); }
			WidgetArgsType& VAlign(EVerticalAlignment InAlignment) { GetTypedSlot()->VAlignment = InAlignment; return Me(); }
		SLATE_SLOT_END_ARGS()

		int32 GetColumn() const { return Column; }
		int32 GetRow() const { return Row; }
		void SetColumn(int32 InColumn) { Column = InColumn; Invalidate(EInvalidateWidgetReason::Layout); }
		void SetRow(int32 InRow) { Row = InRow; Invalidate(EInvalidateWidgetReason::Layout); }
		EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
		EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

	private:
		int32 Column;
		int32 Row;
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
	};

	static FSlot::FSlotArguments Slot(int32 Column, int32 Row) { return FSlot::FSlotArguments(MakeUnique<FSlot>(Column, Row)); }

	SLATE_BEGIN_ARGS(SUniformGridPanel)
		: _SlotPadding(FMargin(0.0f))
		, _MinDesiredSlotWidth(0.0f)
		, _MinDesiredSlotHeight(0.0f)
		{
		}
		SLATE_SLOT_ARGUMENT(SUniformGridPanel::FSlot, Slots)
		SLATE_ATTRIBUTE(FMargin, SlotPadding)
		SLATE_ATTRIBUTE(float, MinDesiredSlotWidth)
		SLATE_ATTRIBUTE(float, MinDesiredSlotHeight)
	SLATE_END_ARGS()

	SUniformGridPanel();

	void Construct(const FArguments& InArgs);

	FChildren* GetChildren() override { return &Children; }

	/** Adds a slot while the panel is live. */
	FSlot& AddSlot(int32 Column, int32 Row);
	bool RemoveSlot(const TSharedRef<SWidget>& SlotWidget);
	void ClearChildren();

	int32 NumSlots() const { return Children.Num(); }
	const FSlot& GetSlot(int32 Index) const { return Children[Index]; }
	FMargin GetSlotPadding() const { return SlotPadding.Get(); }
	void SetSlotPadding(TAttribute<FMargin> InSlotPadding) { SlotPadding = MoveTemp(InSlotPadding); Invalidate(EInvalidateWidgetReason::Layout); }
	float GetMinDesiredSlotWidth() const { return MinDesiredSlotWidth.Get(); }
	float GetMinDesiredSlotHeight() const { return MinDesiredSlotHeight.Get(); }

	/** The number of columns and rows the slots span. */
	int32 GetNumColumns() const;
	int32 GetNumRows() const;

protected:
	/** Every cell is as large as the largest child with the slot padding (at least the minimum slot size); the grid has as many as the slots span. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/** The allotted space is split into equal cells; each child is aligned in its cell after the slot padding. */
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;

private:
	/** The columns and rows spanned by the children that are not collapsed. */
	FIntPoint GetVisibleGridSize() const;

	TPanelChildren<FSlot> Children;
	TAttribute<FMargin> SlotPadding;
	TAttribute<float> MinDesiredSlotWidth;
	TAttribute<float> MinDesiredSlotHeight;
};
