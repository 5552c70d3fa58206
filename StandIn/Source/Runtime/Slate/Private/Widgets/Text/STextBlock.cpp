/*
 * Shows a text as one or more lines. Font and colour come from their own attributes when set, and
 * otherwise from a private copy of the style. Sizing and painting both obtain their lines from
 * GetLines, which breaks the text again on each call, so no stored lines can go stale. The setters
 * only replace a value and invalidate what depends on it.
 */
#include "Widgets/Text/STextBlock.h"

#include "Rendering/DrawElements.h"
#include "SlateTextLayout.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/WidgetStyle.h"

STextBlock::STextBlock() = default;

STextBlock::~STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	const FTextBlockStyle* Style = InArgs._TextStyle ? InArgs._TextStyle : &FTextBlockStyle::GetDefault();
	// Copied, so the caller's style object need not outlive this call, and later changes to it do
	// not show here.
	TextStyle = *Style;
	// Repairs only the copied style's font, which GetFont falls back to; a font attribute from the
	// caller is used as given.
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
	// Colour does not affect the measured size, so a repaint is enough, whereas text and font
	// changes can alter the line breaks and need a new layout.
	Invalidate(EInvalidateWidgetReason::Paint);
}

void STextBlock::SetTextStyle(const FTextBlockStyle* InTextStyle)
{
	// Font and colour attributes that are already set still win over the new style. Null goes back
	// to the default style.
	TextStyle = InTextStyle ? *InTextStyle : FTextBlockStyle::GetDefault();
	Invalidate(EInvalidateWidgetReason::Layout);
}

// A result of zero or less means no wrapping. When both kinds of wrapping apply, the narrower
// wins: WrapTextAt 300 with a painted width of 220 and side margins of 10 gives 200.
float STextBlock::GetWrapWidth() const
{
	const FMargin TextMargin = Margin.Get();
	float WrapWidth = WrapTextAt.Get();
	if (AutoWrapText.Get())
	{
		// This geometry comes from painting, so sizing, which runs earlier in a frame, wraps by
		// the width painted last. If the margins use up that width, WrapTextAt stands alone.
		const float Painted = float(GetPaintSpaceGeometry().GetLocalSize().X) - TextMargin.Left - TextMargin.Right;
		if (Painted > 0.0f)
		{
			WrapWidth = WrapWidth > 0.0f ? FMath::Min(WrapWidth, Painted) : Painted;
		}
	}
	return WrapWidth;
}

TArray<FString> STextBlock::GetLines() const
{
	return SlateTextLayout::BreakLines(GetText().ToString(), GetFont(), GetWrapWidth());
}

FVector2D STextBlock::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	const FVector2D TextSize = SlateTextLayout::MeasureLines(GetLines(), GetFont());
	const FMargin TextMargin = Margin.Get();
	// The minimum is compared after the margins are added: text 70 wide with side margins of 10
	// makes 90, so a minimum of 100 gives 100. The height has no minimum.
	return FVector2D(FMath::Max(double(MinDesiredWidth.Get()), TextSize.X + TextMargin.Left + TextMargin.Right), TextSize.Y + TextMargin.Top + TextMargin.Bottom);
}

int32 STextBlock::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const FSlateFontInfo TextFont = GetFont();
	const FMargin TextMargin = Margin.Get();
	const TSharedRef<FSlateFontMeasure> Measure = SlateTextLayout::GetFontMeasureService();
	const float LineHeight = Measure->GetLineHeight(TextFont);
	const FLinearColor Color = GetColorAndOpacity().GetColor(InWidgetStyle.GetForegroundColor()) * InWidgetStyle.GetColorAndOpacityTint();
	const ESlateDrawEffect Effect = bParentEnabled ? ESlateDrawEffect::None : ESlateDrawEffect::DisabledEffect;
	const float Width = float(AllottedGeometry.GetLocalSize().X);
	float Top = TextMargin.Top;
	for (const FString& Line : GetLines())
	{
		const float LineWidth = float(Measure->Measure(Line, TextFont).X);
		float Left = TextMargin.Left;
		switch (Justification.Get())
		{
		// With a width of 200, side margins of 10 and a line of 80, the spare 100 is halved and
		// Left becomes 60. A line too wide for the space sticks out equally on both sides of it.
		case ETextJustify::Center: Left = TextMargin.Left + (Width - TextMargin.Left - TextMargin.Right - LineWidth) * 0.5f; break;
		case ETextJustify::Right: case ETextJustify::InvariantRight: Left = Width - TextMargin.Right - LineWidth; break;
		default: break;
		}
		FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2D(LineWidth, LineHeight), FVector2D(Left, Top)), Line, TextFont, Effect, Color);
		// The same step that MeasureLines multiplies by the line count, so the drawn lines fill
		// the height that was asked for.
		Top += LineHeight;
	}
	return LayerId;
}
