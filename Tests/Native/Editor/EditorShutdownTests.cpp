// Copyright 青石鹤. All Rights Reserved.

#include "CoreGlobals.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	bool RemoteExecution()
	{
		UClass* SettingsClass = FindObject<UClass>(nullptr, TEXT("/Script/PythonScriptPlugin.PythonScriptPluginSettings"));
		const FBoolProperty* Property = SettingsClass ? FindFProperty<FBoolProperty>(SettingsClass, TEXT("bRemoteExecution")) : nullptr;
		return Property && Property->GetPropertyValue_InContainer(SettingsClass->GetDefaultObject());
	}
}

TEST(EditorShutdown, UnloadOutsideExitRestoresRemoteExecution)
{
	ASSERT_TRUE(RemoteExecution());
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	EXPECT_FALSE(RemoteExecution());

	FModuleManager::Get().LoadModule(TEXT("zelToolsUe"));
	EXPECT_TRUE(RemoteExecution());
}

TEST(EditorShutdown, UnloadWhileTheEditorExitsLeavesTheOverride)
{
	ASSERT_TRUE(RemoteExecution());
	RequestEngineExit(TEXT("test"));
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	EXPECT_TRUE(RemoteExecution());
}
