// Copyright 青石鹤. All Rights Reserved.

// The FBX export settings dialog in a process without a Slate application.

#include "zelToolsUeSlateDialog.h"

#include "CoreGlobals.h"
#include "Framework/Application/SlateApplication.h"
#include "LogCapture.h"
#include "Misc/App.h"

#include <gtest/gtest.h>

// Checks that, without a Slate application, the export settings dialog returns at once as not
// accepted, hands back the caller's directory, compatibility and options, and logs a single
// warning.
TEST(FbxExportDialogWithoutSlate, ReturnsThePassedInValuesWithAWarning)
{
	ASSERT_FALSE(FSlateApplication::IsInitialized());
	// Rules out an unattended run, so that the missing Slate application is the condition under
	// test.
	ASSERT_FALSE(GIsRunningUnattendedScript || FApp::IsUnattended());

	FZelFbxExportDialogArgs Args;
	Args.ExportDir = TEXT("D:/Export");
	Args.Compat = TEXT("fbx_2019");
	Args.CompatOptions = {TEXT("FBX_2019")};
	Args.OptionValues.Add(TEXT("ascii"), true);
	Args.DefaultOptionValues.Add(TEXT("smoothing"), true);

	FLogCapture Log;
	const FZelFbxExportDialogResult Result = UZelSlateDialogLibrary::ShowFbxExportSettingsDialog(Args);

	EXPECT_FALSE(Result.bAccepted);
	EXPECT_EQ(Result.ExportDir, TEXT("D:/Export"));
	EXPECT_EQ(Result.FbxExportCompatibility, TEXT("fbx_2019"));
	// Only "ascii" comes back: "smoothing" was given as a default and must not be merged into the
	// result.
	ASSERT_EQ(Result.BoolOptions.Num(), 1);
	EXPECT_TRUE(Result.BoolOptions.FindRef(TEXT("ascii")));
	EXPECT_EQ(Log.Texts("LogTemp", ELogVerbosity::Warning), std::vector<std::string>{"[zelToolsUe] Slate 未初始化，无法弹出 FBX 导出设置窗口。"});
}
