/*
 * Sets up the level editor's own tab manager and the main menu that leads to its tabs. Startup
 * loads the menu system, creates the tab manager, registers the Layers tab and then builds the
 * menus, in that order, because each step uses the ones before it. Choosing Layers in the Window
 * menu invokes the tab by id, which calls back into this module to spawn it with a panel from the
 * Layers module. Shutdown closes the tabs and lets the manager go.
 */
#include "LevelEditor.h"

#include "LayersModule.h"
#include "Modules/ModuleManager.h"
#include "Widgets/Docking/SDockTab.h"
#include "ToolMenus.h"

#define LOCTEXT_NAMESPACE "LevelEditor"

// An id ties a spawner to the calls that invoke it, so both must use the same constant. Of these,
// only LevelEditorLayerBrowser gets a spawner in this module.
const FName LevelEditorTabIds::LevelEditorViewport(TEXT("LevelEditorViewport"));
const FName LevelEditorTabIds::LevelEditorToolBox(TEXT("LevelEditorToolBox"));
const FName LevelEditorTabIds::LevelEditorSceneOutliner(TEXT("LevelEditorSceneOutliner"));
const FName LevelEditorTabIds::LevelEditorSelectionDetails(TEXT("LevelEditorSelectionDetails"));
const FName LevelEditorTabIds::LevelEditorLayerBrowser(TEXT("LevelEditorLayerBrowser"));
const FName LevelEditorTabIds::OutputLog(TEXT("OutputLog"));

void FLevelEditorModule::StartupModule()
{
	// RegisterMenus uses UToolMenus, so its module has to be loaded first.
	FModuleManager::Get().LoadModuleChecked(TEXT("ToolMenus"));
	LevelEditorTabManager = MakeShareable(new FTabManager());
	// CreateRaw keeps a plain pointer to this module, so the spawner must not be invoked once the
	// module is destroyed.
	LevelEditorTabManager->RegisterTabSpawner(LevelEditorTabIds::LevelEditorLayerBrowser, FOnSpawnTab::CreateRaw(this, &FLevelEditorModule::SpawnLayerBrowserTab))
		.SetDisplayName(LOCTEXT("LayersTabTitle", "Layers"))
		.SetTooltipText(LOCTEXT("LayersTabToolTip", "Open the Layers tab. Use this to manage which actors are on which layers."));
	// Comes after the tab manager is made: the Layers entry takes a weak pointer to it, which
	// would stay null if taken earlier.
	RegisterMenus();
}

void FLevelEditorModule::ShutdownModule()
{
	if (LevelEditorTabManager.IsValid())
	{
		// Done before the reset, because others may still hold the shared manager and it would
		// then live on with its spawner.
		LevelEditorTabManager->CloseAllTabsAndSpawners();
		LevelEditorTabManager.Reset();
	}
}

TSharedRef<SDockTab> FLevelEditorModule::SpawnLayerBrowserTab(const FSpawnTabArgs& Args)
{
	// The Layers module is loaded when the tab is first opened, not at editor startup.
	FLayersModule& LayersModule = FModuleManager::LoadModuleChecked<FLayersModule>("Layers");
	return SNew(SDockTab)
		.TabRole(ETabRole::PanelTab)
		.Label(LOCTEXT("LayersTabTitle", "Layers"))
		[
			LayersModule.CreateLayerBrowser()
		];
}

