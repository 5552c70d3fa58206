/*
 * Wraps one child and lets the caller override or limit the size it asks for. Those settings act
 * on the desired size alone; arranging works from the space the parent allots, the padding and the
 * alignment.
 */
#include "Widgets/Layout/SBox.h"

#include "Layout/LayoutUtils.h"

namespace
{
	// An override wins outright and skips both limits. Otherwise the minimum is applied before the
	// maximum, so the maximum wins a conflict: extent 50 with minimum 200 and maximum 120 gives
	// 120.
	float ComputeDesiredExtent(float ChildExtent, const FOptionalSize& Override, const FOptionalSize& Min, const FOptionalSize& Max)
	{
		if (Override.IsSet())
		{
			return Override.Get();
		}
		float Extent = ChildExtent;
		if (Min.IsSet())
		{
			Extent = FMath::Max(Min.Get(), Extent);
		}
		if (Max.IsSet())
		{
			Extent = FMath::Min(Max.Get(), Extent);
		}
		return Extent;
	}
}

SBox::SBox()
	: ChildSlot(this)
{
}

void SBox::Construct(const FArguments& InArgs)
{
	HorizontalAlignment = InArgs._HAlign;
	VerticalAlignment = InArgs._VAlign;
	Padding = InArgs._Padding;
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
	MinAspectRatio = InArgs._MinAspectRatio;
	MaxAspectRatio = InArgs._MaxAspectRatio;
	ChildSlot[InArgs._Content.Widget];
}

void SBox::SetContent(const TSharedRef<SWidget>& InContent)
{
	ChildSlot[InContent];
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

FVector2D SBox::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const TSharedRef<SWidget>& Child = ChildSlot.GetWidget();
	// A collapsed child takes the padding and even the overrides with it.
	if (Child->GetVisibility() == EVisibility::Collapsed)
	{
		return FVector2D(0.0, 0.0);
	}
	// Padding goes in before the limits, so these apply to the whole box: a width override of 100
	// with 10 of padding on each side leaves 80 for the child.
	const FVector2D ChildSize = Child->GetDesiredSize() + Padding.Get().GetDesiredSize();
	return FVector2D(
		ComputeDesiredExtent(float(ChildSize.X), WidthOverride.Get(), MinDesiredWidth.Get(), MaxDesiredWidth.Get()),
		ComputeDesiredExtent(float(ChildSize.Y), HeightOverride.Get(), MinDesiredHeight.Get(), MaxDesiredHeight.Get()));
}

void SBox::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	ArrangeSingleChild(AllottedGeometry, ArrangedChildren, ChildSlot.GetWidget(), Padding.Get(), HorizontalAlignment, VerticalAlignment);
}
