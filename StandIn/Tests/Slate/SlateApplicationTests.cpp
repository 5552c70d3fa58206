/*
 * Checks the life of the Slate application and of the windows, modal loops and menus it manages.
 * The application is a process-wide singleton, so the fixture creates it before each test and
 * shuts it down afterwards, while the tests of its absence and shutdown do without the fixture.
 * MakeWindow only builds a window; it counts as top-level once AddWindow has registered it.
 * Closing a registered window takes a request followed by a Tick, or by a turn of the modal loop,
 * so the order of calls matters in most tests.
 */
#include <gtest/gtest.h>

#include "Containers/Ticker.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericApplication.h"
#include "GenericPlatform/ITextInputMethodSystem.h"
#include "Rendering/SlateRenderer.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	class FSlateApplicationFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Catches an application left behind by an earlier test. As a fatal failure it also
			// keeps the test body from running.
			ASSERT_FALSE(FSlateApplication::IsInitialized());
			FSlateApplication::Create();
		}

		void TearDown() override
		{
			FSlateApplication::Shutdown();
		}

		// Builds window, vertical box and text block, a chain of three widgets that the widget
		// path test counts on. OutText, if given, receives the text block so that a test can
		// search from a widget deep in the window.
		static TSharedRef<SWindow> MakeWindow(const TCHAR* Title, TSharedPtr<STextBlock>* OutText = nullptr)
		{
			TSharedPtr<STextBlock> Text;
			const TSharedRef<SWindow> Window = SNew(SWindow)
				.Title(FText::FromString(Title))
				.ClientSize(FVector2D(400.0, 300.0))
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot().AutoHeight()[SAssignNew(Text, STextBlock).Text(FText::FromString(Title))]
				];
			if (OutText)
			{
				*OutText = Text;
			}
			return Window;
		}
	};
}

TEST(SlateApplicationAbsent, NothingExistsBeforeCreate)
{
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	EXPECT_FALSE(FSlateApplicationBase::IsInitialized());
	// Widgets and windows work without an application; closing a window destroys it at once.
	const TSharedRef<SWindow> Window = SNew(SWindow).Title(FText::FromString(TEXT("alone")));
	int32 Closed = 0;
	Window->SetOnWindowClosed(FOnWindowClosed::CreateLambda([&Closed](const TSharedRef<SWindow>&) { ++Closed; }));
	// No application exists to put the work off to a tick, so both checks follow without one.
	Window->RequestDestroyWindow();
	EXPECT_TRUE(Window->IsDestroyed());
	EXPECT_EQ(Closed, 1);
}

TEST_F(FSlateApplicationFixture, WindowArgumentsAndLists)
{
	const TSharedRef<SWindow> Dialog = SNew(SWindow)
		.Title(FText::FromString(TEXT("FBX 导出设置")))
		.SizingRule(ESizingRule::Autosized)
		.SupportsMaximize(false)
		.SupportsMinimize(false)
		.AutoCenter(EAutoCenter::PreferredWorkArea);
	EXPECT_EQ(Dialog->GetTitle().ToString(), FString(TEXT("FBX 导出设置")));
	EXPECT_EQ(Dialog->GetSizingRule(), ESizingRule::Autosized);
	EXPECT_FALSE(Dialog->HasMaximizeBox());
	EXPECT_FALSE(Dialog->HasMinimizeBox());
	EXPECT_TRUE(Dialog->HasCloseBox());
	EXPECT_EQ(Dialog->GetAutoCenterRule(), EAutoCenter::PreferredWorkArea);
	EXPECT_EQ(StaticCastSharedRef<SWidget>(Dialog)->GetTypeAsString(), FString(TEXT("SWindow")));

	FSlateApplication& App = FSlateApplication::Get();
	// Building Dialog above did not register it; the list is filled by AddWindow alone.
	EXPECT_EQ(App.GetTopLevelWindows().Num(), 0);
	EXPECT_FALSE(App.GetActiveTopLevelWindow().IsValid());
	const TSharedRef<SWindow> Main = App.AddWindow(MakeWindow(TEXT("Main")));
	App.AddWindow(Dialog);
	ASSERT_EQ(App.GetTopLevelWindows().Num(), 2);
	EXPECT_EQ(App.GetTopLevelWindows()[0], Main);
	EXPECT_EQ(App.GetInteractiveTopLevelWindows().Num(), 2);
	// The window added last becomes the active one, until BringToFront changes that.
	EXPECT_EQ(App.GetActiveTopLevelWindow(), Dialog);
	EXPECT_TRUE(Dialog->IsVisible());
	Main->BringToFront();
	EXPECT_EQ(App.GetActiveTopLevelWindow(), Main);
}

