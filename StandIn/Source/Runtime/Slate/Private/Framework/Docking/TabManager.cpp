#include "Framework/Docking/TabManager.h"

#include "Widgets/Docking/SDockTab.h"

DEFINE_LOG_CATEGORY_STATIC(LogTabManager, Log, All);

FTabSpawnerEntry& FTabManager::RegisterTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab)
{
	if (HasTabSpawner(TabId))
	{
		UE_LOG(LogTabManager, Warning, TEXT("A tab spawner named '%s' is registered already; it is replaced."), *TabId.ToString());
	}
	TSharedRef<FTabSpawnerEntry> Entry = MakeShared<FTabSpawnerEntry>(TabId, OnSpawnTab);
	TabSpawners.Add(TabId, Entry);
	return *Entry;
}

bool FTabManager::UnregisterTabSpawner(const FName TabId)
{
	return TabSpawners.Remove(TabId) > 0;
}

bool FTabManager::HasTabSpawner(FName TabId) const
{
	return TabSpawners.Contains(TabId);
}

TSharedPtr<SDockTab> FTabManager::TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive)
{
	if (TSharedPtr<SDockTab> Existing = FindExistingLiveTab(TabId))
	{
		if (!bInvokeAsInactive)
		{
			// The front-most tab is the last one.
			LiveTabs.Remove(Existing.ToSharedRef());
			LiveTabs.Add(Existing.ToSharedRef());
		}
		return Existing;
	}

	const TSharedRef<FTabSpawnerEntry>* Spawner = TabSpawners.Find(TabId.TabType);
	if (!Spawner || !(*Spawner)->OnSpawnTab.IsBound())
	{
		UE_LOG(LogTabManager, Warning, TEXT("Cannot invoke tab '%s': no spawner is registered for it."), *TabId.ToString());
		return nullptr;
	}

	TSharedRef<SDockTab> NewTab = (*Spawner)->OnSpawnTab.Execute(FSpawnTabArgs(TabId));
	NewTab->LayoutIdentifier = TabId;
	if (NewTab->GetTabLabel().IsEmpty())
	{
		NewTab->SetLabel((*Spawner)->GetDisplayName());
	}
	NewTab->OwnerManager = SharedThis(this);
	LiveTabs.Add(NewTab);
	return NewTab;
}

TSharedPtr<SDockTab> FTabManager::FindExistingLiveTab(const FTabId& TabId) const
{
	for (const TSharedRef<SDockTab>& Tab : LiveTabs)
	{
		if (Tab->GetLayoutIdentifier() == TabId)
		{
			return Tab;
		}
	}
	return nullptr;
}

TArray<TSharedRef<SDockTab>> FTabManager::GetLiveTabs() const
{
	return LiveTabs;
}

void FTabManager::CloseAllTabsAndSpawners()
{
	const TArray<TSharedRef<SDockTab>> TabsToClose = LiveTabs;
	for (const TSharedRef<SDockTab>& Tab : TabsToClose)
	{
		Tab->RequestCloseTab();
	}
	LiveTabs.Reset();
	TabSpawners.Reset();
}

void FTabManager::OnTabClosed(const TSharedRef<SDockTab>& ClosedTab)
{
	LiveTabs.Remove(ClosedTab);
}

const TSharedRef<FGlobalTabmanager>& FGlobalTabmanager::Get()
{
	static const TSharedRef<FGlobalTabmanager> Instance = MakeShared<FGlobalTabmanager>();
	return Instance;
}