void FLevelEditorModule::RegisterMenus()
{
	UToolMenus* ToolMenus = UToolMenus::Get();

	// The second name is the parent menu, from which this menu inherits.
	UToolMenu* MainMenu = ToolMenus->RegisterMenu(TEXT("LevelEditor.MainMenu"), TEXT("MainFrame.MainMenu"), EMultiBoxType::MenuBar, false);
	struct FMainMenuEntry
	{
		const TCHAR* Name;
		FText Label;
		FText ToolTip;
	};
	const FMainMenuEntry MainMenuEntries[] = {
		{ TEXT("File"), LOCTEXT("FileMenu", "File"), LOCTEXT("FileMenu_ToolTip", "Open the file menu") },
		{ TEXT("Edit"), LOCTEXT("EditMenu", "Edit"), LOCTEXT("EditMenu_ToolTip", "Open the edit menu") },
		{ TEXT("Window"), LOCTEXT("WindowMenu", "Window"), LOCTEXT("WindowMenu_ToolTip", "Open new windows or tabs.") },
		{ TEXT("Tools"), LOCTEXT("ToolsMenu", "Tools"), LOCTEXT("ToolsMenu_ToolTip", "Level Tools") },
		{ TEXT("Help"), LOCTEXT("HelpMenu", "Help"), LOCTEXT("HelpMenu_ToolTip", "Open the help menu") },
	};
	FToolMenuSection& MainSection = MainMenu->AddSection(NAME_None);
	for (const FMainMenuEntry& Entry : MainMenuEntries)
	{
		// The entry's name is also the last part of the submenu's path: "File" opens
		// "LevelEditor.MainMenu.File", registered on the next line. The two have to match for the
		// submenu to be found.
		MainSection.AddEntry(FToolMenuEntry::InitSubMenu(Entry.Name, Entry.Label, Entry.ToolTip));
		ToolMenus->RegisterMenu(UToolMenus::JoinMenuPaths(MainMenu->MenuName, Entry.Name), NAME_None, EMultiBoxType::Menu, false);
	}
	// Added without entries, as a named place that other code can fill.
	MainMenu->AddSection(TEXT("PythonTools"));

	// Extends the Edit menu that the loop above registered.
	FToolMenuSection& ConfigurationSection = ToolMenus->ExtendMenu(TEXT("LevelEditor.MainMenu.Edit"))->AddSection(TEXT("Configuration"), LOCTEXT("ConfigurationHeading", "Configuration"));
	ConfigurationSection.AddMenuEntry(TEXT("PluginsEditor"), LOCTEXT("PluginsEditorMenuLabel", "Plugins"), LOCTEXT("PluginsEditorMenuTooltip", "Open the Plugins Browser tab."),
		FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([]()
		{
			// The tab is looked up by name at the click, so this module needs no link to the one
			// that provides it.
			FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TEXT("PluginsEditor")));
		})));

	UToolMenu* WindowMenu = ToolMenus->ExtendMenu(TEXT("LevelEditor.MainMenu.Window"));
	FToolMenuSection& TabsSection = WindowMenu->AddSection(TEXT("LevelEditor"), LOCTEXT("LevelEditorTabs", "Level Editor"));
	// The menus may outlast the tab manager. A weak pointer lets ShutdownModule release it, and a
	// click after that does nothing; a shared pointer in the lambda would keep it alive.
	TWeakPtr<FTabManager> WeakTabManager = LevelEditorTabManager;
	TabsSection.AddMenuEntry(LevelEditorTabIds::LevelEditorLayerBrowser, LOCTEXT("LayersTabTitle", "Layers"), LOCTEXT("LayersTabToolTip", "Open the Layers tab. Use this to manage which actors are on which layers."),
		FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([WeakTabManager]()
		{
			if (const TSharedPtr<FTabManager> TabManager = WeakTabManager.Pin())
			{
				TabManager->TryInvokeTab(FTabId(LevelEditorTabIds::LevelEditorLayerBrowser));
			}
		})));
	WindowMenu->AddSection(TEXT("WindowLayout"), LOCTEXT("WindowLayoutHeading", "Layout"));

	// Registered with no entries, so that tools can extend this toolbar by name.
	ToolMenus->RegisterMenu(TEXT("LevelEditor.LevelEditorToolBar.User"), NAME_None, EMultiBoxType::SlimHorizontalToolBar, false);
}

#undef LOCTEXT_NAMESPACE

IMPLEMENT_MODULE(FLevelEditorModule, LevelEditor);
