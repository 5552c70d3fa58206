// Copyright 青石鹤. All Rights Reserved.

// The module loaded into an engine without the Python plug-in.

#include "LogCapture.h"
#include "Interfaces/IPluginManager.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

TEST(PythonSettingsOverrides, WithoutThePythonPluginBothWarnAtStartUpAndShutDownWritesNothing)
{
	// The editor knows the plug-in before it loads the plug-in's module.
	IPluginManager::Get().AddPluginSearchPath(UTF8_TO_TCHAR(ZEL_TEST_PLUGIN_DIR));

	FLogCapture Log;
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("zelToolsUe")), nullptr);
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Warning), (std::vector<std::string>{
		"zelToolsUe: 未找到 PythonScriptPlugin 设置类，跳过远程执行设置",
		"zelToolsUe: 未找到 UPythonScriptPluginUserSettings，跳过 Python 编辑器偏好设置调整"}));
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Display), std::vector<std::string>{"zelToolsUe: 图层右键菜单扩展器已注册"});

	Log.Lines.clear();
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("zelToolsUe")));
	EXPECT_TRUE(Log.Texts("LogTemp", ELogVerbosity::Warning).empty());
	EXPECT_TRUE(Log.Texts("LogTemp", ELogVerbosity::Display).empty());
}
