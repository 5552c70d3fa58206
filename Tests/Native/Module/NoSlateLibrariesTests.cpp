// Copyright 青石鹤. All Rights Reserved.

// The Layers-panel library and the folder picker in a process without a Slate application and
// without the level editor: nothing to search, no parent window, and nothing fails hard.

#include "ZelDirectoryDialog.h"
#include "zelToolsUeSlateLayers.h"

#include "DesktopPlatformDialogs.h"
#include "Framework/Application/SlateApplication.h"
#include "LogCapture.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	// Checks that the layers library and the folder picker cope with a process that has neither a
	// Slate application nor the level editor. The library's queries must return empty or false,
	// its dump must still explain what was missing, and the picker must pass no parent window. Log
	// capture and recorded dialog requests show what happened inside the calls.
	const char* const ListNotFound = "zelToolsUe: 没找到图层面板列表（面板可能没打开）。可用 ZelSlateLayersLibrary.dump_layers_panel_widget_tree() 排查。";
}

TEST(LayersLibraryWithoutSlate, FindsNoListWarnsPerCallAndStillDiagnoses)
{
	ASSERT_FALSE(FSlateApplication::IsInitialized());
	// The module must also be absent at the end, so its absence here is what gives the last check
	// its meaning.
	ASSERT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("LevelEditor")));

	FLogCapture Log;
	EXPECT_EQ(UZelSlateLayersLibrary::GetSelectedLayerNames().Num(), 0);
	EXPECT_TRUE(UZelSlateLayersLibrary::GetSelectedLayerName().IsNone());
	EXPECT_FALSE(UZelSlateLayersLibrary::IsLayersPanelOpen());
	EXPECT_FALSE(UZelSlateLayersLibrary::OpenLayersPanel());
	EXPECT_FALSE(UZelSlateLayersLibrary::SelectLayerInPanel(FName(TEXT("Walls"))));
	// Five calls but only two warnings: the others must report their failure through the return
	// value alone.
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Warning), (std::vector<std::string>{ListNotFound, ListNotFound}));

	const TArray<FString> Lines = UZelSlateLayersLibrary::DumpLayersPanelWidgetTree();
	// Lines are read by index below, so a shorter dump has to stop the test here.
	ASSERT_EQ(Lines.Num(), 4);
	EXPECT_EQ(Lines[0], TEXT("[LevelEditor tab] level_editor_module=not loaded layers_tab=not found"));
	EXPECT_EQ(Lines[1], TEXT("[windows] count=0"));
	EXPECT_EQ(Lines[2], TEXT("[result] layers_list_view=not found"));
	EXPECT_EQ(Lines[3], TEXT("[tree] 没有定位到 Layers 面板；请先 Window -> Layers 打开图层面板再试"));
	// The library never loads the level editor itself.
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("LevelEditor")));
}

TEST(FolderPickerWithoutSlate, AsksThePlatformWithoutAParentWindow)
{
	ASSERT_FALSE(FSlateApplication::IsInitialized());
	// Drops earlier requests, so that the count of one below belongs to this call.
	FDesktopPlatformDialogs::GetRecords().Reset();
	// Answers in place of a user: it supplies one chosen folder and returns true for a confirmed
	// dialog, so nothing waits for input.
	FDesktopPlatformDialogs::GetAnswerer() = [](const FDesktopPlatformDialogs::FRecord&, TArray<FString>& OutChosen)
	{
		OutChosen.Add(TEXT("/tmp/选中"));
		return true;
	};

	EXPECT_EQ(UZelDirectoryDialog::OpenDirectoryDialog(TEXT("选择"), TEXT("")), TEXT("/tmp/选中"));
	const TArray<FDesktopPlatformDialogs::FRecord>& Records = FDesktopPlatformDialogs::GetRecords();
	ASSERT_EQ(Records.Num(), 1);
	EXPECT_EQ(Records[0].Kind, EDesktopDialogKind::OpenDirectory);
	// Without Slate there is no window to own the dialog, so the handle must be null rather than a
	// leftover value.
	EXPECT_EQ(Records[0].ParentWindowHandle, nullptr);
	// Removes the canned answer so that it cannot serve a later dialog in this process.
	FDesktopPlatformDialogs::GetAnswerer() = nullptr;
}
