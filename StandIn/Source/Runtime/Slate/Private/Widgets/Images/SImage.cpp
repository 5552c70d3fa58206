/*
 * Draws a single brush, tinted, and reports its size for layout. Image, colour and size override
 * are attributes read at the time of use, so bound values can change between frames.
 */
#include "Widgets/Images/SImage.h"

#include "Rendering/DrawElements.h"
#include "Styling/WidgetStyle.h"

void SImage::Construct(const FArguments& InArgs)
{
	Image = InArgs._Image;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	DesiredSizeOverride = InArgs._DesiredSizeOverride;
	OnMouseButtonDownHandler = InArgs._OnMouseButtonDown;
}

FReply SImage::OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent)
{
	// Without a handler the click stays unhandled, so a parent widget can take it.
	return OnMouseButtonDownHandler.IsBound() ? OnMouseButtonDownHandler.Execute(MyGeometry, MouseEvent) : FReply::Unhandled();
}

FVector2D SImage::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	// A set override wins even when there is no brush; with neither, the size is zero.
	const TOptional<FVector2D> Override = DesiredSizeOverride.Get();
	if (Override.IsSet())
	{
		return Override.GetValue();
	}
	const FSlateBrush* Brush = Image.Get();
	return Brush ? Brush->GetImageSize() : FVector2D(0.0, 0.0);
}

int32 SImage::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	if (const FSlateBrush* Brush = Image.Get())
	{
		const FLinearColor Foreground = InWidgetStyle.GetForegroundColor();
		// The three colours multiply per channel: alphas of 0.5, 0.5 and 1 give 0.25.
		const FLinearColor Tint = Brush->GetTint(Foreground) * ColorAndOpacity.Get().GetColor(Foreground) * InWidgetStyle.GetColorAndOpacityTint();
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), Brush,
			bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect, Tint);
	}
	// One layer is enough, so the incoming one is returned, even if nothing was drawn.
	return LayerId;
}
