// Copyright 青石鹤. All Rights Reserved.

// The Layers-panel diagnosis on a window whose Layers browser sits deep in the widget tree.

#include "zelToolsUeSlateLayers.h"

#include "Framework/Application/SlateApplication.h"
#include "LayersModule.h"
#include "Modules/ModuleManager.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

namespace
{
	/** A floating window holding the Layers browser inside Depth nested boxes. */
	TSharedRef<SWindow> OpenDeepLayersWindow(int32 Depth)
	{
		TSharedRef<SWidget> Content = FModuleManager::LoadModuleChecked<FLayersModule>(TEXT("Layers")).CreateLayerBrowser();
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			Content = SNew(SBox)[Content];
		}
		TSharedRef<SWindow> Window = SNew(SWindow).Title(FText::FromString(TEXT("Deep Layers")));
		Window->SetContent(Content);
		return FSlateApplication::Get().AddWindow(Window);
	}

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
	while (Lines.IsValidIndex(AncestryStart + 1 + AncestryLines) && Lines[AncestryStart + 1 + AncestryLines].StartsWith(TEXT("[result]   ")))
	{
		++AncestryLines;
	}
	EXPECT_EQ(AncestryLines, 25);
	EXPECT_EQ(Lines[AncestryStart + 1], TEXT("[result]   SLayersListView"));

	const int32 TreeStart = Lines.IndexOfByKey(FString(TEXT("[tree] ---- begin ----")));
	const int32 TreeEnd = Lines.IndexOfByKey(FString(TEXT("[tree] ---- end ----")));
	ASSERT_NE(TreeStart, INDEX_NONE);
	ASSERT_GT(TreeEnd, TreeStart);
	EXPECT_LE(TreeEnd - TreeStart - 1, 600);
	int32 Deepest = 0;
	for (int32 Index = TreeStart + 1; Index < TreeEnd; ++Index)
	{
		Deepest = FMath::Max(Deepest, LeadingBlanks(Lines[Index]));
	}
	EXPECT_EQ(Deepest, 60);
}
