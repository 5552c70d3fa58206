/*
 * Runs the Slate application: it keeps the top-level windows, the modal windows, the open menus
 * and the keyboard focus, and advances them frame by frame. Create() comes first and Shutdown()
 * last; in between, Tick() runs the platform, destroys the queued windows and then paints the
 * rest. SlateWindows lists top-level windows, while child windows are reached through their
 * parents. The destroy functions here end in PrivateDestroyWindow(), which also drops the window's
 * menus and picks the next active window.
 */
#include "Framework/Application/SlateApplication.h"

#include "Containers/Ticker.h"
#include "GenericPlatform/GenericApplication.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateRenderer.h"
#include "Styling/WidgetStyle.h"
#include "Types/PaintArgs.h"
#include "SlateGlobals.h"
#include "Styling/CoreStyle.h"
#include "Widgets/SWindow.h"

TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

namespace
{
	/** A menu shown in a window of type Menu, a child of its owner's window. */
	class FSlateMenu final : public IMenu, public TSharedFromThis<FSlateMenu>
	{
	public:
		FSlateMenu(const TSharedRef<SWindow>& InWindow, const TSharedRef<SWidget>& InContent) : Window(InWindow), Content(InContent) {}

		TSharedPtr<SWindow> GetOwnedWindow() const override { return Window; }
		TSharedPtr<SWidget> GetContent() const override { return Content; }
		FOnMenuDismissed& GetOnMenuDismissed() override { return OnMenuDismissed; }
		// Goes through the application so that menus opened after this one close too. The flag is
		// set first, so a second call, for instance from a handler, returns at once. Without an
		// application the menu is only marked, and no handler runs.
		void Dismiss() override
		{
			if (bDismissed)
			{
				return;
			}
			bDismissed = true;
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().DismissMenu(SharedThis(this));
			}
		}

		// Called by the application once the menu is out of OpenMenus. Setting the flag here
		// covers menus whose window was closed directly, so a later Dismiss() does nothing.
		void NotifyDismissed()
		{
			bDismissed = true;
			OnMenuDismissed.Broadcast(SharedThis(this));
		}

	private:
		TSharedPtr<SWindow> Window;
		TSharedPtr<SWidget> Content;
		FOnMenuDismissed OnMenuDismissed;
		bool bDismissed = false;
	};

	// Searches the whole tree depth first, so a child window at any level counts as being in the
	// list.
	bool IsWindowInList(const TArray<TSharedRef<SWindow>>& Windows, const SWindow* Window)
	{
		for (const TSharedRef<SWindow>& Candidate : Windows)
		{
			if (&Candidate.Get() == Window || IsWindowInList(Candidate->GetChildWindows(), Window))
			{
				return true;
			}
		}
		return false;
	}
}

void FSlateApplication::Create()
{
	Create(MakeShareable(FPlatformApplicationMisc::CreateApplication()));
}

// Only one application may exist at a time; Shutdown() has to run before this can be called again.
TSharedRef<FSlateApplication> FSlateApplication::Create(const TSharedRef<GenericApplication>& InPlatformApplication)
{
	check(!IsInitialized());
	FCoreStyle::Get();
	PlatformApplication = InPlatformApplication;
	CurrentApplication = MakeShareable(new FSlateApplication(InPlatformApplication));
	CurrentBaseApplication = CurrentApplication;
	UE_LOG(LogSlate, Log, TEXT("Slate application created."));
	return CurrentApplication.ToSharedRef();
}

// Does nothing without an application. Menus go first, while their windows still exist, then the
// windows from last to first, and the renderer after them. With bShutdownPlatform false, the
// platform application is released but not told to destroy itself.
void FSlateApplication::Shutdown(bool bShutdownPlatform)
{
	if (!IsInitialized())
	{
		return;
	}
	const TSharedRef<FSlateApplication> Application = CurrentApplication.ToSharedRef();
	Application->DismissAllMenus();
	Application->ActiveModalWindows.Reset();
	// A copy, because PrivateDestroyWindow() removes entries from SlateWindows.
	const TArray<TSharedRef<SWindow>> Windows = Application->SlateWindows;
	for (int32 Index = Windows.Num() - 1; Index >= 0; --Index)
	{
		Application->PrivateDestroyWindow(Windows[Index]);
	}
	Application->WindowDestroyQueue.Reset();
	if (Application->Renderer.IsValid())
	{
		Application->Renderer->Destroy();
	}
	if (bShutdownPlatform && PlatformApplication.IsValid())
	{
		PlatformApplication->DestroyApplication();
	}
	// The local Application reference keeps the object alive through these resets until the
	// function returns.
	CurrentBaseApplication.Reset();
	CurrentApplication.Reset();
	PlatformApplication.Reset();
	UE_LOG(LogSlate, Log, TEXT("Slate application shut down."));
}