TEST_F(FSlateApplicationFixture, DestroyRequestsTakeEffectOnTheNextTick)
{
	FSlateApplication& App = FSlateApplication::Get();
	const TSharedRef<SWindow> Window = App.AddWindow(MakeWindow(TEXT("One")));
	int32 Closed = 0;
	Window->GetOnWindowClosedEvent().AddLambda([&Closed](const TSharedRef<SWindow>&) { ++Closed; });
	Window->RequestDestroyWindow();
	// The request is only noted: the window stays listed and the closed event has not fired until
	// Tick runs.
	EXPECT_EQ(App.GetTopLevelWindows().Num(), 1);
	EXPECT_EQ(Closed, 0);
	App.Tick();
	EXPECT_EQ(App.GetTopLevelWindows().Num(), 0);
	EXPECT_EQ(Closed, 1);
	EXPECT_TRUE(Window->IsDestroyed());
	EXPECT_FALSE(App.GetActiveTopLevelWindow().IsValid());

	const TSharedRef<SWindow> Guarded = App.AddWindow(MakeWindow(TEXT("Guarded")));
	int32 Overrides = 0;
	Guarded->SetRequestDestroyWindowOverride(FRequestDestroyWindowOverride::CreateLambda([&Overrides](const TSharedRef<SWindow>&) { ++Overrides; }));
	Guarded->RequestDestroyWindow();
	App.Tick();
	// The override takes the place of the destruction. It is called once, and the window survives
	// the tick.
	EXPECT_EQ(Overrides, 1);
	EXPECT_EQ(App.GetTopLevelWindows().Num(), 1);
}

TEST_F(FSlateApplicationFixture, FindWidgetWindowWalksUpToARegisteredWindow)
{
	FSlateApplication& App = FSlateApplication::Get();
	TSharedPtr<STextBlock> InFirst;
	TSharedPtr<STextBlock> InSecond;
	const TSharedRef<SWindow> First = App.AddWindow(MakeWindow(TEXT("First"), &InFirst));
	const TSharedRef<SWindow> Second = App.AddWindow(MakeWindow(TEXT("Second"), &InSecond));
	EXPECT_EQ(App.FindWidgetWindow(InFirst.ToSharedRef()), First);
	EXPECT_EQ(App.FindWidgetWindow(InSecond.ToSharedRef()), Second);
	// A registered window is its own answer; the search starts at the widget itself, not at its
	// parent.
	EXPECT_EQ(App.FindWidgetWindow(First), First);

	const TSharedRef<STextBlock> Loose = SNew(STextBlock);
	EXPECT_FALSE(App.FindWidgetWindow(Loose).IsValid());
	TSharedPtr<STextBlock> InUnregistered;
	const TSharedRef<SWindow> Unregistered = MakeWindow(TEXT("Unregistered"), &InUnregistered);
	// The walk does reach a window here, but one that was never added to the application, so the
	// result is null.
	EXPECT_FALSE(App.FindWidgetWindow(InUnregistered.ToSharedRef()).IsValid());

	FWidgetPath Path;
	ASSERT_TRUE(App.FindWidgetWindow(InFirst.ToSharedRef(), Path).IsValid());
	// The path runs from the window through the vertical box to the text block, root first, so
	// index 2 is the widget searched for.
	ASSERT_EQ(Path.GetWidgets().Num(), 3);
	EXPECT_EQ(&Path.GetWidgets()[0].Get(), &First.Get());
	EXPECT_EQ(&Path.GetWidgets()[2].Get(), InFirst.Get());
}

