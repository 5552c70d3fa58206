// Copyright 青石鹤. All Rights Reserved.

// Which row of a card gets the package link: the browser's tab is given a card of its own shape,
// and the injector's tick is watched.

#include "zelToolsUePluginTileButton.h"

#include "Containers/Ticker.h"
#include "Framework/Docking/TabManager.h"
#include "LogCapture.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	/** A row of link cells: each cell an icon-and-hyperlink box, as the browser's cards have them. */
	TSharedRef<SHorizontalBox> MakeRow(int32 Cells)
	{
		TSharedRef<SHorizontalBox> Row = SNew(SHorizontalBox);
		for (int32 Index = 0; Index < Cells; ++Index)
		{
			Row->AddSlot()
			[
				SNew(SHorizontalBox)
				+ SHorizontalBox::Slot()[SNew(SHyperlink).Text(FText::FromString(FString::Printf(TEXT("Link %d"), Index)))]
			];
		}
		return Row;
	}

	/** How many cells a row holds now (the link adds one). */
	int32 CellsOf(const TSharedRef<SHorizontalBox>& Row)
	{
		return Row->GetChildren()->Num();
	}

	struct FRowCase
	{
		const char* Name;
		std::vector<int32> TopRows;   // rows directly in the card, in order
		int32 DeepRowCells;            // a row nested deeper, 0 for none
		int32 ChosenTopRow;            // the row expected to get the link
	};

	class FPackageLinkRows : public ::testing::TestWithParam<FRowCase>
	{
	};
}

TEST_P(FPackageLinkRows, TheRowWithTheMostCellsGetsTheLinkTheFirstOfEqualOnes)
{
	const FRowCase& Case = GetParam();
	const TSharedRef<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("PluginsEditor"))).ToSharedRef();

	TSharedRef<SVerticalBox> Card = SNew(SVerticalBox) + SVerticalBox::Slot()[SNew(STextBlock).Text(FText::FromString(TEXT("zelToolsUe")))];
	TArray<TSharedRef<SHorizontalBox>> Rows;
	for (const int32 Cells : Case.TopRows)
	{
		Rows.Add(MakeRow(Cells));
		Card->AddSlot()[Rows.Last()];
	}
	TSharedPtr<SHorizontalBox> DeepRow;
	if (Case.DeepRowCells > 0)
	{
		DeepRow = MakeRow(Case.DeepRowCells);
		// Deeper than the real row, beside another text with the plug-in's name: a box that would
		// be the card if a single link made a row.
		Card->AddSlot()
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()[SNew(STextBlock).Text(FText::FromString(TEXT("zelToolsUe 说明")))]
			+ SVerticalBox::Slot()[SNew(SVerticalBox) + SVerticalBox::Slot()[DeepRow.ToSharedRef()]]
		];
	}
	Tab->SetContent(Card);

	FLogCapture Log;
	StopPackageButtonInjection();
	StartPackageButtonInjection();
	FTSTicker::GetCoreTicker().Tick(1.0f);

	for (int32 Index = 0; Index < Rows.Num(); ++Index)
	{
		EXPECT_EQ(CellsOf(Rows[Index]), Case.TopRows[Index] + (Index == Case.ChosenTopRow ? 1 : 0)) << "row " << Index;
	}
	if (DeepRow.IsValid())
	{
		EXPECT_EQ(CellsOf(DeepRow.ToSharedRef()), Case.DeepRowCells);
	}
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Display), std::vector<std::string>{
		"zelToolsUe: 已在插件卡片「编辑/包」那一行注入「打包(pyd)」（原有 " + std::to_string(Case.TopRows[Case.ChosenTopRow]) + " 格链接）"});
	StopPackageButtonInjection();
	EXPECT_EQ(CellsOf(Rows[Case.ChosenTopRow]), Case.TopRows[Case.ChosenTopRow]);
}

INSTANTIATE_TEST_SUITE_P(Cases, FPackageLinkRows, ::testing::Values(
	FRowCase{"MostCellsWins", {2, 3}, 0, 1},
	FRowCase{"FirstOfEqualRows", {3, 3}, 0, 0},
	FRowCase{"OneLinkRowDeeperIsNoRow", {2}, 1, 0}),
	[](const ::testing::TestParamInfo<FRowCase>& Info) { return std::string(Info.param.Name); });
