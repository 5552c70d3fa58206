// Copyright 青石鹤. All Rights Reserved.

// Every test of this executable runs in its own process against a freshly booted stand-in
// editor: the sample project with the staged plug-in and the Python plug-in.

#include "LaunchEngineLoop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{
	class FEditorSessionEnvironment : public ::testing::Environment
	{
	public:
		void SetUp() override
		{
			const FString CommandLine = FString::Printf(TEXT("\"%s\" -PluginDir=\"%s\" -unattended"),
				UTF8_TO_TCHAR(ZEL_TEST_SAMPLE_PROJECT), UTF8_TO_TCHAR(ZEL_TEST_PLUGIN_DIR));
			// A session that cannot boot fails every test instead of skipping it.
			if (GEngineLoop.PreInit(*CommandLine) != 0 || GEngineLoop.Init() != 0)
			{
				std::fprintf(stderr, "The stand-in editor did not boot; see the sample project's log.\n");
				std::exit(1);
			}
		}

		void TearDown() override
		{
			GEngineLoop.Exit();
		}
	};

	const ::testing::Environment* const EditorSession = ::testing::AddGlobalTestEnvironment(new FEditorSessionEnvironment);
}
