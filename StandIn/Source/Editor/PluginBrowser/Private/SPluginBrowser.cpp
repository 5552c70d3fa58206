/*
 * Lists the discovered plugins as a column of tiles, sorted by friendly name.
 */
#include "SPluginBrowser.h"

#include "Interfaces/IPluginManager.h"
#include "SPluginTile.h"
#include "Widgets/SBoxPanel.h"

void SPluginBrowser::Construct(const FArguments& InArgs)
{
	ChildSlot
	[
		SAssignNew(TileList, SVerticalBox)
	];
	// Runs last because it fills TileList, assigned just above.
	RebuildPluginTiles();
}

void SPluginBrowser::RebuildPluginTiles()
{
	// Clearing first lets a rebuild replace the tiles instead of adding a second set.
	TileList->ClearChildren();
	TArray<TSharedRef<IPlugin>> Plugins = IPluginManager::Get().GetDiscoveredPlugins();
	Plugins.Sort([](const TSharedRef<IPlugin>& A, const TSharedRef<IPlugin>& B) { return A->GetFriendlyName() < B->GetFriendlyName(); });
	for (const TSharedRef<IPlugin>& Plugin : Plugins)
	{
		TileList->AddSlot().AutoHeight().Padding(2.0f)
		[
			SNew(SPluginTile, Plugin)
		];
	}
}