FSlateApplication::FSlateApplication(const TSharedRef<GenericApplication>& InPlatformApplication)
{
	Renderer = MakeShared<FSlateRenderer>();
	Renderer->Initialize();
}

FSlateApplication::~FSlateApplication() = default;

// The time step is read once, so both events, the platform and the clock use the same value even
// if a handler changes LastDeltaTime. TimeOnly skips just the drawing; queued windows are still
// destroyed.
void FSlateApplication::Tick(ESlateTickType TickType)
{
	const float DeltaTime = LastDeltaTime;
	PreTickEvent.Broadcast(DeltaTime);
	if (PlatformApplication.IsValid())
	{
		PlatformApplication->Tick(DeltaTime);
	}
	CurrentTime += DeltaTime;
	++FrameCount;
	// Runs before drawing, so windows queued up to this point are not painted again.
	DestroyWindowsImmediately();
	if (TickType != ESlateTickType::TimeOnly)
	{
		DrawWindows();
	}
	PostTickEvent.Broadcast(DeltaTime);
}

void FSlateApplication::DrawWindows()
{
	FSlateDrawBuffer DrawBuffer;
	// Iterates over a copy, since painting may open or close windows.
	for (const TSharedRef<SWindow>& Window : TArray<TSharedRef<SWindow>>(SlateWindows))
	{
		DrawWindowAndChildren(Window, DrawBuffer);
	}
	if (Renderer.IsValid())
	{
		Renderer->DrawWindows(DrawBuffer);
	}
}

// Paints a window before its children. A hidden or destroyed window ends the descent, so its
// children aren't painted either.
void FSlateApplication::DrawWindowAndChildren(const TSharedRef<SWindow>& WindowToDraw, FSlateDrawBuffer& DrawBuffer)
{
	if (WindowToDraw->IsDestroyed() || !WindowToDraw->IsVisible())
	{
		return;
	}
	// The prepass computes the desired size that the autosize step reads, so it has to come first.
	WindowToDraw->SlatePrepass(1.0f);
	if (WindowToDraw->IsAutosized())
	{
		WindowToDraw->ReshapeWindow(WindowToDraw->GetPositionInScreen(), WindowToDraw->GetDesiredSizeDesktopPixels());
	}
	// This reference is last used before the recursion below, which adds further lists to the same
	// buffer.
	FSlateWindowElementList& ElementList = DrawBuffer.AddWindowElementList(WindowToDraw);
	const FGeometry WindowGeometry = WindowToDraw->GetWindowGeometryInWindow();
	ElementList.SetWindowSize(WindowGeometry.GetLocalSize());
	WindowToDraw->Paint(FPaintArgs(nullptr, CurrentTime, LastDeltaTime), WindowGeometry, WindowGeometry.GetLayoutBoundingRect(), ElementList, 0, FWidgetStyle(), true);
	for (const TSharedRef<SWindow>& Child : TArray<TSharedRef<SWindow>>(WindowToDraw->GetChildWindows()))
	{
		DrawWindowAndChildren(Child, DrawBuffer);
	}
}

// The size is settled before centring, because the centred position depends on it.
void FSlateApplication::PrepareWindowForShow(const TSharedRef<SWindow>& InSlateWindow)
{
	if (InSlateWindow->IsAutosized())
	{
		InSlateWindow->SlatePrepass(1.0f);
		InSlateWindow->ReshapeWindow(InSlateWindow->GetPositionInScreen(), InSlateWindow->GetDesiredSizeDesktopPixels());
	}
	if (InSlateWindow->GetAutoCenterRule() != EAutoCenter::None)
	{
		InSlateWindow->CenterInWorkArea(GetPreferredWorkArea());
	}
}

