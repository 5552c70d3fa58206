/*
 * Ties a widget held in a slot to the widget that owns the slot's children. Changing the content
 * or the owner follows the same order: clear the old parent link, swap the value, then set the new
 * link. An empty slot holds the shared null widget, which is never given a parent here.
 */
#include "SlotBase.h"

#include "Layout/Children.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

FSlotBase::FSlotArguments::FSlotArguments(TUniquePtr<FSlotBase> InSlot)
	: Slot(MoveTemp(InSlot))
{
}

FSlotBase::FSlotArguments::~FSlotArguments() = default;

// The widget is attached only at this point, when the slot is handed over. Both members are empty
// afterwards, so a second call returns null.
TUniquePtr<FSlotBase> FSlotBase::FSlotArguments::StealSlotBase()
{
	if (Slot && Widget.IsValid())
	{
		Slot->AttachWidget(Widget.ToSharedRef());
	}
	Widget.Reset();
	return MoveTemp(Slot);
}

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::FSlotBase(const TSharedRef<SWidget>& InWidget)
	: Widget(InWidget)
{
}

FSlotBase::~FSlotBase()
{
	DetachParentFromContent();
}

void FSlotBase::SetOwner(const FChildren& InChildren)
{
	if (Owner != &InChildren)
	{
		// Must run while Owner still names the old owner, because the link is cleared through it.
		DetachParentFromContent();
		Owner = &InChildren;
		AfterContentOrOwnerAssigned();
	}
}

SWidget* FSlotBase::GetOwnerWidget() const
{
	return Owner ? &Owner->GetOwner() : nullptr;
}

void FSlotBase::AttachWidget(const TSharedRef<SWidget>& InWidget)
{
	if (&InWidget.Get() == &Widget.Get())
	{
		return;
	}
	DetachParentFromContent();
	Widget = InWidget;
	AfterContentOrOwnerAssigned();
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

// Returns null for a slot that is empty already, without invalidating the owner.
const TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	if (Widget == SNullWidget::NullWidget)
	{
		return nullptr;
	}
	DetachParentFromContent();
	// This reference keeps the widget alive once the slot lets go of it.
	const TSharedRef<SWidget> Detached = Widget;
	Widget = SNullWidget::NullWidget;
	Invalidate(EInvalidateWidgetReason::ChildOrder);
	return Detached;
}

void FSlotBase::Invalidate(EInvalidateWidgetReason InvalidateReason)
{
	if (SWidget* OwnerWidget = GetOwnerWidget())
	{
		OwnerWidget->Invalidate(InvalidateReason);
	}
}

void FSlotBase::DetachParentFromContent()
{
	if (SWidget* OwnerWidget = GetOwnerWidget())
	{
		if (Widget != SNullWidget::NullWidget)
		{
			Widget->ConditionallyDetatchParentWidget(OwnerWidget);
		}
	}
}

void FSlotBase::AfterContentOrOwnerAssigned()
{
	SWidget* OwnerWidget = GetOwnerWidget();
	// AsShared needs an existing shared instance, which an owner still under construction does not
	// have. The parent link is then left unset.
	if (OwnerWidget && Widget != SNullWidget::NullWidget && OwnerWidget->DoesSharedInstanceExist())
	{
		Widget->AssignParentWidget(OwnerWidget->AsShared());
	}
}