TEST_F(FSlateApplicationFixture, ParentWindowHandleForDialogs)
{
	FSlateApplication& App = FSlateApplication::Get();
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(nullptr), nullptr);
	TSharedPtr<STextBlock> InMain;
	const TSharedRef<SWindow> Main = App.AddWindow(MakeWindow(TEXT("Main"), &InMain));
	const TSharedRef<SWindow> Other = App.AddWindow(MakeWindow(TEXT("Other")));
	ASSERT_TRUE(Main->GetNativeWindow().IsValid());
	// A widget inside a window decides the parent, even though Other was added later and is
	// active.
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(InMain), Main->GetNativeWindow()->GetOSWindowHandle());
	// Without a widget the search method decides: the active window by default, or the first one
	// added for MainWindow.
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(nullptr), Other->GetNativeWindow()->GetOSWindowHandle());
	EXPECT_EQ(App.FindBestParentWindowHandleForDialogs(nullptr, ESlateParentWindowSearchMethod::MainWindow), Main->GetNativeWindow()->GetOSWindowHandle());
	// If the two handles were equal, the comparisons above could not tell the windows apart.
	EXPECT_NE(Main->GetNativeWindow()->GetOSWindowHandle(), Other->GetNativeWindow()->GetOSWindowHandle());
}

TEST_F(FSlateApplicationFixture, ModalWindowRunsItsOwnLoopUntilClosed)
{
	FSlateApplication& App = FSlateApplication::Get();
	const TSharedRef<SWindow> Main = App.AddWindow(MakeWindow(TEXT("Main")));
	TSharedPtr<SButton> Accept;
	const TSharedRef<SWindow> Dialog = SNew(SWindow).Title(FText::FromString(TEXT("Dialog")))
		[
			SAssignNew(Accept, SButton).OnClicked_Lambda([&Accept]()
			{
				FSlateApplication::Get().FindWidgetWindow(Accept.ToSharedRef())->RequestDestroyWindow();
				return FReply::Handled();
			})
		];

	int32 CoreTicks = 0;
	// Returning true keeps the ticker registered, so it counts every core tick until it is
	// removed.
	const FTSTicker::FDelegateHandle TickerHandle = FTSTicker::GetCoreTicker().AddTicker(FTickerDelegate::CreateLambda([&CoreTicks](float) { ++CoreTicks; return true; }));
	int32 ModalFrames = 0;
	int32 InteractiveDuringModal = 0;
	bool bActiveWasDialog = false;
	// Must be added before AddModalWindow, which blocks; this handler is the test's only way to
	// act while the dialog is open.
	const FDelegateHandle ModalHandle = App.OnModalLoopTickEvent().AddLambda([&](float)
	{
		// Two frames pass before the click, which shows that the loop keeps running by itself. The
		// click requests the dialog's destruction, and ModalFrames staying at 3 shows that no
		// further frame follows.
		if (++ModalFrames == 3)
		{
			const TArray<TSharedRef<SWindow>> Interactive = FSlateApplication::Get().GetInteractiveTopLevelWindows();
			InteractiveDuringModal = Interactive.Num();
			// While the dialog is open, Main must be missing from the interactive windows and the
			// dialog must be the active one.
			bActiveWasDialog = Interactive.Num() == 1 && Interactive[0] == Dialog && FSlateApplication::Get().GetActiveTopLevelWindow() == Dialog;
			Accept->SimulateClick();
		}
	});

	App.AddModalWindow(Dialog, Main);
	App.OnModalLoopTickEvent().Remove(ModalHandle);
	// Both handlers refer to locals of this test, and the core ticker lives on after it, so they
	// have to be removed here.
	FTSTicker::RemoveTicker(TickerHandle);

	EXPECT_EQ(ModalFrames, 3);
	// A lower bound only: the modal loop has to drive the core ticker, but how often it does so
	// per frame is left open.
	EXPECT_GE(CoreTicks, 3);
	EXPECT_EQ(InteractiveDuringModal, 1);
	EXPECT_TRUE(bActiveWasDialog);
	EXPECT_TRUE(Dialog->IsDestroyed());
	// Being modal is a lasting property of the window and does not end with its destruction.
	EXPECT_TRUE(Dialog->IsModalWindow());
	EXPECT_EQ(Main->GetChildWindows().Num(), 0);
	EXPECT_EQ(App.GetInteractiveTopLevelWindows().Num(), 1);
	EXPECT_EQ(App.GetActiveTopLevelWindow(), Main);
}

