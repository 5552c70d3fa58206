// Copyright 青石鹤. All Rights Reserved.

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
			});

		// Reached at run time through the module manager; only their interfaces are needed here.
		PrivateIncludePathModuleNames.AddRange(
			new string[]
			{
				"PythonScriptPlugin",
			});
	}
}
