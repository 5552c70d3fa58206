// Which font to draw text with: family, typeface (Regular, Bold, Italic...) and size in points.
#pragma once

#include "CoreMinimal.h"

struct FSlateFontInfo
{
	FSlateFontInfo() = default;
	FSlateFontInfo(const FName InFontFamily, float InSize, const FName InTypefaceFontName = NAME_None)
		: FontFamily(InFontFamily), TypefaceFontName(InTypefaceFontName), Size(InSize) {}

	/** The composite font's family ("Roboto" for the default font). */
	FName FontFamily;
	/** The typeface inside the family ("Regular", "Bold"...). */
	FName TypefaceFontName;
	/** Size in points. */
	float Size = 24.0f;
	int32 LetterSpacing = 0;

	bool HasValidFont() const { return !FontFamily.IsNone(); }

	bool operator==(const FSlateFontInfo& Other) const
	{
		return FontFamily == Other.FontFamily && TypefaceFontName == Other.TypefaceFontName && Size == Other.Size && LetterSpacing == Other.LetterSpacing;
	}
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }
};
