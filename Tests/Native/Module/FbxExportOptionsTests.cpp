// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeFbxExportOptions.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
	/** The map as key text -> value, keys with their stored letter case. */
	std::map<std::string, bool> Contents(const TMap<FString, bool>& Map)
	{
		// A sorted std::map makes comparisons independent of the order in which the TMap stores
		// its pairs.
		std::map<std::string, bool> Result;
		for (const TPair<FString, bool>& Pair : Map)
		{
			// std::string keys are case-sensitive, unlike FString keys in a TMap, so the tests can
			// see which spelling was stored.
			Result.emplace(ToUtf8(Pair.Key), Pair.Value);
		}
		return Result;
	}
}

TEST(FbxExportOptions, CurrentValuesReplaceDefaultsIgnoringCaseAndBringTheirLetters)
{
	FZelFbxExportDialogArgs Args;
	Args.DefaultOptionValues.Add(TEXT("ascii"), false);
	Args.DefaultOptionValues.Add(TEXT("level_of_detail"), true);
	// Matches the default "ascii" although the case differs, so one entry remains, with the value
	// true and the spelling "ASCII".
	Args.OptionValues.Add(TEXT("ASCII"), true);
	Args.OptionValues.Add(TEXT("hidden_key"), false);

	const TMap<FString, bool> Working = ZelFbxExportOptions::MakeWorkingOptions(Args);
	// Two defaults and two current values give three entries: the ASCII pair merges,
	// level_of_detail keeps its default, and hidden_key is carried along without having one.
	EXPECT_EQ(Contents(Working), (std::map<std::string, bool>{{"ASCII", true}, {"level_of_detail", true}, {"hidden_key", false}}));
	EXPECT_TRUE(Working.FindRef(TEXT("ascii")));
}

TEST(FbxExportOptions, ClickStoresTheBoxKeyAndAcceptedResultCarriesEverything)
{
	FZelFbxExportDialogArgs Args;
	Args.DefaultOptionValues.Add(TEXT("ascii"), false);
	Args.OptionValues.Add(TEXT("ASCII"), true);

	TMap<FString, bool> Working = ZelFbxExportOptions::MakeWorkingOptions(Args);
	// The working map holds "ASCII" = true here; the click turns it into "ascii" = false,
	// replacing spelling and value in one entry.
	ZelFbxExportOptions::ApplyOptionClick(Working, TEXT("ascii"), false);
	// In neither input map, so the click has to add the key.
	ZelFbxExportOptions::ApplyOptionClick(Working, TEXT("collision"), true);

	const FZelFbxExportDialogResult Result = ZelFbxExportOptions::MakeAcceptedResult(TEXT("D:/导出"), TEXT("FBX_2019"), Working);
	EXPECT_TRUE(Result.bAccepted);
	EXPECT_EQ(ToUtf8(Result.ExportDir), "D:/导出");
	EXPECT_EQ(ToUtf8(Result.FbxExportCompatibility), "FBX_2019");
	EXPECT_EQ(Contents(Result.BoolOptions), (std::map<std::string, bool>{{"ascii", false}, {"collision", true}}));
}

TEST(FbxExportOptions, RecordsCopyDeeply)
{
	FZelFbxExportDialogArgs Args;
	Args.OptionKeys = {TEXT("ascii")};
	Args.OptionValues.Add(TEXT("ascii"), true);

	FZelFbxExportDialogArgs Copy = Args;
	Copy.OptionKeys.Add(TEXT("more"));
	// Overwrites the copy's existing entry; if the maps shared storage, the original's value would
	// turn false too.
	Copy.OptionValues.Add(TEXT("ascii"), false);

	EXPECT_EQ(Args.OptionKeys.Num(), 1);
	EXPECT_TRUE(Args.OptionValues.FindRef(TEXT("ascii")));
	// Fresh records must start from defined values, since a caller may leave these fields unset.
	EXPECT_EQ(FZelFbxExportDialogArgs().LayerCount, 0);
	EXPECT_FALSE(FZelFbxExportDialogResult().bAccepted);
}
