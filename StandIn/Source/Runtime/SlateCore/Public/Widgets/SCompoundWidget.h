// A widget made of one child slot (ChildSlot) that holds the widget's own content tree.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "Types/SlateEnums.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SCompoundWidget : public SWidget
{
public:
	FChildren* GetChildren() override { return &ChildSlot; }

	FSlateColor GetForegroundColor() const { return ForegroundColor.Get(); }
	void SetForegroundColor(TAttribute<FSlateColor> InForegroundColor) { ForegroundColor = MoveTemp(InForegroundColor); }
	FLinearColor GetColorAndOpacity() const { return ColorAndOpacity.Get(); }
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

protected:
	SCompoundWidget();

	/** The child's desired size plus the slot's padding. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/** The child in the whole geometry, with the slot's padding and alignment. */
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	/** Paints the child with this widget's colour tint and foreground colour. */
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

	/** The one slot of a compound widget, with its alignment and padding. */
	struct SLATECORE_API FCompoundWidgetOneChildSlot : public FSingleWidgetChildrenWithSlot
	{
		explicit FCompoundWidgetOneChildSlot(SWidget* InOwner) : FSingleWidgetChildrenWithSlot(InOwner) {}

		FCompoundWidgetOneChildSlot& operator[](const TSharedRef<SWidget>& InChildWidget) { AttachWidget(InChildWidget); return *this; }
		FCompoundWidgetOneChildSlot& HAlign(EHorizontalAlignment InAlignment) { HorizontalAlignment = InAlignment; return *this; }
		FCompoundWidgetOneChildSlot& VAlign(EVerticalAlignment InAlignment) { VerticalAlignment = InAlignment; return *this; }
		FCompoundWidgetOneChildSlot& Padding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; return *this; }
		FCompoundWidgetOneChildSlot& Padding(float Uniform) { SlotPadding = FMargin(Uniform); return *this; }
		FCompoundWidgetOneChildSlot& Padding(float Horizontal, float Vertical) { SlotPadding = FMargin(Horizontal, Vertical); return *this; }
		FCompoundWidgetOneChildSlot& Padding(float Left, float Top, float Right, float Bottom) { SlotPadding = FMargin(Left, Top, Right, Bottom); return *this; }

		EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
		EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }
		FMargin GetPadding() const { return SlotPadding.Get(); }

	private:
		EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
		EVerticalAlignment VerticalAlignment = VAlign_Fill;
		TAttribute<FMargin> SlotPadding = FMargin(0.0f);
	};

	FCompoundWidgetOneChildSlot ChildSlot;
	TAttribute<FLinearColor> ColorAndOpacity = FLinearColor::White;
	TAttribute<FSlateColor> ForegroundColor = FSlateColor::UseForeground();
};
