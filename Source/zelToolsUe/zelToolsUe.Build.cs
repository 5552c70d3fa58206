// Copyright 青石鹤. All Rights Reserved.

using System.IO;
using UnrealBuildTool;

public class zelToolsUe : ModuleRules
{
	public zelToolsUe(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = ModuleRules.PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
				"CoreUObject",
				"Engine",
			});

		PrivateDependencyModuleNames.AddRange(
			new string[]
			{
				"Projects",
				"DeveloperSettings",
				"InputCore",
				"Slate",
				"SlateCore",
				"ToolMenus",
				"LevelEditor",
				"UMG",
				"WebBrowser",
				"WebBrowserWidget",
			});

		// Reached at run time through the module manager; only their interfaces are needed here.
		PrivateIncludePathModuleNames.AddRange(
			new string[]
			{
				"PythonScriptPlugin",
				"Layers",
				"DesktopPlatform",
			});

		// The Layers panel's list item and widget types are private to the engine's Layers module.
		PrivateIncludePaths.Add(Path.Combine(EngineDirectory, "Source/Editor/Layers/Private"));
	}
}
