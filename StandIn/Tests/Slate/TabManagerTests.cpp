/*
 * Drives the docking tab manager through the life of a tab: spawning, finding, closing, refusing
 * to close and reopening. The fixture starts a Slate application, registers one spawner and counts
 * spawns and closes, so a test can tell a new tab from a reused one and a real close from a
 * repeated request. Invoking a tab runs the spawner, and the manager puts the result in a window
 * of its own. The last two tests use the global tab manager instead, which lives outside the
 * fixture.
 */
#include <gtest/gtest.h>

#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/SDockingTabStack.h"
#include "Framework/Docking/TabManager.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	// Gives each test a fresh application and manager. The spawner's lambdas capture the fixture
	// itself, so the manager must let go of its tabs before the fixture is destroyed.
	class FTabManagerFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Tabs open in windows that belong to the application, so it has to exist before the
			// first tab is invoked.
			FSlateApplication::Create();
			Manager = MakeShared<FTabManager>();
			// Registering creates no tab; the lambda runs when the tab is invoked and none is
			// live.
			Manager->RegisterTabSpawner(TEXT("SampleTab"), FOnSpawnTab::CreateLambda([this](const FSpawnTabArgs& Args)
			{
				++Spawns;
				return SNew(SDockTab)
					.TabRole(ETabRole::NomadTab)
					.OnTabClosed_Lambda([this](TSharedRef<SDockTab>) { ++Closes; })
					[
						SAssignNew(Content, STextBlock).Text(FText::FromString(TEXT("content")))
					];
			})).SetDisplayName(FText::FromString(TEXT("Sample")));
		}

		void TearDown() override
		{
			// The tabs are closed while the application still exists, because closing them also
			// destroys their windows. Shutdown therefore comes last.
			Manager->CloseAllTabsAndSpawners();
			Manager.Reset();
			FSlateApplication::Shutdown();
		}

		TSharedPtr<FTabManager> Manager;
		// Text widget of the most recently spawned tab; another spawn overwrites it.
		TSharedPtr<STextBlock> Content;
		int32 Spawns = 0;
		int32 Closes = 0;
	};
}

