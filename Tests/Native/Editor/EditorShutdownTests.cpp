// Copyright 青石鹤. All Rights Reserved.

#include "CoreGlobals.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Checks what unloading the zelToolsUe module does to the Python plug-in's settings, in normal
	// running and once the editor is exiting. The settings classes are looked up by path and their
	// properties by name through reflection, so no header of that plug-in is needed. Reads and
	// writes go to the class default objects, the same state the module changes when it loads.
	// After an ordinary unload remote execution is false again; after an exit request the loaded
	// values stay.
	bool RemoteExecution()
	{
		UClass* SettingsClass = FindObject<UClass>(nullptr, TEXT("/Script/PythonScriptPlugin.PythonScriptPluginSettings"));
		const FBoolProperty* Property = SettingsClass ? FindFProperty<FBoolProperty>(SettingsClass, TEXT("bRemoteExecution")) : nullptr;
		// A missing class or property also reads as false, so a test must see true once before a
		// false result means anything.
		return Property && Property->GetPropertyValue_InContainer(SettingsClass->GetDefaultObject());
	}

	/** The user settings' TypeHintingMode and bEnableContentBrowserIntegration, read or written. */
	struct FUserPreferences
	{
		UClass* Class = FindObject<UClass>(nullptr, TEXT("/Script/PythonScriptPlugin.PythonScriptPluginUserSettings"));
		// Members initialise in declaration order, so Class has to stay declared above the two
		// properties that use it.
		FEnumProperty* Hinting = Class ? FindFProperty<FEnumProperty>(Class, TEXT("TypeHintingMode")) : nullptr;
		FBoolProperty* ContentBrowser = Class ? FindFProperty<FBoolProperty>(Class, TEXT("bEnableContentBrowserIntegration")) : nullptr;

		int64 GetHinting() const
		{
			// An enum property keeps its number in an underlying numeric property, which needs the
			// address of the value inside the default object.
			return Hinting->GetUnderlyingProperty()->GetSignedIntPropertyValue(Hinting->ContainerPtrToValuePtr<void>(Class->GetDefaultObject()));
		}
		void Set(int64 InHinting, bool bInContentBrowser) const
		{
			Hinting->GetUnderlyingProperty()->SetIntPropertyValue(Hinting->ContainerPtrToValuePtr<void>(Class->GetDefaultObject()), InHinting);
			ContentBrowser->SetPropertyValue_InContainer(Class->GetDefaultObject(), bInContentBrowser);
		}
		bool GetContentBrowser() const { return ContentBrowser->GetPropertyValue_InContainer(Class->GetDefaultObject()); }
	};
}

TEST(EditorShutdown, UnloadOutsideExitRestoresRemoteExecution)
{
	ASSERT_TRUE(RemoteExecution());
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	EXPECT_FALSE(RemoteExecution());

	FModuleManager::Get().LoadModule(TEXT("zelToolsUe"));
	EXPECT_TRUE(RemoteExecution());
}

TEST(EditorShutdown, UnloadWhileTheEditorExitsLeavesTheOverrides)
{
	const FUserPreferences Preferences;
	ASSERT_TRUE(Preferences.Hinting && Preferences.ContentBrowser);
	// Start from values the overrides change: hinting Off, no Content Browser integration.
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	// Written while the module is unloaded, so the 1 and true asserted below can only come from
	// the load that follows.
	Preferences.Set(0, false);
	FModuleManager::Get().LoadModule(TEXT("zelToolsUe"));
	ASSERT_TRUE(RemoteExecution());
	ASSERT_EQ(Preferences.GetHinting(), 1);
	ASSERT_TRUE(Preferences.GetContentBrowser());

	// Has to come before the unload; otherwise this would repeat the ordinary unload of the test
	// above.
	RequestEngineExit(TEXT("test"));
	FModuleManager::Get().UnloadModule(TEXT("zelToolsUe"));
	EXPECT_TRUE(RemoteExecution());
	EXPECT_EQ(Preferences.GetHinting(), 1);
	EXPECT_TRUE(Preferences.GetContentBrowser());
}
