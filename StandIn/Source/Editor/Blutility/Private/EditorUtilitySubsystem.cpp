/*
 * Opens editor utility widgets as nomad tabs of the global tab manager. Registering derives a tab
 * id from the Blueprint's path and stores the Blueprint under it; invoking that id runs the
 * spawner, which has the Blueprint make its tab and widget. The widget is then read back from the
 * Blueprint, not from the tab. The map of registered tabs is static, so module shutdown can clear
 * it without a subsystem instance.
 */
#include "EditorUtilitySubsystem.h"

#include "EditorUtilityWidget.h"
#include "EditorUtilityWidgetBlueprint.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/Docking/SDockTab.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorUtilityBlueprint, Log, All);

namespace
{
	/** The tool tabs registered in this editor session, by tab id. */
	TMap<FName, UEditorUtilityWidgetBlueprint*>& GetRegisteredTabs()
	{
		static TMap<FName, UEditorUtilityWidgetBlueprint*> RegisteredTabs;
		return RegisteredTabs;
	}
}

UEditorUtilityWidget* UEditorUtilitySubsystem::SpawnAndRegisterTab(UEditorUtilityWidgetBlueprint* InBlueprint)
{
	// Starts as None, so a null Blueprint registers nothing, opens nothing and yields null.
	FName NewTabID;
	return SpawnAndRegisterTabAndGetID(InBlueprint, NewTabID);
}

UEditorUtilityWidget* UEditorUtilitySubsystem::SpawnAndRegisterTabAndGetID(UEditorUtilityWidgetBlueprint* InBlueprint, FName& NewTabID)
{
	RegisterTabAndGetID(InBlueprint, NewTabID);
	// Must follow registration, since an id without a spawner is refused. The result is not
	// checked: a failed spawn shows in the widget returned below.
	SpawnRegisteredTabByID(NewTabID);
	return FindUtilityWidgetFromBlueprint(InBlueprint);
}

void UEditorUtilitySubsystem::RegisterTabAndGetID(UEditorUtilityWidgetBlueprint* InBlueprint, FName& NewTabID)
{
	if (!InBlueprint)
	{
		return;
	}
	// The full path keeps tools of the same name apart: "/Game/Tools/Paint.Paint" gives
	// "/Game/Tools/Paint.Paint_ActiveTab".
	const FName RegistrationName(*(InBlueprint->GetPathName() + TEXT("_ActiveTab")));
	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	// Registering a tool twice keeps its first spawner, and with it the title taken then.
	if (!TabManager->HasTabSpawner(RegistrationName))
	{
		TabManager->RegisterNomadTabSpawner(RegistrationName, FOnSpawnTab::CreateLambda([InBlueprint](const FSpawnTabArgs& Args)
		{
			return InBlueprint->SpawnEditorUITab(Args);
		})).SetDisplayName(InBlueprint->GetTabDisplayName());
	}
	InBlueprint->SetRegistrationName(RegistrationName);
	GetRegisteredTabs().Add(RegistrationName, InBlueprint);
	NewTabID = RegistrationName;
}

bool UEditorUtilitySubsystem::SpawnRegisteredTabByID(FName NewTabID)
{
	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	if (NewTabID.IsNone() || !TabManager->HasTabSpawner(NewTabID))
	{
		return false;
	}
	return TabManager->TryInvokeTab(FTabId(NewTabID)).IsValid();
}

bool UEditorUtilitySubsystem::DoesTabExist(FName NewTabID)
{
	return FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(NewTabID)).IsValid();
}

bool UEditorUtilitySubsystem::CloseTabByID(FName NewTabID)
{
	const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(NewTabID));
	return Tab && Tab->RequestCloseTab();
}

bool UEditorUtilitySubsystem::UnregisterTabByID(FName TabID)
{
	// Closed while still registered; the result is dropped because the tab may not be open.
	CloseTabByID(TabID);
	GetRegisteredTabs().Remove(TabID);
	return FGlobalTabmanager::Get()->UnregisterTabSpawner(TabID);
}

UEditorUtilityWidget* UEditorUtilitySubsystem::FindUtilityWidgetFromBlueprint(UEditorUtilityWidgetBlueprint* InBlueprint)
{
	return InBlueprint ? InBlueprint->GetCreatedWidget() : nullptr;
}

void UEditorUtilitySubsystem::ResetRegisteredTabs()
{
	// The loop runs over a copy of the ids, so it does not depend on the map while tabs close.
	TArray<FName> TabIds;
	GetRegisteredTabs().GetKeys(TabIds);
	const TSharedRef<FGlobalTabmanager>& TabManager = FGlobalTabmanager::Get();
	for (const FName& TabId : TabIds)
	{
		if (const TSharedPtr<SDockTab> Tab = TabManager->FindExistingLiveTab(FTabId(TabId)))
		{
			Tab->RequestCloseTab();
		}
		TabManager->UnregisterTabSpawner(TabId);
	}
	GetRegisteredTabs().Reset();
}
