/*
 * Sizes, arranges and paints a widget that has a single child, held in ChildSlot. Measuring and
 * arranging read the same slot padding, so the room asked for matches the room later taken off.
 * Painting goes on to the shared child painting in SWidget.
 */
#include "Widgets/SCompoundWidget.h"

#include "Layout/LayoutUtils.h"
#include "Styling/WidgetStyle.h"

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
{
}

FVector2D SCompoundWidget::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	return GetSlotDesiredSize(ChildSlot.GetWidget().Get(), ChildSlot.GetPadding());
}

void SCompoundWidget::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot.GetWidget(), ChildSlot.GetPadding(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment());
}

int32 SCompoundWidget::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	// The incoming style is const and belongs to the caller, so the tint and foreground go into a
	// copy that only this widget's child sees.
	FWidgetStyle CompoundedWidgetStyle(InWidgetStyle);
	CompoundedWidgetStyle.BlendColorAndOpacityTint(ColorAndOpacity.Get()).SetForegroundColor(GetForegroundColor());
	return PaintArrangedChildren(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, CompoundedWidgetStyle, bParentEnabled);
}