TEST_F(FSlateApplicationFixture, RendererCountsTextureReloads)
{
	FSlateRenderer* Renderer = FSlateApplication::Get().GetRenderer();
	ASSERT_NE(Renderer, nullptr);
	EXPECT_EQ(Renderer->GetNumTextureReloads(), 0);
	Renderer->ReloadTextureResources();
	Renderer->ReloadTextureResources();
	// Counts calls, so a second reload with nothing changed in between still adds one.
	EXPECT_EQ(Renderer->GetNumTextureReloads(), 2);
	EXPECT_GT(Renderer->GetNumBrushesLastReloaded(), 0);
}

TEST_F(FSlateApplicationFixture, PlatformApplicationHasATextInputMethodSystem)
{
	const TSharedPtr<GenericApplication> Platform = FSlateApplication::Get().GetPlatformApplication();
	ASSERT_TRUE(Platform.IsValid());
	EXPECT_NE(Platform->GetTextInputMethodSystem(), nullptr);
	// Asking again must give the same object, so callers can compare or keep the pointer while the
	// application lives.
	EXPECT_EQ(FSlateApplication::Get().GetPlatformApplication()->GetTextInputMethodSystem(), Platform->GetTextInputMethodSystem());
}

TEST_F(FSlateApplicationFixture, MenusOpenAsChildWindowsOfTheirOwner)
{
	FSlateApplication& App = FSlateApplication::Get();
	TSharedPtr<STextBlock> Owner;
	const TSharedRef<SWindow> Main = App.AddWindow(MakeWindow(TEXT("Main"), &Owner));
	const TSharedRef<STextBlock> Content = SNew(STextBlock).Text(FText::FromString(TEXT("menu")));
	// The widget path is empty, so the owner's window has to be found from the widget itself.
	const TSharedPtr<IMenu> Menu = App.PushMenu(Owner.ToSharedRef(), FWidgetPath(), Content, FVector2D(5.0, 5.0), FPopupTransitionEffect(FPopupTransitionEffect::ContextMenu));
	ASSERT_TRUE(Menu.IsValid());
	EXPECT_TRUE(App.AnyMenusVisible());
	EXPECT_EQ(Menu->GetOwnedWindow()->GetType(), EWindowType::Menu);
	EXPECT_EQ(Main->GetChildWindows().Num(), 1);
	// The menu's window is a child of Main and not a top-level window, yet the search stops at it
	// and does not go on to Main.
	EXPECT_EQ(App.FindWidgetWindow(Content), Menu->GetOwnedWindow());
	int32 Dismissed = 0;
	Menu->GetOnMenuDismissed().AddLambda([&Dismissed](TSharedRef<IMenu>) { ++Dismissed; });
	// Unlike a window's destroy request, this takes effect at once: the checks below hold without
	// a Tick.
	App.DismissMenuByWidget(Content);
	EXPECT_FALSE(App.AnyMenusVisible());
	EXPECT_EQ(Dismissed, 1);
	EXPECT_EQ(Main->GetChildWindows().Num(), 0);
}

// Uses no fixture because the test shuts the application down itself, and TearDown would do so
// again.
TEST(SlateApplicationLifetime, ShutdownDestroysEveryWindow)
{
	FSlateApplication::Create();
	// This reference keeps the window object alive past Shutdown, so its state can still be read
	// afterwards.
	const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow));
	FSlateApplication::Shutdown();
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	EXPECT_TRUE(Window->IsDestroyed());
}
