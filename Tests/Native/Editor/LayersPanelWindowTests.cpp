// Copyright 青石鹤. All Rights Reserved.

// The Layers panel's list found outside its tab: the panel moved into a floating window.

#include "zelToolsUeSlateLayers.h"

#include "Engine/World.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Layers/Layer.h"
#include "LevelEditor.h"
#include "Modules/ModuleManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

// Checks that the Layers panel's list is still found when its content sits in a floating window
// and the tab is gone. Two layers are put into the world, the panel is opened in its tab, and its
// content is carried over to a new window. The library must then report the panel as open, select
// a layer in it and describe it in its dump.
TEST(LayersPanelWindow, WithoutTheTabTheListInAFloatingWindowIsUsed)
{
	UWorld* World = GWorld.GetReference();
	ASSERT_NE(World, nullptr);
	// Leaves exactly Walls at index 0 and Props at index 1, which the item[1] line below relies
	// on.
	World->Layers.Reset();
	for (const TCHAR* Name : {TEXT("Walls"), TEXT("Props")})
	{
		ULayer* Layer = NewObject<ULayer>(World);
		Layer->SetLayerName(FName(Name));
		World->Layers.Add(Layer);
	}

	// Open the panel, then move its content out of the tab into a window of its own.
	const TSharedPtr<FTabManager> TabManager = FModuleManager::GetModuleChecked<FLevelEditorModule>(TEXT("LevelEditor")).GetLevelEditorTabManager();
	const TSharedRef<SDockTab> Tab = TabManager->TryInvokeTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser)).ToSharedRef();
	// This shared reference keeps the panel alive once the tab that held it is closed.
	const TSharedRef<SWidget> Panel = Tab->GetContent();
	Tab->RequestCloseTab();
	ASSERT_FALSE(TabManager->FindExistingLiveTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser)).IsValid());
	// With the tab closed and no window yet, the list must not be found; otherwise the later
	// success would prove nothing.
	ASSERT_FALSE(UZelSlateLayersLibrary::IsLayersPanelOpen());

	const TSharedRef<SWindow> Floating = FSlateApplication::Get().AddWindow(SNew(SWindow).Title(FText::FromString(TEXT("Layers"))).Content()[Panel]);
	EXPECT_TRUE(UZelSlateLayersLibrary::IsLayersPanelOpen());
	// FName compares without regard to case, so "props" has to select the layer named "Props".
	EXPECT_TRUE(UZelSlateLayersLibrary::SelectLayerInPanel(FName(TEXT("props"))));
	EXPECT_EQ(UZelSlateLayersLibrary::GetSelectedLayerNames(), TArray<FName>{FName(TEXT("Props"))});
	const TArray<FString> Lines = UZelSlateLayersLibrary::DumpLayersPanelWidgetTree();
	// The tab search reports a miss while the list is found, so the list was reached by another
	// way than the tab.
	EXPECT_EQ(Lines[0], TEXT("[LevelEditor tab] level_editor_module=loaded layers_tab=not found"));
	EXPECT_TRUE(Lines.Contains(TEXT("[result] layers_list_view=found")));
	EXPECT_TRUE(Lines.Contains(TEXT("[result] item[1]=Props")));

	FSlateApplication::Get().RequestDestroyWindow(Floating);
}
