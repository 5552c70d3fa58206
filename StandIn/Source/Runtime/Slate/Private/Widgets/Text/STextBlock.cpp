#include "Widgets/Text/STextBlock.h"

#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"

STextBlock::STextBlock() = default;

STextBlock::~STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	const FTextBlockStyle* Style = InArgs._TextStyle ? InArgs._TextStyle : &FTextBlockStyle::GetDefault();
	TextStyle = *Style;
	if (!TextStyle.Font.HasValidFont())
	{
		TextStyle.Font = FCoreStyle::GetDefaultFont();
	}
	BoundText = InArgs._Text;
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	ShadowOffset = InArgs._ShadowOffset;
	ShadowColorAndOpacity = InArgs._ShadowColorAndOpacity;
	HighlightText = InArgs._HighlightText;
	WrapTextAt = InArgs._WrapTextAt;
	AutoWrapText = InArgs._AutoWrapText;
	Margin = InArgs._Margin;
	LineHeightPercentage = InArgs._LineHeightPercentage;
	Justification = InArgs._Justification;
	MinDesiredWidth = InArgs._MinDesiredWidth;
}

void STextBlock::SetText(TAttribute<FText> InText)
{
	BoundText = MoveTemp(InText);
	Invalidate(EInvalidateWidgetReason::Layout);
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Font.IsSet() ? Font.Get() : TextStyle.Font;
}

void STextBlock::SetFont(TAttribute<FSlateFontInfo> InFont)
{
	Font = MoveTemp(InFont);
	Invalidate(EInvalidateWidgetReason::Layout);
}

FSlateColor STextBlock::GetColorAndOpacity() const
{
	return ColorAndOpacity.IsSet() ? ColorAndOpacity.Get() : TextStyle.ColorAndOpacity;
}

void STextBlock::SetColorAndOpacity(TAttribute<FSlateColor> InColorAndOpacity)
{
	ColorAndOpacity = MoveTemp(InColorAndOpacity);
	Invalidate(EInvalidateWidgetReason::Paint);
}

void STextBlock::SetTextStyle(const FTextBlockStyle* InTextStyle)
{
	TextStyle = InTextStyle ? *InTextStyle : FTextBlockStyle::GetDefault();
	Invalidate(EInvalidateWidgetReason::Layout);
}
