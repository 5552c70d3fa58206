/*
 * Draws a brush behind a single child and passes mouse button events to optional handlers.
 * Construct copies the arguments into members that sizing and painting read again on each call, so
 * bound attributes take effect without another Construct. Painting puts the box down first and
 * then leaves the child to SCompoundWidget.
 */
#include "Widgets/Layout/SBorder.h"

#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Styling/WidgetStyle.h"
#include "Styling/ISlateStyle.h"

SBorder::SBorder() = default;

void SBorder::Construct(const FArguments& InArgs)
{
	// The null check runs once, at construction. A bound brush that turns null later is not
	// replaced; OnPaint then draws no box but still paints the child.
	BorderImage = InArgs._BorderImage.IsSet() && InArgs._BorderImage.Get() != nullptr
		? InArgs._BorderImage
		: TAttribute<const FSlateBrush*>(FCoreStyle::Get().GetBrush(TEXT("Border")));
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	DesiredSizeScale = InArgs._DesiredSizeScale;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	ForegroundColor = InArgs._ForegroundColor;
	MouseButtonDownHandler = InArgs._OnMouseButtonDown;
	MouseButtonUpHandler = InArgs._OnMouseButtonUp;
	bShowDisabledEffect = InArgs._ShowEffectWhenDisabled;

	ChildSlot
		.HAlign(InArgs._HAlign)
		.VAlign(InArgs._VAlign)
		.Padding(InArgs._Padding)
	[
		InArgs._Content.Widget
	];
}

void SBorder::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot[InContent];
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

FReply SBorder::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// Unhandled when nothing is bound, so the event can go on to the parent widgets.
	return MouseButtonDownHandler.IsBound() ? MouseButtonDownHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FReply SBorder::OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	return MouseButtonUpHandler.IsBound() ? MouseButtonUpHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FVector2D SBorder::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// Scales the base class's whole result: 100 x 40 with a scale of (1, 0.5) asks for 100 x 20.
	return SCompoundWidget::ComputeDesiredSize(LayoutScaleMultiplier) * DesiredSizeScale.Get();
}

int32 SBorder::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	if (const FSlateBrush* Brush = BorderImage.Get())
	{
		const FLinearColor Foreground = InWidgetStyle.GetForegroundColor();
		// The colours multiply per channel, so a zero alpha in one of them hides the box.
		// Foreground is passed in to resolve colours that are set to follow it.
		const FLinearColor Tint = Brush->GetTint(Foreground) * BorderBackgroundColor.Get().GetColor(Foreground) * InWidgetStyle.GetColorAndOpacityTint();
		const bool bShowDisabled = bShowDisabledEffect && !bParentEnabled;
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush,
			bShowDisabled ? ESlateDrawEffect::DisabledEffect : ESlateDrawEffect::None, Tint);
	}
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, InWidgetStyle, bParentEnabled);
}
