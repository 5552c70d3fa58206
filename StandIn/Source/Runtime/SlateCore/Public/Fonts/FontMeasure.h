// FSlateFontMeasure: the size text takes in a font.
//
// The stand-in has no font files; it measures with one fixed metric, so layouts are the same on every machine:
//   em       = font size (points) x 96 / 72 (slate units at 96 DPI)
//   advance  = 1 em for a wide character (CJK ideographs, kana, hangul, full-width forms, CJK punctuation,
//              any character outside the basic multilingual plane), 0.55 em for any other character,
//              plus LetterSpacing / 1000 em after every character
//   height   = 1.2 em per line; lines are separated by '\n'; an empty text is one line high
//   width    = the widest line
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

class SLATECORE_API FSlateFontMeasure
{
public:
	static TSharedRef<FSlateFontMeasure> Create();

	/** The size of the whole text (every line). */
	FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	FVector2D Measure(const FText& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	/** The size of the characters [StartIndex, EndIndex) of one line of text. */
	FVector2D Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo, bool IncludeKerningWithPrecedingChar = true, float FontScale = 1.0f) const;

	/** The height of one line. */
	uint16 GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	float GetLineHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;
	/** The distance from the top of a line to its baseline. */
	float GetBaselineFromTop(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f) const;

	/** The em size of a font in slate units (size in points at 96 DPI). */
	static float GetEmSize(const FSlateFontInfo& InFontInfo, float FontScale = 1.0f);
	/** Whether the character takes a full em (CJK and other full-width characters). */
	static bool IsWideCharacter(uint32 CodePoint);

	static constexpr float NarrowAdvance = 0.55f;
	static constexpr float LineHeightScale = 1.2f;
	static constexpr float BaselineScale = 0.95f;

private:
	FSlateFontMeasure() = default;
};
