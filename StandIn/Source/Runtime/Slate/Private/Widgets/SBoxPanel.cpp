#include "Widgets/SBoxPanel.h"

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
	AddSlotsFromArguments(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots));
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	AddSlotsFromArguments(const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots));
}
