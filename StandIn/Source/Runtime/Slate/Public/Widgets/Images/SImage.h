// SImage: draws one brush.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

// Draws one brush, tinted by a colour, as a leaf widget without children. Brush, colour and size
// override are attributes, so each can be a fixed value or a binding evaluated when it is read.
// The setters replace them and invalidate the widget, asking for a new layout where the size may
// change and for a repaint where only the colour does.
class SLATE_API SImage : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SImage)
		: _Image(nullptr)
		, _ColorAndOpacity(FLinearColor::White)
		, _FlipForRightToLeftFlowDirection(false)
		{
		}
		SLATE_ATTRIBUTE(const FSlateBrush*, Image)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(TOptional<FVector2D>, DesiredSizeOverride)
		SLATE_ARGUMENT(bool, FlipForRightToLeftFlowDirection)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs);

	/** The brush drawn now; null draws nothing. */
	const FSlateBrush* GetImage() const { return Image.Get(); }
	// Layout rather than paint, because without an override the desired size follows the brush's
	// image size.
	void SetImage(TAttribute<const FSlateBrush*> InImage) { Image = MoveTemp(InImage); Invalidate(EInvalidateWidgetReason::Layout); }
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(); }
	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; Invalidate(EInvalidateWidgetReason::Paint); }
	// Wraps the colour in a constant attribute, which replaces an earlier binding, and leaves the
	// invalidation to the overload above.
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { SetColorAndOpacity(TAttribute<FSlateColor>(FSlateColor(InColorAndOpacity))); }
	void SetDesiredSizeOverride(TAttribute<TOptional<FVector2D>> InDesiredSizeOverride) { DesiredSizeOverride = MoveTemp(InDesiredSizeOverride); Invalidate(EInvalidateWidgetReason::Layout); }

	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
	/** DesiredSizeOverride when set, otherwise the brush's image size (nothing without a brush). */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	// The brush is not owned, whether set directly or returned by a binding, so it must stay alive
	// while the widget can read it.
	TAttribute<const FSlateBrush*> Image;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<TOptional<FVector2D>> DesiredSizeOverride;
	FPointerEventHandler OnMouseButtonDownHandler;
};
