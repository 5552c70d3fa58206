/*
 * Holds the fixed list that PreInit walks from front to back, so a module belongs after those it
 * needs loaded first.
 */
#include "LaunchEngineModules.h"

namespace LaunchEngineModules
{
	const TArray<FName>& GetStartupModuleNames()
	{
		// Built on the first call and kept, so the returned reference stays valid.
		static const TArray<FName> Names = {
			TEXT("CoreUObject"),
			TEXT("Json"),
			TEXT("Projects"),
			TEXT("DeveloperSettings"),
			TEXT("Engine"),
			TEXT("InputCore"),
			TEXT("ApplicationCore"),
			TEXT("SlateCore"),
			TEXT("Slate"),
			TEXT("EditorStyle"),
			TEXT("ToolMenus"),
			TEXT("DesktopPlatform"),
			TEXT("AssetRegistry"),
			TEXT("AssetTools"),
			TEXT("UnrealEd"),
			TEXT("Layers"),
			TEXT("LevelEditor"),
			TEXT("PluginBrowser"),
			TEXT("UMG"),
			TEXT("WebBrowser"),
		};
		return Names;
	}
}
