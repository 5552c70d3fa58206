// Copyright 青石鹤. All Rights Reserved.

#include "LayersModule.h"
#include "LogCapture.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

namespace
{
	// Checks that the zelToolsUe module has one layers-menu extender while loaded and none once
	// unloaded. Extenders live in a list owned by the Layers module, and the count picks those
	// whose delegate is bound to the given module object. The first test needs the module loaded
	// and ends by unloading it; the second unloads and loads it itself.
	int32 ExtendersBoundTo(const void* Object)
	{
		int32 Count = 0;
		for (const FLayersModule::FLayersMenuExtender& Extender : FModuleManager::GetModuleChecked<FLayersModule>(TEXT("Layers")).GetAllLayersMenuExtenders())
		{
			Count += Extender.IsBoundToObject(Object) ? 1 : 0;
		}
		return Count;
	}
}

TEST(EditorLayersExtender, RegisteredOnceAndEveryCopyRemovedAtShutDown)
{
	IModuleInterface* Module = FModuleManager::Get().GetModule(TEXT("zelToolsUe"));
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(ExtendersBoundTo(Module), 1);

	// A reference, so changes reach the Layers module's own list.
	TArray<FLayersModule::FLayersMenuExtender>& Extenders = FModuleManager::GetModuleChecked<FLayersModule>(TEXT("Layers")).GetAllLayersMenuExtenders();
	const FLayersModule::FLayersMenuExtender* Own = Extenders.FindByPredicate(
		[Module](const FLayersModule::FLayersMenuExtender& Extender) { return Extender.IsBoundToObject(Module); });
	ASSERT_NE(Own, nullptr);
	Extenders.Add(*Own);
	EXPECT_EQ(ExtendersBoundTo(Module), 2);

	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	// Module is used only as an address to compare here; after the unload it must not be
	// dereferenced.
	EXPECT_EQ(ExtendersBoundTo(Module), 0);
}

TEST(EditorLayersExtender, ReloadRegistersAgainWithOneDisplayLine)
{
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	// Made after the unload, so that only lines from loading are captured.
	FLogCapture Log;
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("zelToolsUe"));
	ASSERT_NE(Module, nullptr);
	EXPECT_EQ(ExtendersBoundTo(Module), 1);

	const std::vector<std::string> Display = Log.Texts("LogTemp", ELogVerbosity::Display);
	ASSERT_EQ(Display.size(), 3u);
	// rfind with position 0 tests for a prefix; the rest of the line is left open.
	EXPECT_EQ(Display[0].rfind("zelToolsUe: Python bRemoteExecution", 0), 0u);
	EXPECT_EQ(Display[1].rfind("zelToolsUe: Python EnablePythonOverride", 0), 0u);
	EXPECT_EQ(Display[2], "zelToolsUe: 图层右键菜单扩展器已注册");
}