void FSlateApplication::PumpMessages()
{
	if (PlatformApplication.IsValid())
	{
		PlatformApplication->PumpMessages(LastDeltaTime);
	}
}

// Sizing and centring happen only while there is no native window, so showing a window again
// leaves its place alone. Without a platform application the window is shown with no native window
// behind it.
void FSlateApplication::AttachNativeWindow(const TSharedRef<SWindow>& InSlateWindow, bool bShowImmediately)
{
	if (!InSlateWindow->GetNativeWindow().IsValid())
	{
		PrepareWindowForShow(InSlateWindow);
	}
	if (!InSlateWindow->GetNativeWindow().IsValid() && PlatformApplication.IsValid())
	{
		InSlateWindow->SetNativeWindow(PlatformApplication->MakeWindow());
	}
	if (bShowImmediately)
	{
		InSlateWindow->ShowWindow();
	}
}

// Adding a window twice keeps a single entry in its old position. A window that isn't shown yet
// doesn't become the active one.
TSharedRef<SWindow> FSlateApplication::AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately)
{
	if (!SlateWindows.Contains(InSlateWindow))
	{
		SlateWindows.Add(InSlateWindow);
	}
	AttachNativeWindow(InSlateWindow, bShowImmediately);
	if (bShowImmediately)
	{
		ActiveTopLevelWindow = InSlateWindow;
	}
	return InSlateWindow;
}

// The child is recorded in its parent and not in SlateWindows, and the active window stays as it
// was.
TSharedRef<SWindow> FSlateApplication::AddWindowAsNativeChild(TSharedRef<SWindow> InSlateWindow, TSharedRef<SWindow> InParentWindow, const bool bShowImmediately)
{
	InParentWindow->AddChildWindow(InSlateWindow);
	AttachNativeWindow(InSlateWindow, bShowImmediately);
	return InSlateWindow;
}

// Blocks until the window is destroyed, running whole frames itself. If a handler opens another
// modal window during a frame, that one runs its own loop here first, and this loop goes on after
// it closes.
void FSlateApplication::AddModalWindow(TSharedRef<SWindow> InSlateWindow, const TSharedPtr<const SWidget> InParentWidget, bool bSlowTaskWindow)
{
	InSlateWindow->SetAsModalWindow();
	TSharedPtr<SWindow> ParentWindow;
	if (InParentWidget.IsValid())
	{
		ParentWindow = FindWidgetWindow(InParentWidget.ToSharedRef());
	}
	if (ParentWindow.IsValid())
	{
		AddWindowAsNativeChild(InSlateWindow, ParentWindow.ToSharedRef(), true);
	}
	else
	{
		AddWindow(InSlateWindow, true);
	}
	ActiveModalWindows.Add(InSlateWindow);
	// Needed for the child case, as AddWindowAsNativeChild() doesn't change the active window.
	ActiveTopLevelWindow = InSlateWindow;

	int32 Iterations = 0;
	while (!InSlateWindow->IsDestroyed())
	{
		FTSTicker::GetCoreTicker().Tick(ModalLoopDeltaTime);
		ModalLoopTickEvent.Broadcast(ModalLoopDeltaTime);
		// Also processes the destroy queue, which is how RequestDestroyWindow() on this window
		// ends the loop.
		Tick();
		// A limit of zero or less lets the loop run for as long as the window is open. With a
		// limit of 3, a window still open after the third frame is destroyed.
		if (!InSlateWindow->IsDestroyed() && ModalLoopIterationLimit > 0 && ++Iterations >= ModalLoopIterationLimit)
		{
			UE_LOG(LogSlate, Error, TEXT("The modal window '%s' was not closed after %d frames; closing it."), *InSlateWindow->GetTitle().ToString(), Iterations);
			DestroyWindowImmediately(InSlateWindow);
		}
	}
	// PrivateDestroyWindow() normally has removed the entry already; this covers a window that was
	// destroyed by another route.
	ActiveModalWindows.Remove(InSlateWindow);
}

// Only queues the window; the next Tick() destroys it. Children go in before their parent: for W
// with children A and B, where A has a child C, the order is C, A, B, W.
void FSlateApplication::RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy)
{
	struct FLocal
	{
		static void Queue(const TSharedRef<SWindow>& Window, TArray<TSharedRef<SWindow>>& OutQueue)
		{
			for (const TSharedRef<SWindow>& Child : Window->GetChildWindows())
			{
				Queue(Child, OutQueue);
			}
			// Repeated requests keep one entry, at its first position.
			OutQueue.AddUnique(Window);
		}
	};
	FLocal::Queue(WindowToDestroy, WindowDestroyQueue);
}

