/*
 * Estimates text size from the font size alone, without reading glyphs. A character is either one
 * em wide or a fixed fraction of it, plus letter spacing. The range overload measures a single
 * line; the whole-text overload splits at newlines and calls it for each line.
 */
#include "Fonts/FontMeasure.h"

TSharedRef<FSlateFontMeasure> FSlateFontMeasure::Create()
{
	return MakeShareable(new FSlateFontMeasure());
}

float FSlateFontMeasure::GetEmSize(const FSlateFontInfo& InFontInfo, float FontScale)
{
	// Converts points (72 per inch) to pixels at 96 per inch: size 12 at scale 1 gives 16.
	return InFontInfo.Size * FontScale * 96.0f / 72.0f;
}

bool FSlateFontMeasure::IsWideCharacter(uint32 CodePoint)
{
	// Mostly East Asian scripts and full-width forms. Everything from 0x10000 up, emoji included,
	// counts as wide.
	return (CodePoint >= 0x1100 && CodePoint <= 0x115F)
		|| (CodePoint >= 0x2E80 && CodePoint <= 0xA4CF)
		|| (CodePoint >= 0xAC00 && CodePoint <= 0xD7A3)
		|| (CodePoint >= 0xF900 && CodePoint <= 0xFAFF)
		|| (CodePoint >= 0xFE30 && CodePoint <= 0xFE4F)
		|| (CodePoint >= 0xFF00 && CodePoint <= 0xFF60)
		|| (CodePoint >= 0xFFE0 && CodePoint <= 0xFFE6)
		|| CodePoint >= 0x10000;
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo, bool IncludeKerningWithPrecedingChar, float FontScale) const
{
	const float Em = GetEmSize(InFontInfo, FontScale);
	// Letter spacing is in thousandths of an em: 100 at an em of 16 adds 1.6 per character.
	const float Spacing = Em * float(InFontInfo.LetterSpacing) / 1000.0f;
	float Width = 0.0f;
	// The range is clamped to the text, and an empty or reversed range has zero width.
	const int32 End = FMath::Min(EndIndex, Text.Len());
	for (int32 Index = FMath::Max(StartIndex, 0); Index < End; ++Index)
	{
		uint32 CodePoint = uint32(Text[Index]);
		// For example, 0xD83D followed by 0xDE00 gives 0x1F600, one wide character. A first half
		// at the very end of the range is measured alone, as narrow.
		if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF && Index + 1 < End)
		{
			// A surrogate pair is one character.
			CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (uint32(Text[Index + 1]) - 0xDC00);
			++Index;
		}
		Width += (IsWideCharacter(CodePoint) ? Em : Em * NarrowAdvance) + Spacing;
	}
	return FVector2D(Width, GetLineHeight(InFontInfo, FontScale));
}

FVector2D FSlateFontMeasure::Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	float Width = 0.0f;
	int32 Lines = 1;
	int32 LineStart = 0;
	// Runs one step past the last character so that the final line, which has no newline after it,
	// is measured too.
	for (int32 Index = 0; Index <= Text.Len(); ++Index)
	{
		if (Index == Text.Len() || Text[Index] == TEXT('\n'))
		{
			// Leaves the carriage return of a CR LF line end out of the width.
			const int32 LineEnd = (Index > LineStart && Text[Index - 1] == TEXT('\r')) ? Index - 1 : Index;
			Width = FMath::Max(Width, float(Measure(Text, LineStart, LineEnd, InFontInfo, true, FontScale).X));
			// A trailing newline opens another line: "a" plus a newline is two lines high, while
			// empty text is one.
			if (Index < Text.Len())
			{
				++Lines;
			}
			LineStart = Index + 1;
		}
	}
	return FVector2D(Width, GetLineHeight(InFontInfo, FontScale) * float(Lines));
}

FVector2D FSlateFontMeasure::Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return Measure(Text.ToString(), InFontInfo, FontScale);
}

float FSlateFontMeasure::GetLineHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return GetEmSize(InFontInfo, FontScale) * LineHeightScale;
}

uint16 FSlateFontMeasure::GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	// Rounded up, so the whole-pixel height does not cut off part of the line.
	return uint16(FMath::CeilToInt(GetLineHeight(InFontInfo, FontScale)));
}

float FSlateFontMeasure::GetBaselineFromTop(const FSlateFontInfo& InFontInfo, float FontScale) const
{
	return GetEmSize(InFontInfo, FontScale) * BaselineScale;
}
