/*
 * Spawns tabs on request, tracks the open ones and closes them together with their windows.
 * TryInvokeTab first looks for a live tab with the same id, and otherwise runs the registered
 * spawner and opens the result in a window of its own. Closing can start from a tab or from its
 * window, and both ways meet in OnTabClosed. LiveTabs is the shared record that says which tabs
 * are still open.
 */
#include "Framework/Docking/TabManager.h"

#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/SDockingTabStack.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"

DEFINE_LOG_CATEGORY_STATIC(LogTabManager, Log, All);

FTabSpawnerEntry& FTabManager::RegisterTabSpawner(const FName TabId, const FOnSpawnTab& OnSpawnTab)
{
	if (HasTabSpawner(TabId))
	{
		UE_LOG(LogTabManager, Warning, TEXT("A tab spawner named '%s' is registered already; it is replaced."), *TabId.ToString());
	}
	TSharedRef<FTabSpawnerEntry> Entry = MakeShared<FTabSpawnerEntry>(TabId, OnSpawnTab);
	TabSpawners.Add(TabId, Entry);
	// The reference stays good only while the entry is registered, unless the caller holds the
	// entry through a shared pointer as well.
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

TSharedPtr<FTabSpawnerEntry> FTabManager::FindTabSpawnerFor(FName TabId) const
{
	const TSharedRef<FTabSpawnerEntry>* Spawner = TabSpawners.Find(TabId);
	return Spawner ? TSharedPtr<FTabSpawnerEntry>(*Spawner) : nullptr;
}

TSharedPtr<SDockTab> FTabManager::TryInvokeTab(const FTabId& TabId, bool bInvokeAsInactive)
{
	if (TSharedPtr<SDockTab> Existing = FindExistingLiveTab(TabId))
	{
		// An inactive invoke returns the existing tab without changing its place in LiveTabs or
		// activating it.
		if (!bInvokeAsInactive)
		{
			// The front-most tab is the last one.
			LiveTabs.Remove(Existing.ToSharedRef());
			LiveTabs.Add(Existing.ToSharedRef());
			Existing->ActivateInParent(ETabActivationCause::SetDirectly);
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
	// The id is set here, whatever the spawner did, because FindExistingLiveTab compares it on the
	// next invoke.
	NewTab->LayoutIdentifier = TabId;
	// A label chosen by the spawner callback is kept; the entry's display name only fills a gap.
	if (NewTab->GetTabLabel().IsEmpty())
	{
		NewTab->SetLabel((*Spawner)->GetDisplayName());
	}
	NewTab->OwnerManager = SharedThis(this);
	NewTab->bClosed = false;
	// Recorded before the window opens, so a lookup made while it opens already finds this tab.
	LiveTabs.Add(NewTab);
	OpenTabInNewWindow(NewTab, !bInvokeAsInactive);
	return NewTab;
}

void FTabManager::OpenTabInNewWindow(const TSharedRef<SDockTab>& NewTab, bool bActivate)
{
	TSharedPtr<SDockingTabStack> Stack;
	TSharedPtr<SDockingArea> Area;
	const TSharedRef<SWindow> Window = SNew(SWindow)
		.Title(TAttribute<FText>::Create(TAttribute<FText>::FGetter::CreateSP(NewTab, &SDockTab::GetTabLabel)))
		.ClientSize(FVector2D(800.0, 600.0))
		[
			SAssignNew(Area, SDockingArea)
			[
				SAssignNew(Stack, SDockingTabStack)
			]
		];
	Area->SetParentWindow(Window);
	Stack->AddTab(NewTab);

	// The window may outlive the manager; a weak pointer lets the callback do nothing then and
	// doesn't keep the manager alive.
	const TWeakPtr<FTabManager> WeakManager = SharedThis(this);
	Window->GetOnWindowClosedEvent().AddLambda([WeakManager](const TSharedRef<SWindow>& ClosedWindow)
	{
		if (const TSharedPtr<FTabManager> Manager = WeakManager.Pin())
		{
			Manager->OnFloatingWindowClosed(ClosedWindow);
		}
	});
	if (FSlateApplication::IsInitialized())
	{
		FSlateApplication::Get().AddWindow(Window, true);
		if (!bActivate)
		{
			// An inactive tab opens behind the window that was active.
			if (const TSharedPtr<SWindow> Previous = FSlateApplication::Get().GetTopLevelWindows().Num() > 1 ? TSharedPtr<SWindow>(FSlateApplication::Get().GetTopLevelWindows()[0]) : nullptr)
			{
				Previous->BringToFront();
			}
		}
	}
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
	// Iterates over a copy because OnTabClosed removes entries from LiveTabs.
	const TArray<TSharedRef<SDockTab>> TabsToClose = LiveTabs;
	for (const TSharedRef<SDockTab>& Tab : TabsToClose)
	{
		OnTabClosed(Tab);
	}
	LiveTabs.Reset();
	TabSpawners.Reset();
}

void FTabManager::OnTabClosed(const TSharedRef<SDockTab>& ClosedTab)
{
	// Removal comes first and guards against re-entry: destroying the window below can fire its
	// closed event, which leads back here through OnFloatingWindowClosed. A tab no longer listed
	// is ignored, so it isn't notified twice.
	if (LiveTabs.Remove(ClosedTab) == 0)
	{
		return;
	}
	// Fetched before RemoveTab, which cuts the tab's link to its stack.
	const TSharedPtr<SWindow> Window = ClosedTab->GetParentWindow();
	if (const TSharedPtr<SDockingTabStack> Stack = ClosedTab->GetParentDockTabStack())
	{
		Stack->RemoveTab(ClosedTab);
		// The window goes with the last tab of the stack. If the window's own closing started
		// this, IsDestroyed can prevent a second destruction.
		if (Stack->GetNumTabs() == 0 && Window.IsValid() && !Window->IsDestroyed())
		{
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().DestroyWindowImmediately(Window.ToSharedRef());
			}
			else
			{
				Window->DestroyWindowImmediately();
			}
		}
	}
	// Sent last, when the tab has already left LiveTabs and its stack.
	ClosedTab->NotifyClosed();
}

void FTabManager::OnFloatingWindowClosed(const TSharedRef<SWindow>& Window)
{
	// A copy again, as each match is removed from LiveTabs during the loop.
	const TArray<TSharedRef<SDockTab>> Tabs = LiveTabs;
	for (const TSharedRef<SDockTab>& Tab : Tabs)
	{
		if (Tab->GetParentWindow() == Window)
		{
			OnTabClosed(Tab);
		}
	}
}

const TSharedRef<FGlobalTabmanager>& FGlobalTabmanager::Get()
{
	// Created on the first call; the static reference then holds the instance until the program's
	// statics are destroyed.
	static const TSharedRef<FGlobalTabmanager> Instance = MakeShared<FGlobalTabmanager>();
	return Instance;
}
