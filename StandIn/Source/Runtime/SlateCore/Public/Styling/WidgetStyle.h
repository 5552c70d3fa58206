// FWidgetStyle: what a parent passes down while painting (colour tint and foreground colours).
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateColor.h"

// Accumulates the tint and foreground colours that apply to a widget while painting. The setters
// change the object in place and return it for chaining, so a parent that must keep its own values
// has to work on a copy.
class FWidgetStyle
{
public:
	FWidgetStyle() = default;

	// Multiplies by channel, so nested tints add up: alpha 0.5 blended with 0.5 gives 0.25.
	FWidgetStyle& BlendColorAndOpacityTint(const FLinearColor& InTint) { ColorAndOpacityTint = ColorAndOpacityTint * InTint; return *this; }
	FWidgetStyle& SetColorAndOpacityTint(const FLinearColor& InTint) { ColorAndOpacityTint = InTint; return *this; }
	/** A foreground that follows the foreground keeps the current one. */
	FWidgetStyle& SetForegroundColor(const FSlateColor& InForeground)
	{
		// Must come before the next line, which derives the subdued colour from the new
		// foreground; alpha 0.5 gives 0.5 * 0.6 = 0.3.
		ForegroundColor = InForeground.GetColor(ForegroundColor);
		SubduedForegroundColor = ForegroundColor.CopyWithNewOpacity(ForegroundColor.A * SubdueAmount);
		return *this;
	}
	FWidgetStyle& BlendOpacity(float InOpacity) { ColorAndOpacityTint.A *= InOpacity; return *this; }

	const FLinearColor& GetColorAndOpacityTint() const { return ColorAndOpacityTint; }
	const FLinearColor& GetForegroundColor() const { return ForegroundColor; }
	const FLinearColor& GetSubduedForegroundColor() const { return SubduedForegroundColor; }

	static constexpr float SubdueAmount = 0.6f;

private:
	FLinearColor ColorAndOpacityTint = FLinearColor::White;
	FLinearColor ForegroundColor = FLinearColor::White;
	// Matches what SetForegroundColor would derive from the white default, so the two colours
	// agree from the start.
	FLinearColor SubduedForegroundColor = FLinearColor(1.0f, 1.0f, 1.0f, SubdueAmount);
};
