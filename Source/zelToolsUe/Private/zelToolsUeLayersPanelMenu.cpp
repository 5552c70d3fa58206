// Copyright 青石鹤. All Rights Reserved.

// The plug-in's section of the Layers panel's context menu, built anew on every right-click
// from the entries Python registered: flat entries first, then one sub-menu per distinct name.

#include "zelToolsUe.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Textures/SlateIcon.h"
#include "zelToolsUeLayerCtxMenu.h"
#include "zelToolsUeStyle.h"

// ExtendLayersPanelMenu only hands the panel a callback; FillLayersPanelSection does the work when
// the menu is built. It reads the registered entries once for the flat items and the sub-menu
// names, and FillLayerSubMenu reads them again for its own name. A click ends in ExecutePython
// with the command stored in that menu item.
#define LOCTEXT_NAMESPACE "FzelToolsUeModule"

namespace
{
	const TCHAR* const CommonIconName = TEXT("zelToolsUe.Common");

	void AddLayerEntry(FMenuBuilder& Builder, const FZelLayerCtxMenuEntry& Entry)
	{
		// The lambda captures this copy because the registered array may be changed or cleared
		// before the click.
		const FString Command = Entry.PythonCommand;
		const FUIAction Action(FExecuteAction::CreateLambda([Command]() { UZelLayerCtxMenuLibrary::ExecutePython(Command); }));
		// Custom icon names are looked up in the plug-in's own style set too, not in the editor's.
		const FSlateIcon Icon(FzelToolsUeStyle::GetStyleSetName(), Entry.IconName.IsEmpty() ? FName(CommonIconName) : FName(*Entry.IconName));
		const FText ToolTip = Entry.ToolTip.IsEmpty() ? FText::GetEmpty() : FText::FromString(Entry.ToolTip);

		Builder.AddMenuEntry(FText::FromString(Entry.Label), ToolTip, Icon, Action, NAME_None, EUserInterfaceActionType::Button);
	}

	// Takes the name by value: the delegate stores it, and the array it came from is gone by the
	// time the sub-menu is filled.
	void FillLayerSubMenu(FMenuBuilder& Builder, FString SubMenuName)
	{
		for (const FZelLayerCtxMenuEntry& Entry : UZelLayerCtxMenuLibrary::GetRegisteredEntries())
		{
			if (Entry.SubMenu.Equals(SubMenuName, ESearchCase::IgnoreCase))
			{
				AddLayerEntry(Builder, Entry);
			}
		}
	}

	void AddRegisteredLayerEntries(FMenuBuilder& Builder)
	{
		const TArray<FZelLayerCtxMenuEntry>& Entries = UZelLayerCtxMenuLibrary::GetRegisteredEntries();

		// Names are collected without regard to case, and the first spelling becomes the title.
		// Entries A (no sub-menu), B ("FBX"), C (no sub-menu) and D ("fbx") give A and C, then one
		// sub-menu "FBX" holding B and D.
		TArray<FString> SubMenuNames;
		for (const FZelLayerCtxMenuEntry& Entry : Entries)
		{
			if (Entry.SubMenu.IsEmpty())
			{
				AddLayerEntry(Builder, Entry);
			}
			else if (!SubMenuNames.ContainsByPredicate([&Entry](const FString& Name) { return Name.Equals(Entry.SubMenu, ESearchCase::IgnoreCase); }))
			{
				SubMenuNames.Add(Entry.SubMenu);
			}
		}

		const FSlateIcon SubMenuIcon(FzelToolsUeStyle::GetStyleSetName(), CommonIconName);
		for (const FString& SubMenuName : SubMenuNames)
		{
			Builder.AddSubMenu(
				FText::FromString(SubMenuName),
				FText::GetEmpty(),
				FNewMenuDelegate::CreateStatic(&FillLayerSubMenu, SubMenuName),
				/*bInOpenSubMenuOnClick*/ false,
				SubMenuIcon,
				/*bInShouldCloseWindowAfterMenuSelection*/ true);
		}
	}

	void FillLayersPanelSection(FMenuBuilder& Builder)
	{
		Builder.BeginSection(TEXT("zelLayers"), LOCTEXT("zelLayersSection", "青石鹤"));
		AddRegisteredLayerEntries(Builder);
		Builder.EndSection();
	}
}

TSharedRef<FExtender> FzelToolsUeModule::ExtendLayersPanelMenu(const TSharedRef<FUICommandList> CommandList)
{
	TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	// The hook point is the panel's own LayersCreate section; Before places this section above it.
	Extender->AddMenuExtension(TEXT("LayersCreate"), EExtensionHook::Before, CommandList,
		FMenuExtensionDelegate::CreateStatic(&FillLayersPanelSection));
	return Extender;
}

#undef LOCTEXT_NAMESPACE
