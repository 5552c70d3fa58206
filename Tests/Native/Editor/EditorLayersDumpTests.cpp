// Copyright 青石鹤. All Rights Reserved.

// The Layers-panel diagnosis on a window whose Layers browser sits deep in the widget tree.

#include "zelToolsUeSlateLayers.h"

#include "Framework/Application/SlateApplication.h"
#include "LayersModule.h"
#include "Modules/ModuleManager.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

namespace
{
	// Opens windows that hold a Layers browser and checks that the lines from
	// DumpLayersPanelWidgetTree stay within fixed limits. One window is deeper than the dump may
	// go, the other has more widgets than it may print. TreeSection cuts the tree out of the dump,
	// and LeadingBlanks turns a line's indentation into its depth.
	TSharedRef<SWidget> MakeLayerBrowser()
	{
		return FModuleManager::LoadModuleChecked<FLayersModule>(TEXT("Layers")).CreateLayerBrowser();
	}

	TSharedRef<SWindow> OpenWindowWith(const TSharedRef<SWidget>& Content)
	{
		TSharedRef<SWindow> Window = SNew(SWindow).Title(FText::FromString(TEXT("Layers test window")));
		Window->SetContent(Content);
		return FSlateApplication::Get().AddWindow(Window);
	}

	/** A floating window holding the Layers browser inside Depth nested boxes. */
	TSharedRef<SWindow> OpenDeepLayersWindow(int32 Depth)
	{
		// Wrapping goes from the inside out, so the browser ends up innermost with Depth boxes
		// above it.
		TSharedRef<SWidget> Content = MakeLayerBrowser();
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			Content = SNew(SBox)[Content];
		}
		return OpenWindowWith(Content);
	}

	/** The lines between the tree section's begin and end markers. */
	TArray<FString> TreeSection(const TArray<FString>& Lines)
	{
		const int32 TreeStart = Lines.IndexOfByKey(FString(TEXT("[tree] ---- begin ----")));
		const int32 TreeEnd = Lines.IndexOfByKey(FString(TEXT("[tree] ---- end ----")));
		TArray<FString> Section;
		// A missing begin or end marker gives an empty section; a missing end is -1 and so never
		// greater than the start.
		if (TreeStart != INDEX_NONE && TreeEnd > TreeStart)
		{
			for (int32 Index = TreeStart + 1; Index < TreeEnd; ++Index)
			{
				Section.Add(Lines[Index]);
			}
		}
		return Section;
	}

	// The tree indents by one blank per level, so "  STextBlock" is at depth 2.
	int32 LeadingBlanks(const FString& Line)
	{
		int32 Count = 0;
		while (Count < Line.Len() && Line[Count] == TEXT(' '))
		{
			++Count;
		}
		return Count;
	}
}

TEST(EditorLayersDump, AncestryAndTreeStayWithinTheirLimits)
{
	OpenDeepLayersWindow(80);
	const TArray<FString> Lines = UZelSlateLayersLibrary::DumpLayersPanelWidgetTree();

	const int32 AncestryStart = Lines.IndexOfByKey(FString(TEXT("[result] ancestry:")));
	ASSERT_NE(AncestryStart, INDEX_NONE);
	int32 AncestryLines = 0;
	// The index check comes first, as the ancestry may be the end of the dump. The three blanks in
	// the prefix tell ancestry lines from other result lines, such as the heading.
	while (Lines.IsValidIndex(AncestryStart + 1 + AncestryLines) && Lines[AncestryStart + 1 + AncestryLines].StartsWith(TEXT("[result]   ")))
	{
		++AncestryLines;
	}
	// The 80 boxes alone are more than 25 ancestors, so an exact 25 shows the limit at work.
	EXPECT_EQ(AncestryLines, 25);
	EXPECT_EQ(Lines[AncestryStart + 1], TEXT("[result]   SLayersListView"));

	const TArray<FString> Tree = TreeSection(Lines);
	ASSERT_FALSE(Tree.IsEmpty());
	EXPECT_LE(Tree.Num(), 600);
	int32 Deepest = 0;
	for (const FString& Line : Tree)
	{
		Deepest = FMath::Max(Deepest, LeadingBlanks(Line));
	}
	// The boxes go deeper than 60, so the deepest line sits exactly at the limit.
	EXPECT_EQ(Deepest, 60);
}

TEST(EditorLayersDump, TreeOfAWideWindowStopsAtSixHundredLines)
{
	TSharedRef<SVerticalBox> Column = SNew(SVerticalBox) + SVerticalBox::Slot().AutoHeight()[MakeLayerBrowser()];
	// One text widget per row makes the full tree longer than 600 lines.
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		Column->AddSlot().AutoHeight()[SNew(STextBlock).Text(FText::AsNumber(Index))];
	}
	OpenWindowWith(Column);

	const TArray<FString> Tree = TreeSection(UZelSlateLayersLibrary::DumpLayersPanelWidgetTree());
	ASSERT_EQ(Tree.Num(), 600);
	EXPECT_EQ(Tree[0], TEXT("SWindow"));
	EXPECT_EQ(Tree[1], TEXT(" SVerticalBox"));
	// The last line is still one of the rows, so the tree was cut among them.
	EXPECT_EQ(Tree.Last(), TEXT("  STextBlock"));
}
