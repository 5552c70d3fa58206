/*
 * Implements the child containers of widgets: one that is always empty, one with a single slot and
 * one with a plain list. The list also maintains parent links, setting them when a child is added
 * and releasing them when it is removed.
 */
#include "Layout/Children.h"

#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

FNoChildren FNoChildren::NoChildrenInstance;

FNoChildren::FNoChildren() = default;

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	checkf(false, TEXT("A widget without children was asked for child %d"), Index);
	// Still gives the caller a valid reference in builds where checkf is compiled out.
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	checkf(false, TEXT("A widget without children was asked for child %d"), Index);
	return SNullWidget::NullWidget;
}

FSingleWidgetChildrenWithSlot::FSingleWidgetChildrenWithSlot(SWidget* InOwner)
	: FChildren(InOwner)
{
	SetOwner(*this);
}

TSharedRef<SWidget> FSingleWidgetChildrenWithSlot::GetChildAt(int32 Index)
{
	check(Index == 0);
	return GetWidget();
}

TSharedRef<const SWidget> FSingleWidgetChildrenWithSlot::GetChildAt(int32 Index) const
{
	check(Index == 0);
	return GetWidget();
}

FChildren::FWidgetRef FSingleWidgetChildrenWithSlot::GetChildRefAt(int32 Index)
{
	check(Index == 0);
	return FWidgetRef(ReferenceConstruct, GetWidget().Get());
}

int32 FSlotlessChildren::Add(const TSharedRef<SWidget>& Child)
{
	const int32 Index = Widgets.Add(Child);
	// AsShared needs an owner that is already held by a shared pointer, which is not so inside its
	// constructor. The null widget is one shared instance, so it gets no parent.
	if (Owner->DoesSharedInstanceExist() && Child != SNullWidget::NullWidget)
	{
		Child->AssignParentWidget(Owner->AsShared());
	}
	return Index;
}

void FSlotlessChildren::Insert(const TSharedRef<SWidget>& Child, int32 Index)
{
	// Out-of-range positions are clamped: with three children, 10 appends and -1 inserts at the
	// front.
	Widgets.Insert(Child, FMath::Clamp(Index, 0, Widgets.Num()));
	if (Owner->DoesSharedInstanceExist() && Child != SNullWidget::NullWidget)
	{
		Child->AssignParentWidget(Owner->AsShared());
	}
}

int32 FSlotlessChildren::Remove(const TSharedRef<SWidget>& Child)
{
	const int32 Index = Widgets.IndexOfByKey(Child);
	if (Index != INDEX_NONE)
	{
		RemoveAt(Index);
	}
	return Index;
}

void FSlotlessChildren::RemoveAt(int32 Index)
{
	// This reference keeps the child alive after the array lets go of it, for the detach call
	// below.
	const TSharedRef<SWidget> Child = Widgets[Index];
	Widgets.RemoveAt(Index);
	Child->ConditionallyDetatchParentWidget(Owner);
}

void FSlotlessChildren::Empty()
{
	// Goes through RemoveAt so that each child is detached, and from the end so that nothing has
	// to shift.
	while (Widgets.Num() > 0)
	{
		RemoveAt(Widgets.Num() - 1);
	}
}
