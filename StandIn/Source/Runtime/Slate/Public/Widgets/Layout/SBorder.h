// SBorder: one child drawn over a brush (the border image), with padding and alignment.
#pragma once

#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

// Frames a single child with a brush. The brush, its tint and two mouse handlers are kept here,
// while content, padding and alignment live in the ChildSlot inherited from SCompoundWidget.
// Construct takes the declarative arguments, and the setters can change look or layout afterwards.
// Brush, tint and padding are attributes, so a bound one is evaluated again when it is read.
// Setters that affect only the drawing invalidate Paint; those that move or resize the child
// invalidate Layout.
class SLATE_API SBorder : public SCompoundWidget
{
public:
	// The default padding of 2 applies on all four sides, so a border allotted 100 by 50 leaves 96
	// by 46 for a filling child.
	SLATE_BEGIN_ARGS(SBorder)
		: _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(2.0f))
		, _BorderImage(nullptr)
		, _ContentScale(FVector2D(1.0, 1.0))
		, _DesiredSizeScale(FVector2D(1.0, 1.0))
		, _ColorAndOpacity(FLinearColor(1, 1, 1, 1))
		, _BorderBackgroundColor(FLinearColor::White)
		, _ForegroundColor(FSlateColor::UseForeground())
		, _ShowEffectWhenDisabled(true)
		{
		}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonDown)
		SLATE_EVENT(FPointerEventHandler, OnMouseButtonUp)
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FVector2D, DesiredSizeScale)
		SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ARGUMENT(bool, ShowEffectWhenDisabled)
	SLATE_END_ARGS()

	SBorder();

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent);
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	// The slot receives the shared null widget instead of being left without one, so GetContent
	// still has a valid reference to return.
	void ClearContent() { SetContent(SNullWidget::NullWidget); }

	void SetBorderImage(TAttribute<const FSlateBrush*> InBorderImage) { BorderImage = MoveTemp(InBorderImage); Invalidate(EInvalidateWidgetReason::Paint); }
	const FSlateBrush* GetBorderImage() const { return BorderImage.Get(); }
	void SetBorderBackgroundColor(TAttribute<FSlateColor> InColor) { BorderBackgroundColor = MoveTemp(InColor); Invalidate(EInvalidateWidgetReason::Paint); }
	FSlateColor GetBorderBackgroundColor() const { return BorderBackgroundColor.Get(); }
	void SetPadding(TAttribute<FMargin> InPadding) { ChildSlot.Padding(InPadding); Invalidate(EInvalidateWidgetReason::Layout); }
	FMargin GetPadding() const { return ChildSlot.GetPadding(); }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.HAlign(HAlign); Invalidate(EInvalidateWidgetReason::Layout); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.VAlign(VAlign); Invalidate(EInvalidateWidgetReason::Layout); }

	FReply OnMouseButtonDown(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;
	FReply OnMouseButtonUp(const FGeometry& MyGeometry, const FPointerEvent& MouseEvent) override;

protected:
	/** The content's desired size and padding, scaled by DesiredSizeScale. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/** The border image tinted with the background colour, then the content. */
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	TAttribute<const FSlateBrush*> BorderImage;
	TAttribute<FSlateColor> BorderBackgroundColor;
	// Acts on content and padding together: content of 100 by 20 with padding 2 makes 104 by 24,
	// and a scale of (0.5, 1) turns that into 52 by 24.
	TAttribute<FVector2D> DesiredSizeScale;
	// Named apart from the OnMouseButtonDown override, because a class cannot have a data member
	// and a method of the same name.
	FPointerEventHandler MouseButtonDownHandler;
	FPointerEventHandler MouseButtonUpHandler;
	bool bShowDisabledEffect = true;
};
