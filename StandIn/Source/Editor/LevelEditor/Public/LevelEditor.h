// The level editor module: its tab manager and tab ids.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Docking/TabManager.h"
#include "Modules/ModuleInterface.h"

/** The ids of the level editor's tabs. */
struct LEVELEDITOR_API LevelEditorTabIds
{
	static const FName LevelEditorViewport;
	static const FName LevelEditorToolBox;
	static const FName LevelEditorSceneOutliner;
	static const FName LevelEditorSelectionDetails;
	static const FName LevelEditorLayerBrowser;
	static const FName OutputLog;
};

class LEVELEDITOR_API FLevelEditorModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** The tab manager of the level editor's tabs (the Layers panel among them). */
	virtual TSharedPtr<FTabManager> GetLevelEditorTabManager() const { return LevelEditorTabManager; }

private:
	void RegisterMenus();
	TSharedRef<SDockTab> SpawnLayerBrowserTab(const FSpawnTabArgs& Args);

	TSharedPtr<FTabManager> LevelEditorTabManager;
};
