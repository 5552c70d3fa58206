/*
 * Offers the plugin browser as a nomad tab of the global tab manager. Startup registers the
 * spawner, invoking the tab builds a new browser widget, and shutdown removes the spawner again.
 */
#include "IPluginBrowser.h"

#include "Framework/Docking/TabManager.h"
#include "SPluginBrowser.h"
#include "Widgets/Docking/SDockTab.h"

#define LOCTEXT_NAMESPACE "PluginsEditor"

class FPluginBrowserModule : public IPluginBrowser
{
public:
	virtual void StartupModule() override
	{
		FGlobalTabmanager::Get()->RegisterNomadTabSpawner(GetPluginsEditorTabName(), FOnSpawnTab::CreateRaw(this, &FPluginBrowserModule::SpawnPluginBrowserTab))
			.SetDisplayName(LOCTEXT("PluginsEditorTabTitle", "Plugins"))
			.SetTooltipText(LOCTEXT("PluginsEditorTooltipText", "Open the Plugins Browser tab."));
	}

	virtual void ShutdownModule() override
	{
		// The spawner holds a raw pointer to this module, so it has to go before the module does.
		FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(GetPluginsEditorTabName());
	}

	virtual TSharedRef<SWidget> CreatePluginBrowser() override
	{
		return SNew(SPluginBrowser);
	}

private:
	TSharedRef<SDockTab> SpawnPluginBrowserTab(const FSpawnTabArgs& SpawnTabArgs)
	{
		// Each spawn makes its own browser, which reads the plugin list afresh.
		return SNew(SDockTab)
			.TabRole(ETabRole::NomadTab)
			.Label(LOCTEXT("PluginsEditorTabTitle", "Plugins"))
			[
				CreatePluginBrowser()
			];
	}
};

#undef LOCTEXT_NAMESPACE

IMPLEMENT_MODULE(FPluginBrowserModule, PluginBrowser);
