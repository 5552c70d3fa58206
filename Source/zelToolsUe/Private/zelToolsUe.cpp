// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUe.h"

#include "CoreGlobals.h"
#include "Framework/Commands/UICommandList.h"
#include "LayersModule.h"
#include "Misc/MessageDialog.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"
#include "zelToolsUeCommands.h"
#include "zelToolsUePluginTileButton.h"
#include "zelToolsUeStyle.h"

// Brings the plug-in's editor features up and takes them down again. Startup overrides the Python
// settings, sets up the style and the command, then hooks the main menus, the Layers panel and the
// Plugins browser; shutdown withdraws each hook. The command list links the Window-menu entry to
// PluginButtonClicked, so it is filled before the menus are registered.
#define LOCTEXT_NAMESPACE "FzelToolsUeModule"

namespace
{
	/** Bound to this module while its extender sits in the Layers module's list. */
	FLayersModule::FLayersMenuExtender LayersPanelExtender;
}

void FzelToolsUeModule::StartupModule()
{
	ApplyPythonRemoteExecution(true);
	ApplyPythonEditorPreferences(true);

	FzelToolsUeStyle::Initialize();
	FzelToolsUeStyle::ReloadTextures();

	// The style comes first because the command set names it as the source of its icons.
	FzelToolsUeCommands::Register();

	PluginCommands = MakeShareable(new FUICommandList);
	PluginCommands->MapAction(
		FzelToolsUeCommands::Get().PluginAction,
		FExecuteAction::CreateRaw(this, &FzelToolsUeModule::PluginButtonClicked),
		FCanExecuteAction());

	// The callback runs once the tool menus are ready, which can be at once, so PluginCommands
	// must already be mapped here.
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(this, &FzelToolsUeModule::RegisterMenus));

	RegisterLayersPanelExtender();
	StartPackageButtonInjection();
}

void FzelToolsUeModule::ShutdownModule()
{
	// While the editor quits, the overridden values stay in memory so nothing is written back.
	if (!IsEngineExitRequested())
	{
		ApplyPythonRemoteExecution(false);
		ApplyPythonEditorPreferences(false);
	}

	// The callback holds a raw pointer to this module and would outlive it if left registered.
	UToolMenus::UnRegisterStartupCallback(this);
	UToolMenus::UnregisterOwner(this);

	UnregisterLayersPanelExtender();
	StopPackageButtonInjection();

	FzelToolsUeStyle::Shutdown();
	FzelToolsUeCommands::Unregister();
}

void FzelToolsUeModule::PluginButtonClicked()
{
	const FText DialogText = FText::Format(
		LOCTEXT("PluginButtonDialogText", "Add code to {0} in {1} to override this button's actions"),
		FText::FromString(TEXT("FzelToolsUeModule::PluginButtonClicked()")),
		FText::FromString(TEXT("zelToolsUe")));
	FMessageDialog::Open(EAppMsgType::Ok, DialogText);
}

void FzelToolsUeModule::RegisterMenus()
{
	// Tags everything added in this scope with this module as owner, which is what lets
	// UnregisterOwner(this) remove it at shutdown.
	FToolMenuOwnerScoped OwnerScoped(this);

	UToolMenu* WindowMenu = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.MainMenu.Window"));
	FToolMenuSection& WindowLayoutSection = WindowMenu->FindOrAddSection(TEXT("WindowLayout"));
	WindowLayoutSection.AddMenuEntryWithCommandList(FzelToolsUeCommands::Get().PluginAction, PluginCommands);

	UToolMenu* ToolbarMenu = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.LevelEditorToolBar.User"));
	ToolbarMenu->FindOrAddSection(TEXT("zelBarSection"));
}

void FzelToolsUeModule::RegisterLayersPanelExtender()
{
	// The bound delegate doubles as the "already registered" flag, so a second call adds no
	// duplicate.
	if (LayersPanelExtender.IsBound())
	{
		return;
	}

	FLayersModule& LayersModule = FModuleManager::LoadModuleChecked<FLayersModule>(TEXT("Layers"));
	LayersPanelExtender = FLayersModule::FLayersMenuExtender::CreateRaw(this, &FzelToolsUeModule::ExtendLayersPanelMenu);
	LayersModule.GetAllLayersMenuExtenders().Add(LayersPanelExtender);

	UE_LOG(LogTemp, Display, TEXT("zelToolsUe: 图层右键菜单扩展器已注册"));
}

void FzelToolsUeModule::UnregisterLayersPanelExtender()
{
	if (!LayersPanelExtender.IsBound())
	{
		return;
	}

	// Looks the module up without loading it, since Layers may already be gone at shutdown.
	if (FLayersModule* LayersModule = FModuleManager::GetModulePtr<FLayersModule>(TEXT("Layers")))
	{
		// The list holds its own copy of the delegate, which the Unbind below does not reach, so
		// entries are matched by the object they are bound to.
		LayersModule->GetAllLayersMenuExtenders().RemoveAll([this](const FLayersModule::FLayersMenuExtender& Extender)
		{
			return Extender.IsBoundToObject(this);
		});
	}
	LayersPanelExtender.Unbind();
}

#undef LOCTEXT_NAMESPACE

IMPLEMENT_MODULE(FzelToolsUeModule, zelToolsUe)
