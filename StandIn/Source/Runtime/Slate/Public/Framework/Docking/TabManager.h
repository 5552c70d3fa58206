// Tab spawners and the tabs they opened.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Internationalization/Text.h"
#include "Templates/SharedPointer.h"
#include "Misc/Attribute.h"
#include "Textures/SlateIcon.h"

class SDockTab;
class SDockingTabStack;
class SWindow;

/** Identifies a tab: its type (the spawner's name) and, for several tabs of one type, an instance. */
struct FTabId
{
	FName TabType;
	int32 InstanceId = INDEX_NONE;

	FTabId() = default;
	FTabId(const FName& InTabType) : TabType(InTabType) {}
	FTabId(const FName& InTabType, int32 InInstanceId) : TabType(InTabType), InstanceId(InInstanceId) {}

	bool operator==(const FTabId& Other) const { return TabType == Other.TabType && (InstanceId == INDEX_NONE || Other.InstanceId == INDEX_NONE || InstanceId == Other.InstanceId); }
	bool operator!=(const FTabId& Other) const { return !(*this == Other); }

	FString ToString() const { return InstanceId == INDEX_NONE ? TabType.ToString() : FString::Printf(TEXT("%s : %d"), *TabType.ToString(), InstanceId); }
	FText ToText() const { return FText::FromString(ToString()); }
};

/** What a spawner is given when its tab is to be made. */
struct FSpawnTabArgs
{
	explicit FSpawnTabArgs(const FTabId& InTabId) : TabId(InTabId) {}
	const FTabId& GetTabId() const { return TabId; }

private:
	FTabId TabId;
};

DECLARE_DELEGATE_RetVal_OneParam(TSharedRef<SDockTab>, FOnSpawnTab, const FSpawnTabArgs&);

namespace ETabSpawnerMenuType
{
	enum Type : int
	{
		Enabled,
		Disabled,
		Hidden,
	};
}

/** A registered way to make one type of tab. */
class SLATE_API FTabSpawnerEntry
{
public:
	FTabSpawnerEntry(const FName& InTabType, const FOnSpawnTab& InSpawnTabMethod) : TabType(InTabType), OnSpawnTab(InSpawnTabMethod) {}

	FTabSpawnerEntry& SetDisplayName(const FText& InLegibleName) { DisplayName = InLegibleName; return *this; }
	FTabSpawnerEntry& SetTooltipText(const FText& InTooltipText) { TooltipText = InTooltipText; return *this; }
	FTabSpawnerEntry& SetIcon(const FSlateIcon& InIcon) { Icon = InIcon; return *this; }
	FTabSpawnerEntry& SetMenuType(const TAttribute<ETabSpawnerMenuType::Type>& InMenuType) { MenuType = InMenuType.Get(); return *this; }

	FName GetTabType() const { return TabType; }
	const FText& GetDisplayName() const { return DisplayName; }
	const FText& GetTooltipText() const { return TooltipText; }
	const FSlateIcon& GetIcon() const { return Icon; }
	ETabSpawnerMenuType::Type GetMenuType() const { return MenuType; }

private:
	friend class FTabManager;

	FName TabType;
	FOnSpawnTab OnSpawnTab;
	FText DisplayName;
	FText TooltipText;
	FSlateIcon Icon;
	ETabSpawnerMenuType::Type MenuType = ETabSpawnerMenuType::Enabled;
};

/**
 * Makes tabs through registered spawners and keeps the ones that are open (live). A tab opened with no place
 * in a layout opens in a new floating window of its own (docking area, tab stack, the tab), as the editor does.
 */
class SLATE_API FTabManager : public TSharedFromThis<FTabManager>
{
public:
	FTabManager() = default;
	virtual ~FTabManager() = default;

	FTabSpawnerEntry& RegisterTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab);
	bool UnregisterTabSpawner(const FName TabId);
	bool HasTabSpawner(FName TabId) const;
	/** The spawner of that tab type, or null. */
	TSharedPtr<FTabSpawnerEntry> FindTabSpawnerFor(FName TabId) const;

	/** Brings the live tab with that id to the front, or spawns it; null when there is no spawner. */
	TSharedPtr<SDockTab> TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive = false);
	/** The open tab with that id, or null. */
	TSharedPtr<SDockTab> FindExistingLiveTab(const FTabId& TabId) const;

	/** Every open tab, in the order they were opened or last brought to the front (the front-most last). */
	TArray<TSharedRef<SDockTab>> GetLiveTabs() const;

	/** Closes every open tab and forgets every spawner. */
	void CloseAllTabsAndSpawners();

protected:
	friend class SDockTab;

	/** Removes a closing tab from its stack (closing its floating window when it was the last tab there). */
	void OnTabClosed(const TSharedRef<SDockTab>& ClosedTab);

	/** Puts a new tab in a new floating window. */
	void OpenTabInNewWindow(const TSharedRef<SDockTab>& NewTab, bool bActivate);

	/** The user closed a floating window: its tabs close with it. */
	void OnFloatingWindowClosed(const TSharedRef<SWindow>& Window);

	TMap<FName, TSharedRef<FTabSpawnerEntry>> TabSpawners;
	TArray<TSharedRef<SDockTab>> LiveTabs;
};

/** The application's tab manager: nomad tabs (editor tools) that can be opened from anywhere. */
class SLATE_API FGlobalTabmanager : public FTabManager
{
public:
	static const TSharedRef<FGlobalTabmanager>& Get();

	FTabSpawnerEntry& RegisterNomadTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab) { return RegisterTabSpawner(TabId, OnSpawnTab); }
	void UnregisterNomadTabSpawner(const FName TabId) { UnregisterTabSpawner(TabId); }

	/** The application's main window (dialogs are parented to it). */
	void SetRootWindow(const TSharedRef<SWindow> InRootWindow) { RootWindowPtr = InRootWindow; }
	TSharedPtr<SWindow> GetRootWindow() const { return RootWindowPtr.Pin(); }

private:
	TWeakPtr<SWindow> RootWindowPtr;
};