// Destroys the children first, like the queue does, but without waiting for a tick. The child list
// is copied because destroying a child may change it.
void FSlateApplication::DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy)
{
	const TArray<TSharedRef<SWindow>> Children = WindowToDestroy->GetChildWindows();
	for (const TSharedRef<SWindow>& Child : Children)
	{
		DestroyWindowImmediately(Child);
	}
	// Otherwise the next tick would take up the same window again.
	WindowDestroyQueue.Remove(WindowToDestroy);
	PrivateDestroyWindow(WindowToDestroy);
}

void FSlateApplication::DestroyWindowsImmediately()
{
	// Checks the queue anew each round, so windows queued by handlers during destruction are
	// destroyed in the same call.
	while (WindowDestroyQueue.Num() > 0)
	{
		// The local reference keeps the window alive once its entry is gone, and removing the
		// entry first means a nested call can't pick up the same window.
		const TSharedRef<SWindow> Window = WindowDestroyQueue[0];
		WindowDestroyQueue.RemoveAt(0);
		PrivateDestroyWindow(Window);
	}
}

// The common end of every destroy path here. A window that is already destroyed is just dropped
// from the list, so its event isn't sent twice.
void FSlateApplication::PrivateDestroyWindow(const TSharedRef<SWindow>& DestroyedWindow)
{
	if (DestroyedWindow->IsDestroyed())
	{
		SlateWindows.Remove(DestroyedWindow);
		return;
	}
	// Sent before anything is taken apart, so listeners still find the window in the lists.
	WindowBeingDestroyedEvent.Broadcast(DestroyedWindow.Get());
	for (int32 Index = OpenMenus.Num() - 1; Index >= 0; --Index)
	{
		const TSharedRef<IMenu> Menu = OpenMenus[Index];
		if (Menu->GetOwnedWindow() == DestroyedWindow)
		{
			// Removed before the handlers run, so they no longer see this menu as open.
			OpenMenus.RemoveAt(Index);
			static_cast<FSlateMenu&>(Menu.Get()).NotifyDismissed();
		}
	}
	DestroyedWindow->NotifyWindowBeingDestroyed();
	SlateWindows.Remove(DestroyedWindow);
	ActiveModalWindows.Remove(DestroyedWindow);
	// Also true when the active window has expired, so a successor is chosen then too.
	if (ActiveTopLevelWindow.Pin() == DestroyedWindow || !ActiveTopLevelWindow.IsValid())
	{
		// ActivateWindow() moves windows to the end, so the last entry takes over: with A, B and C
		// listed and active C destroyed, B follows. An open modal window takes precedence over it.
		ActiveTopLevelWindow = SlateWindows.Num() > 0 ? TWeakPtr<SWindow>(SlateWindows.Last()) : TWeakPtr<SWindow>();
		if (ActiveModalWindows.Num() > 0)
		{
			ActiveTopLevelWindow = ActiveModalWindows.Last();
		}
	}
	if (const TSharedPtr<SWidget> Focused = FocusedWidget.Pin())
	{
		if (FindWidgetWindow(Focused.ToSharedRef()) == DestroyedWindow)
		{
			FocusedWidget.Reset();
		}
	}
}

// While modal windows are open, only the one opened last accepts interaction, even if others lie
// beneath it.
TArray<TSharedRef<SWindow>> FSlateApplication::GetInteractiveTopLevelWindows()
{
	if (ActiveModalWindows.Num() > 0)
	{
		TArray<TSharedRef<SWindow>> OutWindows;
		OutWindows.Add(ActiveModalWindows.Last().ToSharedRef());
		return OutWindows;
	}
	return SlateWindows;
}

TSharedPtr<SWindow> FSlateApplication::GetActiveTopLevelWindow() const
{
	return ActiveTopLevelWindow.Pin();
}

TSharedPtr<SWindow> FSlateApplication::GetActiveModalWindow() const
{
	return ActiveModalWindows.Num() > 0 ? ActiveModalWindows.Last() : nullptr;
}

