/*
 * Breaks text into lines and measures them. BreakLines cuts at newlines and passes only the lines
 * that are too wide to BreakLine, which fills each piece with as many characters as fit. The
 * measuring goes through one service, so breaking and sizing agree on widths.
 */
#include "SlateTextLayout.h"

#include "Application/SlateApplicationBase.h"
#include "Rendering/SlateRenderer.h"

namespace SlateTextLayout
{
	TSharedRef<FSlateFontMeasure> GetFontMeasureService()
	{
		if (FSlateApplicationBase::IsInitialized() && FSlateApplicationBase::Get().GetRenderer())
		{
			return FSlateApplicationBase::Get().GetRenderer()->GetFontMeasureService();
		}
		// Created on first use and then shared by later calls that find no renderer.
		static const TSharedRef<FSlateFontMeasure> Fallback = FSlateFontMeasure::Create();
		return Fallback;
	}

	namespace
	{
		void BreakLine(const FString& Line, const FSlateFontMeasure& Measure, const FSlateFontInfo& Font, float WrapWidth, TArray<FString>& OutLines)
		{
			int32 Start = 0;
			while (Start < Line.Len())
			{
				// Takes at least one character, even one wider than WrapWidth; otherwise the loop
				// would never advance.
				int32 End = Start + 1;
				int32 LastSpace = INDEX_NONE;
				while (End < Line.Len() && Measure.Measure(Line, Start, End + 1, Font).X <= WrapWidth)
				{
					if (Line[End] == TEXT(' '))
					{
						LastSpace = End;
					}
					++End;
				}
				// Steps back only when the break would split a word. With room for eight equal
				// characters, "hello world" stops at the 'r' and returns to the space, giving
				// "hello" and "world".
				if (End < Line.Len() && LastSpace != INDEX_NONE && Line[End] != TEXT(' '))
				{
					End = LastSpace;
				}
				OutLines.Add(Line.Mid(Start, End - Start));
				Start = End;
				// Spaces at the break belong to neither piece.
				while (Start < Line.Len() && Line[Start] == TEXT(' '))
				{
					++Start;
				}
			}
		}
	}

	TArray<FString> BreakLines(const FString& Text, const FSlateFontInfo& Font, float WrapWidth)
	{
		TArray<FString> Lines;
		const TSharedRef<FSlateFontMeasure> Measure = GetFontMeasureService();
		int32 LineStart = 0;
		// Runs one past the end so that the text after the last newline is added too; an empty
		// text yields one empty line.
		for (int32 Index = 0; Index <= Text.Len(); ++Index)
		{
			if (Index < Text.Len() && Text[Index] != TEXT('\n'))
			{
				continue;
			}
			FString Line = Text.Mid(LineStart, Index - LineStart);
			if (Line.EndsWith(TEXT("\r")))
			{
				Line.LeftChopInline(1);
			}
			if (WrapWidth > 0.0f && !Line.IsEmpty() && Measure->Measure(Line, Font).X > WrapWidth)
			{
				BreakLine(Line, Measure.Get(), Font, WrapWidth, Lines);
			}
			else
			{
				Lines.Add(Line);
			}
			LineStart = Index + 1;
		}
		return Lines;
	}

	FVector2D MeasureLines(const TArray<FString>& Lines, const FSlateFontInfo& Font)
	{
		const TSharedRef<FSlateFontMeasure> Measure = GetFontMeasureService();
		float Width = 0.0f;
		for (const FString& Line : Lines)
		{
			Width = FMath::Max(Width, float(Measure->Measure(Line, Font).X));
		}
		return FVector2D(Width, Measure->GetLineHeight(Font) * float(FMath::Max(Lines.Num(), 1)));
	}
}
