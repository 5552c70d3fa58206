#include "Widgets/Layout/SUniformGridPanel.h"

SUniformGridPanel::SUniformGridPanel()
	: Children(this)
{
}

void SUniformGridPanel::Construct(const FArguments& InArgs)
{
	SlotPadding = InArgs._SlotPadding;
	MinDesiredSlotWidth = InArgs._MinDesiredSlotWidth;
	MinDesiredSlotHeight = InArgs._MinDesiredSlotHeight;
	TArray<FSlot::FSlotArguments>& Slots = const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots);
	for (FSlot::FSlotArguments& SlotArguments : Slots)
	{
		Children.AddSlot(MoveTemp(SlotArguments));
	}
	Slots.Reset();
}

SUniformGridPanel::FSlot& SUniformGridPanel::AddSlot(int32 Column, int32 Row)
{
	const int32 Index = Children.AddSlot(Slot(Column, Row));
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Children[Index];
}

bool SUniformGridPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const bool bRemoved = Children.Remove(SlotWidget) != INDEX_NONE;
	if (bRemoved)
	{
		Invalidate(EInvalidateWidgetReason::ChildOrder);
	}
	return bRemoved;
}

void SUniformGridPanel::ClearChildren()
{
	Children.Empty();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

int32 SUniformGridPanel::GetNumColumns() const
{
	int32 Columns = 0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		Columns = FMath::Max(Columns, Children[Index].GetColumn() + 1);
	}
	return Columns;
}

int32 SUniformGridPanel::GetNumRows() const
{
	int32 Rows = 0;
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		Rows = FMath::Max(Rows, Children[Index].GetRow() + 1);
	}
	return Rows;
}