void FSlateApplication::ActivateWindow(const TSharedRef<SWindow>& InWindow)
{
	if (ActiveModalWindows.Num() > 0 && ActiveModalWindows.Last() != InWindow)
	{
		// While a modal window is open, no other window can become active.
		return;
	}
	// Moves a top-level window to the end, so A, B, C becomes B, C, A when A is activated. It is
	// then drawn last. A child window isn't in the list, so only the active pointer changes for
	// it.
	if (SlateWindows.Remove(InWindow) > 0)
	{
		SlateWindows.Add(InWindow);
	}
	ActiveTopLevelWindow = InWindow;
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget) const
{
	FWidgetPath Unused;
	return FindWidgetWindow(InWidget, Unused);
}

TSharedPtr<SWindow> FSlateApplication::FindWidgetWindow(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath) const
{
	if (!GeneratePathToWidgetUnchecked(InWidget, OutWidgetPath))
	{
		return nullptr;
	}
	// The innermost window on the path: a window inside another's tree is the widget's own window.
	const TArray<TSharedRef<SWidget>>& Widgets = OutWidgetPath.GetWidgets();
	for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
	{
		if (SWindow* Window = dynamic_cast<SWindow*>(&Widgets[Index].Get()))
		{
			// Shares ownership with the widget reference while pointing at its SWindow part, so no
			// second reference count is created.
			return TSharedPtr<SWindow>(Widgets[Index], Window);
		}
	}
	return nullptr;
}

// Succeeds only if the widget's root window is in the application's window tree. On failure the
// output path is emptied, so callers never see a stale path.
bool FSlateApplication::GeneratePathToWidgetUnchecked(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath) const
{
	const TSharedRef<SWidget> Widget = ConstCastSharedRef<SWidget>(InWidget);
	const FWidgetPath Path = FWidgetPath::FromWidget(Widget);
	const TSharedPtr<SWindow> RootWindow = Path.GetWindow();
	if (!RootWindow.IsValid() || !IsWindowInList(SlateWindows, RootWindow.Get()))
	{
		OutWidgetPath = FWidgetPath();
		return false;
	}
	OutWidgetPath = Path;
	return true;
}

// Tries the widget's own window, then the active window if the search method asks for it, then the
// first top-level window. The result is null when there are no windows or when the climb finds no
// Normal window.
TSharedPtr<SWindow> FSlateApplication::FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod)
{
	TSharedPtr<SWindow> ParentWindow = InWidget.IsValid() ? FindWidgetWindow(InWidget.ToSharedRef()) : nullptr;
	if (!ParentWindow.IsValid())
	{
		if (InParentWindowSearchMethod == ESlateParentWindowSearchMethod::ActiveWindow)
		{
			ParentWindow = GetActiveTopLevelWindow();
		}
		if (!ParentWindow.IsValid() && SlateWindows.Num() > 0)
		{
			ParentWindow = SlateWindows[0];
		}
	}
	// Menus and tool tips do not own dialogs: use the regular window above them.
	while (ParentWindow.IsValid() && ParentWindow->GetType() != EWindowType::Normal)
	{
		ParentWindow = ParentWindow->GetParentWindow();
	}
	return ParentWindow;
}

// Returns null both when no suitable window exists and when it has no native window.
const void* FSlateApplication::FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod)
{
	const TSharedPtr<SWindow> ParentWindow = FindBestParentWindowForDialogs(InWidget, InParentWindowSearchMethod);
	return ParentWindow.IsValid() && ParentWindow->GetNativeWindow().IsValid() ? ParentWindow->GetNativeWindow()->GetOSWindowHandle() : nullptr;
}

