// Text measuring and line breaking shared by the text widgets.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/FontMeasure.h"

namespace SlateTextLayout
{
	/** The application renderer's font measure service, or the same metric when no application exists. */
	TSharedRef<FSlateFontMeasure> GetFontMeasureService();

	/** The lines of a text: split at '\n', and where WrapWidth > 0 broken (at a space when there is one) so no line is wider. */
	TArray<FString> BreakLines(const FString& Text, const FSlateFontInfo& Font, float WrapWidth);

	/** The size of those lines: the widest line by the number of lines times the line height. */
	FVector2D MeasureLines(const TArray<FString>& Lines, const FSlateFontInfo& Font);
}
