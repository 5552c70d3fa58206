/*
 * Collects arranged widgets, keeping only those whose visibility passes the list's filter.
 */
#include "Layout/ArrangedChildren.h"

#include "Widgets/SWidget.h"

FString FArrangedWidget::ToString() const
{
	return FString::Printf(TEXT("%s @ %s"), *Widget->ToString(), *Geometry.ToString());
}

bool FArrangedChildren::Accepts(EVisibility InVisibility) const
{
	if (VisibilityFilter == EVisibility::All)
	{
		return true;
	}
	// A visible filter goes by IsVisible, not equality, so HitTestInvisible passes too. Other
	// filters, such as Hidden, need an exact match.
	if (VisibilityFilter.IsVisible())
	{
		return InVisibility.IsVisible();
	}
	return VisibilityFilter == InVisibility;
}

void FArrangedChildren::AddWidget(EVisibility VisibilityOverride, const FArrangedWidget& InWidgetGeometry)
{
	if (Accepts(VisibilityOverride))
	{
		Array.Add(InWidgetGeometry);
	}
}

void FArrangedChildren::AddWidget(const FArrangedWidget& InWidgetGeometry)
{
	AddWidget(InWidgetGeometry.Widget->GetVisibility(), InWidgetGeometry);
}
