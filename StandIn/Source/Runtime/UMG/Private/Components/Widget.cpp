/*
 * Builds a widget's Slate counterpart on demand and caches it only weakly, so the caller must hold
 * the result.
 */
#include "Components/Widget.h"

#include "Widgets/SNullWidget.h"

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (TSharedPtr<SWidget> Existing = MyWidget.Pin())
	{
		return Existing.ToSharedRef();
	}
	TSharedRef<SWidget> Built = RebuildWidget();
	MyWidget = Built;
	return Built;
}

void UWidget::ReleaseSlateResources(bool bReleaseChildren)
{
	MyWidget.Reset();
}

TSharedRef<SWidget> UWidget::RebuildWidget()
{
	return SNullWidget::NullWidget;
}
