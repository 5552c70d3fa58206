// STextBlock: a piece of text (fixed or bound), with font, colour and wrapping.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text()
		, _TextStyle(&FTextBlockStyle::GetDefault())
		, _Font()
		, _ColorAndOpacity()
		, _ShadowOffset()
		, _ShadowColorAndOpacity()
		, _HighlightText()
		, _WrapTextAt(0.0f)
		, _AutoWrapText(false)
		, _Margin()
		, _LineHeightPercentage(1.0f)
		, _Justification(ETextJustify::Left)
		, _MinDesiredWidth(0.0f)
		{
		}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_STYLE_ARGUMENT(FTextBlockStyle, TextStyle)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FVector2D, ShadowOffset)
		SLATE_ATTRIBUTE(FLinearColor, ShadowColorAndOpacity)
		SLATE_ATTRIBUTE(FText, HighlightText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(float, LineHeightPercentage)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(float, MinDesiredWidth)
	SLATE_END_ARGS()

	STextBlock();
	~STextBlock() override;

	void Construct(const FArguments& InArgs);

	/** The text shown now (a bound text is read again). */
	const FText& GetText() const { return BoundText.Get(); }
	void SetText(TAttribute<FText> InText);

	/** The font: the Font argument when given, otherwise the text style's. */
	FSlateFontInfo GetFont() const;
	void SetFont(TAttribute<FSlateFontInfo> InFont);
	/** The colour: ColorAndOpacity when given, otherwise the text style's. */
	FSlateColor GetColorAndOpacity() const;
	void SetColorAndOpacity(TAttribute<FSlateColor> InColorAndOpacity);
	void SetTextStyle(const FTextBlockStyle* InTextStyle);
	const FTextBlockStyle& GetTextStyle() const { return TextStyle; }

	bool GetAutoWrapText() const { return AutoWrapText.Get(); }
	void SetAutoWrapText(TAttribute<bool> InAutoWrapText) { AutoWrapText = MoveTemp(InAutoWrapText); Invalidate(EInvalidateWidgetReason::Layout); }
	float GetWrapTextAt() const { return WrapTextAt.Get(); }
	void SetWrapTextAt(TAttribute<float> InWrapTextAt) { WrapTextAt = MoveTemp(InWrapTextAt); Invalidate(EInvalidateWidgetReason::Layout); }
	FMargin GetMargin() const { return Margin.Get(); }
	void SetMargin(TAttribute<FMargin> InMargin) { Margin = MoveTemp(InMargin); Invalidate(EInvalidateWidgetReason::Layout); }
	ETextJustify::Type GetJustification() const { return Justification.Get(); }
	void SetJustification(TAttribute<ETextJustify::Type> InJustification) { Justification = MoveTemp(InJustification); Invalidate(EInvalidateWidgetReason::Layout); }
	float GetMinDesiredWidth() const { return MinDesiredWidth.Get(); }
	void SetMinDesiredWidth(TAttribute<float> InMinDesiredWidth) { MinDesiredWidth = MoveTemp(InMinDesiredWidth); Invalidate(EInvalidateWidgetReason::Layout); }
	FText GetHighlightText() const { return HighlightText.Get(); }
	void SetHighlightText(TAttribute<FText> InText) { HighlightText = MoveTemp(InText); }

protected:
	/** The text's size in its font (see Fonts/FontMeasure.h), wrapped at WrapTextAt, plus the margin; at least MinDesiredWidth wide. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	/** The width lines are broken at: WrapTextAt, or with AutoWrapText the width the block was last painted at; zero for none. */
	float GetWrapWidth() const;
	TArray<FString> GetLines() const;

	TAttribute<FText> BoundText;
	FTextBlockStyle TextStyle;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<FVector2D> ShadowOffset;
	TAttribute<FLinearColor> ShadowColorAndOpacity;
	TAttribute<FText> HighlightText;
	TAttribute<float> WrapTextAt;
	TAttribute<bool> AutoWrapText;
	TAttribute<FMargin> Margin;
	TAttribute<float> LineHeightPercentage;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<float> MinDesiredWidth;
};