TEST_F(FTabManagerFixture, InvokingSpawnsOnceAndFindsTheLiveTab)
{
	EXPECT_FALSE(Manager->FindExistingLiveTab(FTabId(TEXT("SampleTab"))).IsValid());
	const TSharedPtr<SDockTab> Tab = Manager->TryInvokeTab(FTabId(TEXT("SampleTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Spawns, 1);
	// The lower-case id finds the same tab because FName comparison ignores case.
	EXPECT_EQ(Manager->FindExistingLiveTab(FTabId(TEXT("sampletab"))), Tab);
	// The spawned tab sets no label of its own, so it shows the spawner's display name.
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Sample")));
	EXPECT_EQ(Tab->GetTabRole(), ETabRole::NomadTab);
	EXPECT_TRUE(Tab->IsForeground());
	// Invoking a live tab returns it without running the spawner, so the count stays at 1.
	EXPECT_EQ(Manager->TryInvokeTab(FTabId(TEXT("SampleTab"))), Tab);
	EXPECT_EQ(Spawns, 1);
	EXPECT_FALSE(Manager->TryInvokeTab(FTabId(TEXT("Unknown"))).IsValid());
}

TEST_F(FTabManagerFixture, ATabOpensInItsOwnWindowWithItsContentInTheTree)
{
	const TSharedPtr<SDockTab> Tab = Manager->TryInvokeTab(FTabId(TEXT("SampleTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(&Tab->GetContent().Get(), Content.Get());
	const TSharedPtr<SWindow> Window = Tab->GetParentWindow();
	ASSERT_TRUE(Window.IsValid());
	EXPECT_EQ(Window->GetTitle().ToString(), FString(TEXT("Sample")));
	EXPECT_TRUE(FSlateApplication::Get().GetTopLevelWindows().Contains(Window.ToSharedRef()));
	EXPECT_EQ(FSlateApplication::Get().FindWidgetWindow(Content.ToSharedRef()), Window);
	EXPECT_EQ(FSlateApplication::Get().FindWidgetWindow(Tab.ToSharedRef()), Window);

	// The tab widget is the handle in the well; the content hangs under the stack's content area.
	const TSharedPtr<SDockingTabStack> Stack = Tab->GetParentDockTabStack();
	ASSERT_TRUE(Stack.IsValid());
	EXPECT_EQ(Stack->GetForegroundTab(), Tab);
	EXPECT_EQ(Tab->GetParentWidget()->GetTypeAsString(), FString(TEXT("SDockingTabWell")));
	bool bContentUnderStack = false;
	// Walks from the content up to the root. The stack must turn up on the way, while the tab
	// itself must not, since the tab is not an ancestor of its content.
	for (TSharedPtr<SWidget> Widget = Content; Widget.IsValid(); Widget = Widget->GetParentWidget())
	{
		bContentUnderStack |= Widget.Get() == Stack.Get();
		EXPECT_NE(Widget.Get(), Tab.Get());
	}
	EXPECT_TRUE(bContentUnderStack);
}

TEST_F(FTabManagerFixture, ClosingTheTabClosesItsWindowAndCanReopen)
{
	const TSharedPtr<SDockTab> Tab = Manager->TryInvokeTab(FTabId(TEXT("SampleTab")));
	const TSharedPtr<SWindow> Window = Tab->GetParentWindow();
	EXPECT_TRUE(Tab->RequestCloseTab());
	EXPECT_EQ(Closes, 1);
	EXPECT_FALSE(Tab->IsForeground());
	EXPECT_FALSE(Manager->FindExistingLiveTab(FTabId(TEXT("SampleTab"))).IsValid());
	EXPECT_TRUE(Window->IsDestroyed());
	EXPECT_FALSE(FSlateApplication::Get().GetTopLevelWindows().Contains(Window.ToSharedRef()));
	// A tab that is already closed reports false and does not fire its close handler again.
	EXPECT_FALSE(Tab->RequestCloseTab());
	EXPECT_EQ(Closes, 1);

	const TSharedPtr<SDockTab> Reopened = Manager->TryInvokeTab(FTabId(TEXT("SampleTab")));
	EXPECT_EQ(Spawns, 2);
	// The old tab is still held here, so the new one cannot reuse its address and the comparison
	// is meaningful.
	EXPECT_NE(Reopened, Tab);
}

TEST_F(FTabManagerFixture, ClosingTheWindowClosesItsTabs)
{
	const TSharedPtr<SDockTab> Tab = Manager->TryInvokeTab(FTabId(TEXT("SampleTab")));
	Tab->GetParentWindow()->RequestDestroyWindow();
	// Destroying a window by request is deferred: the tab stays live until the next application
	// tick carries it out.
	EXPECT_TRUE(Manager->FindExistingLiveTab(FTabId(TEXT("SampleTab"))).IsValid());
	FSlateApplication::Get().Tick();
	EXPECT_FALSE(Manager->FindExistingLiveTab(FTabId(TEXT("SampleTab"))).IsValid());
	EXPECT_EQ(Closes, 1);
}

TEST_F(FTabManagerFixture, ATabThatRefusesStaysOpen)
{
	bool bMayClose = false;
	const TSharedPtr<SDockTab> Tab = Manager->TryInvokeTab(FTabId(TEXT("SampleTab")));
	// The lambda reads the local by reference, so flipping the flag below changes the answer
	// without rebinding. The tab is closed before the test ends, while the flag still exists.
	Tab->SetCanCloseTab(SDockTab::FCanCloseTab::CreateLambda([&bMayClose]() { return bMayClose; }));
	EXPECT_FALSE(Tab->RequestCloseTab());
	EXPECT_TRUE(Tab->IsForeground());
	bMayClose = true;
	EXPECT_TRUE(Tab->RequestCloseTab());
}

TEST_F(FTabManagerFixture, GlobalTabManagerSpawnsNomadTabs)
{
	const TSharedRef<FGlobalTabmanager>& Global = FGlobalTabmanager::Get();
	Global->RegisterNomadTabSpawner(TEXT("StandInNomadTab"), FOnSpawnTab::CreateLambda([](const FSpawnTabArgs&)
	{
		return SNew(SDockTab).TabRole(ETabRole::NomadTab).Label(FText::FromString(TEXT("Nomad")))[SNew(STextBlock)];
	}));
	const TSharedPtr<SDockTab> Tab = Global->TryInvokeTab(FTabId(TEXT("StandInNomadTab")));
	ASSERT_TRUE(Tab.IsValid());
	EXPECT_EQ(Tab->GetTabLabel().ToString(), FString(TEXT("Nomad")));
	EXPECT_EQ(Global->FindExistingLiveTab(FTabId(TEXT("StandInNomadTab"))), Tab);
	EXPECT_TRUE(Tab->RequestCloseTab());
	// The fixture's teardown handles its own manager, so this test closes the tab and removes the
	// spawner from the global one itself.
	Global->UnregisterNomadTabSpawner(TEXT("StandInNomadTab"));
	EXPECT_FALSE(Global->HasTabSpawner(TEXT("StandInNomadTab")));
}

TEST_F(FTabManagerFixture, RootWindowOfTheGlobalTabManager)
{
	const TSharedRef<SWindow> Main = FSlateApplication::Get().AddWindow(SNew(SWindow));
	EXPECT_FALSE(FGlobalTabmanager::Get()->GetRootWindow().IsValid());
	// The global manager reports no root window until it is given one; adding a window to the
	// application does not make it the root.
	FGlobalTabmanager::Get()->SetRootWindow(Main);
	EXPECT_EQ(FGlobalTabmanager::Get()->GetRootWindow(), Main);
}
