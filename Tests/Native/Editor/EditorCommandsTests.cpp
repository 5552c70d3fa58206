// Copyright 青石鹤. All Rights Reserved.

// The command set "zelToolsUe" across module reloads, when someone else made the context first.
// TCommands keeps its instance per module, so the plug-in's is seen through the binding manager.

#include "zelToolsUeCommands.h"

#include "Framework/Commands/InputBindingManager.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

TEST(EditorCommands, RegisterReusesAContextTheBindingManagerKnowsAlready)
{
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	ASSERT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("zelToolsUe")).IsValid());

	TSharedPtr<FzelToolsUeCommands> Earlier = MakeShared<FzelToolsUeCommands>();
	Earlier->RegisterCommands();
	const TSharedPtr<FUICommandInfo> EarlierAction = Earlier->PluginAction;
	ASSERT_TRUE(EarlierAction.IsValid());
	ASSERT_EQ(FInputBindingManager::Get().GetContextByName(TEXT("zelToolsUe")), Earlier);

	ASSERT_TRUE(FModuleManager::Get().LoadModule(TEXT("zelToolsUe")) != nullptr);
	EXPECT_EQ(FInputBindingManager::Get().GetContextByName(TEXT("zelToolsUe")), Earlier);
	EXPECT_EQ(Earlier->PluginAction, EarlierAction);
	EXPECT_EQ(FInputBindingManager::Get().FindCommandInContext(TEXT("zelToolsUe"), TEXT("PluginAction")), EarlierAction);

	Earlier.Reset();
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	EXPECT_FALSE(FInputBindingManager::Get().GetContextByName(TEXT("zelToolsUe")).IsValid());
}