// Shows the content in an autosized popup window at SummonLocation. A valid owner path names the
// owner window directly; otherwise it is looked up from the parent widget.
TSharedPtr<IMenu> FSlateApplication::PushMenu(const TSharedRef<SWidget>& InParentWidget, const FWidgetPath& InOwnerPath, const TSharedRef<SWidget>& InContent,
	const FVector2D& SummonLocation, const FPopupTransitionEffect& TransitionEffect, const bool bFocusImmediately)
{
	const TSharedRef<SWindow> MenuWindow = SNew(SWindow)
		.Type(EWindowType::Menu)
		.IsPopupWindow(true)
		.SizingRule(ESizingRule::Autosized)
		.AutoCenter(EAutoCenter::None)
		.ScreenPosition(SummonLocation)
		.SupportsMaximize(false)
		.SupportsMinimize(false)
		.HasCloseButton(false)
		.CreateTitleBar(false)
		.FocusWhenFirstShown(bFocusImmediately)
		[
			InContent
		];
	const TSharedPtr<SWindow> OwnerWindow = InOwnerPath.IsValid() ? InOwnerPath.GetWindow() : FindWidgetWindow(InParentWidget);
	if (OwnerWindow.IsValid())
	{
		AddWindowAsNativeChild(MenuWindow, OwnerWindow.ToSharedRef(), true);
	}
	else
	{
		AttachNativeWindow(MenuWindow, true);
	}
	const TSharedRef<FSlateMenu> Menu = MakeShared<FSlateMenu>(MenuWindow, InContent);
	// Appending keeps the menus in opening order, which DismissMenu() relies on to find sub-menus.
	// The entries must be FSlateMenu objects, because the dismissal code casts them to that type.
	OpenMenus.Add(Menu);
	return Menu;
}

void FSlateApplication::DismissAllMenus()
{
	while (OpenMenus.Num() > 0)
	{
		// The other menus were opened after the first, so one call closes them all; the loop
		// repeats only if a handler opens another.
		DismissMenu(OpenMenus[0]);
	}
}

// Closes from the newest menu back to the given one: with A, B and C open, dismissing B closes C
// and then B, and A stays. A menu that is no longer open is ignored.
void FSlateApplication::DismissMenu(const TSharedPtr<IMenu>& InFromMenu)
{
	// Dismissing a menu also dismisses the menus opened after it (its sub-menus).
	const int32 Index = OpenMenus.IndexOfByPredicate([&InFromMenu](const TSharedRef<IMenu>& Menu) { return &Menu.Get() == InFromMenu.Get(); });
	if (Index == INDEX_NONE)
	{
		return;
	}
	while (OpenMenus.Num() > Index)
	{
		const TSharedRef<IMenu> Menu = OpenMenus.Last();
		// Taken out before its window is destroyed, so PrivateDestroyWindow() doesn't find it and
		// notify it a second time.
		OpenMenus.RemoveAt(OpenMenus.Num() - 1);
		if (const TSharedPtr<SWindow> Window = Menu->GetOwnedWindow())
		{
			Window->DestroyWindowImmediately();
		}
		static_cast<FSlateMenu&>(Menu.Get()).NotifyDismissed();
	}
}

// Finds the open menu whose content lies on the widget's path. It must return right after
// dismissing, because OpenMenus has changed under the loop.
void FSlateApplication::DismissMenuByWidget(const TSharedRef<SWidget>& InWidgetInMenu)
{
	const FWidgetPath Path = FWidgetPath::FromWidget(InWidgetInMenu);
	for (const TSharedRef<IMenu>& Menu : OpenMenus)
	{
		if (const TSharedPtr<SWidget> Content = Menu->GetContent())
		{
			if (Path.ContainsWidget(Content.Get()))
			{
				DismissMenu(Menu);
				return;
			}
		}
	}
}

// Returns whether a widget was given to focus, so clearing the focus returns false. Setting the
// same widget again sends no events.
bool FSlateApplication::SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging)
{
	const TSharedPtr<SWidget> Previous = FocusedWidget.Pin();
	if (Previous == OptionalWidgetToFocus)
	{
		return OptionalWidgetToFocus.IsValid();
	}
	// Stored before the events, so handlers already see the new focus. The pointer is weak: a
	// widget that has been deleted gets no OnFocusLost().
	FocusedWidget = OptionalWidgetToFocus;
	if (Previous.IsValid())
	{
		Previous->OnFocusLost(FFocusEvent(ReasonFocusIsChanging));
	}
	if (OptionalWidgetToFocus.IsValid())
	{
		OptionalWidgetToFocus->OnFocusReceived(FGeometry(), FFocusEvent(ReasonFocusIsChanging));
	}
	return OptionalWidgetToFocus.IsValid();
}

void FSlateApplication::ClearKeyboardFocus(const EFocusCause ReasonFocusIsChanging)
{
	SetKeyboardFocus(nullptr, ReasonFocusIsChanging);
}
