// The Plugins browser module.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

class SWidget;

class IPluginBrowser : public IModuleInterface
{
public:
	static IPluginBrowser& Get() { return FModuleManager::LoadModuleChecked<IPluginBrowser>("PluginBrowser"); }
	static bool IsAvailable() { return FModuleManager::Get().IsModuleLoaded("PluginBrowser"); }

	/** The id of the Plugins browser's nomad tab. */
	static FName GetPluginsEditorTabName() { return FName(TEXT("PluginsEditor")); }

	/** Makes the browser's content: one card per plug-in known to the plug-in manager. */
	virtual TSharedRef<SWidget> CreatePluginBrowser() = 0;
};
