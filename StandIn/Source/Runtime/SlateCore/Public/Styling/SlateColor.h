// A colour that is either given or taken from the widget's foreground colour.
#pragma once

#include "CoreMinimal.h"

// Pairs a colour with the rule for resolving it, so a style can name a fixed colour or follow the
// foreground in force where it is used. The rule is fixed at construction, and GetColor() applies
// it to the foreground the caller passes in.
enum class ESlateColorStylingMode : uint8
{
	UseColor_Specified,
	UseColor_ColorTable,
	UseColor_Foreground,
	UseColor_Foreground_Subdued,
};

struct FSlateColor
{
	FSlateColor() : SpecifiedColor(1.0f, 0.0f, 1.0f, 1.0f), ColorUseRule(ESlateColorStylingMode::UseColor_Specified) {}
	// Not explicit, so an FLinearColor can be given wherever an FSlateColor is expected.
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::UseColor_Specified) {}

	static FSlateColor UseForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground); }
	static FSlateColor UseSubduedForeground() { return FSlateColor(ESlateColorStylingMode::UseColor_Foreground_Subdued); }

	/** The given colour; for a foreground-following colour, InForegroundColor. */
	FLinearColor GetColor(const FLinearColor& InForegroundColor = FLinearColor::White) const
	{
		switch (ColorUseRule)
		{
		case ESlateColorStylingMode::UseColor_Foreground: return InForegroundColor;
		// Only alpha changes: a foreground with alpha 0.8 gives the same colour with alpha 0.4.
		case ESlateColorStylingMode::UseColor_Foreground_Subdued: return InForegroundColor.CopyWithNewOpacity(InForegroundColor.A * 0.5f);
		default: return SpecifiedColor;
		}
	}

	// Returns the stored colour whatever the rule is; for UseForeground() that is the magenta
	// filler, so check IsColorSpecified() first.
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::UseColor_Specified; }
	ESlateColorStylingMode GetColorUseRule() const { return ColorUseRule; }

	bool operator==(const FSlateColor& Other) const
	{
		// Colours that follow the foreground are equal when their rules match, since their stored
		// colour plays no part in GetColor().
		return ColorUseRule == Other.ColorUseRule && (!IsColorSpecified() || SpecifiedColor == Other.SpecifiedColor);
	}
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

private:
	explicit FSlateColor(ESlateColorStylingMode InColorUseRule) : SpecifiedColor(1.0f, 0.0f, 1.0f, 1.0f), ColorUseRule(InColorUseRule) {}

	FLinearColor SpecifiedColor;
	ESlateColorStylingMode ColorUseRule;
};
