// FSlateApplication: the application's windows, menus, modal loop, renderer and platform application.
#pragma once

#include "CoreMinimal.h"
#include "Application/SlateApplicationBase.h"
#include "Framework/Application/IMenu.h"
#include "Framework/Application/MenuStack.h"
#include "Input/Events.h"
#include "Input/Reply.h"
#include "Layout/WidgetPath.h"

class FSlateDrawBuffer;
class GenericApplication;
class SWidget;
class SWindow;

/** How the parent of a dialog is chosen when no widget is given. */
enum class ESlateParentWindowSearchMethod : uint8
{
	/** The active top-level window. */
	ActiveWindow,
	/** The main window (the first top-level window). */
	MainWindow,
};

enum class ESlateTickType : uint8
{
	All,
	TimeOnly,
	PlatformAndInput,
	Widgets,
};

class SLATE_API FSlateApplication : public FSlateApplicationBase
{
public:
	DECLARE_EVENT_OneParam(FSlateApplication, FSlateTickEvent, float);
	DECLARE_EVENT_OneParam(FSlateApplication, FModalLoopTickEvent, float);
	DECLARE_EVENT_OneParam(FSlateApplication, FOnWindowBeingDestroyed, const SWindow&);

	/** Makes the application with the platform's application. */
	static void Create();
	static TSharedRef<FSlateApplication> Create(const TSharedRef<GenericApplication>& InPlatformApplication);
	/** Destroys every window and the application. */
	static void Shutdown(bool bShutdownPlatform = true);

	static bool IsInitialized() { return CurrentApplication.IsValid(); }
	static FSlateApplication& Get()
	{
		check(IsInitialized());
		return *CurrentApplication;
	}

	~FSlateApplication() override;

	/** One frame: ticks the platform, destroys the windows whose destruction was requested, then draws the windows (unless TimeOnly). */
	void Tick(ESlateTickType TickType = ESlateTickType::All);
	/**
	 * Lays out and paints every visible window, as a frame does: a prepass computes the desired sizes, an autosized
	 * window takes its content's size, then each window's tree is arranged and painted for the renderer.
	 */
	void DrawWindows();
	void PumpMessages();
	double GetCurrentTime() const { return CurrentTime; }
	float GetDeltaTime() const { return LastDeltaTime; }
	uint64 GetFrameCount() const { return FrameCount; }

	// Windows

	TSharedRef<SWindow> AddWindow(TSharedRef<SWindow> InSlateWindow, const bool bShowImmediately = true) override;
	TSharedRef<SWindow> AddWindowAsNativeChild(TSharedRef<SWindow> InSlateWindow, TSharedRef<SWindow> InParentWindow, const bool bShowImmediately = true);
	/**
	 * Shows the window as a modal dialog and returns when it has been destroyed. Meanwhile the application keeps
	 * ticking: each iteration ticks the core ticker, broadcasts OnModalLoopTickEvent and ticks Slate.
	 */
	void AddModalWindow(TSharedRef<SWindow> InSlateWindow, const TSharedPtr<const SWidget> InParentWidget, bool bSlowTaskWindow = false);
	/** Queues the window (and its child windows) for destruction on the next tick. */
	void RequestDestroyWindow(TSharedRef<SWindow> WindowToDestroy) override;
	void DestroyWindowImmediately(TSharedRef<SWindow> WindowToDestroy);

	/** The top-level windows, in the order they were added. */
	const TArray<TSharedRef<SWindow>> GetTopLevelWindows() const override { return SlateWindows; }
	/** The windows the user can interact with: the top-most modal window while one is open, otherwise every top-level window. */
	TArray<TSharedRef<SWindow>> GetInteractiveTopLevelWindows();
	TSharedPtr<SWindow> GetActiveTopLevelWindow() const override;
	TSharedPtr<SWindow> GetActiveModalWindow() const;
	void ActivateWindow(const TSharedRef<SWindow>& InWindow) override;

	/** The stand-in has one display whose work area is 1920 x 1040 at (0, 0) (a 1080-pixel display less a 40-pixel task bar). */
	FSlateRect GetPreferredWorkArea() const override { return FSlateRect(0.0f, 0.0f, 1920.0f, 1040.0f); }
	FSlateRect GetWorkArea(const FSlateRect& InRect) const override { return GetPreferredWorkArea(); }

	/** The window whose widget tree holds the widget (found through its parents), or null. */
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget) const override;
	TSharedPtr<SWindow> FindWidgetWindow(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath) const;
	bool GeneratePathToWidgetUnchecked(TSharedRef<const SWidget> InWidget, FWidgetPath& OutWidgetPath) const;

	/** The window a dialog should be parented to: the widget's window, else per the search method. */
	TSharedPtr<SWindow> FindBestParentWindowForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod = ESlateParentWindowSearchMethod::ActiveWindow);
	/** The native handle of FindBestParentWindowForDialogs' window, or null. */
	const void* FindBestParentWindowHandleForDialogs(const TSharedPtr<SWidget>& InWidget, const ESlateParentWindowSearchMethod InParentWindowSearchMethod = ESlateParentWindowSearchMethod::ActiveWindow);

	// Menus

	/** Opens a menu window holding InContent, owned by the parent widget's window. */
	TSharedPtr<IMenu> PushMenu(const TSharedRef<SWidget>& InParentWidget, const FWidgetPath& InOwnerPath, const TSharedRef<SWidget>& InContent,
		const FVector2D& SummonLocation, const FPopupTransitionEffect& TransitionEffect, const bool bFocusImmediately = true);
	bool AnyMenusVisible() const { return OpenMenus.Num() > 0; }
	/** The open menus, the first opened first. */
	TArray<TSharedRef<IMenu>> GetOpenMenus() const { return OpenMenus; }
	void DismissAllMenus();
	void DismissMenu(const TSharedPtr<IMenu>& InFromMenu);
	void DismissMenuByWidget(const TSharedRef<SWidget>& InWidgetInMenu);

	// Focus

	bool SetKeyboardFocus(const TSharedPtr<SWidget>& OptionalWidgetToFocus, EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	void ClearKeyboardFocus(const EFocusCause ReasonFocusIsChanging = EFocusCause::SetDirectly);
	TSharedPtr<SWidget> GetKeyboardFocusedWidget() const { return FocusedWidget.Pin(); }

	// Input (Private/Framework/Application/SlateApplicationInput.cpp)

	/**
	 * A mouse button went down over the last widget of the path: the event bubbles from that widget towards the window
	 * until one handles it. A widget that captures the mouse receives the button's release. Unless the handler moved the
	 * focus, the innermost widget on the path that supports keyboard focus receives it (EFocusCause::Mouse).
	 */
	FReply RoutePointerDownEvent(const FWidgetPath& WidgetsUnderPointer, const FPointerEvent& PointerEvent);
	/** The mouse button went up: to the widget that captured the mouse, otherwise bubbling from the path's last widget. */
	FReply RoutePointerUpEvent(const FWidgetPath& WidgetsUnderPointer, const FPointerEvent& PointerEvent);
	/**
	 * A key went down: it bubbles from the focused widget towards its window. An unhandled Tab moves the focus to the
	 * next (with Shift the previous) focusable widget of that window in tree order (EFocusCause::Navigation).
	 */
	bool ProcessKeyDownEvent(const FKeyEvent& InKeyEvent);
	bool ProcessKeyUpEvent(const FKeyEvent& InKeyEvent);
	/** A character was typed: it bubbles from the focused widget towards its window. */
	bool ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent);
	/** The widget holding the mouse capture, or null. */
	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor.Pin(); }

	// Events

	FSlateTickEvent& OnPreTick() { return PreTickEvent; }
	FSlateTickEvent& OnPostTick() { return PostTickEvent; }
	FModalLoopTickEvent& OnModalLoopTickEvent() { return ModalLoopTickEvent; }
	FOnWindowBeingDestroyed& OnWindowBeingDestroyed() { return WindowBeingDestroyedEvent; }

	/** Modal-loop iterations after which a modal window nobody closes is closed with an error (0: never). */
	void SetModalLoopIterationLimit(int32 InLimit) { ModalLoopIterationLimit = InLimit; }
	/** The fixed frame length of the modal loop, in seconds. */
	float GetModalLoopDeltaTime() const { return ModalLoopDeltaTime; }

private:
	explicit FSlateApplication(const TSharedRef<GenericApplication>& InPlatformApplication);

	void DestroyWindowsImmediately();
	void PrivateDestroyWindow(const TSharedRef<SWindow>& DestroyedWindow);
	void AttachNativeWindow(const TSharedRef<SWindow>& InSlateWindow, bool bShowImmediately);
	/** Sizes an autosized window to its content and centres a window that asks for it, as a window being shown is. */
	void PrepareWindowForShow(const TSharedRef<SWindow>& InSlateWindow);
	/** Autosizes, arranges and paints one window and its child windows into the buffer. */
	void DrawWindowAndChildren(const TSharedRef<SWindow>& WindowToDraw, FSlateDrawBuffer& DrawBuffer);

	static TSharedPtr<FSlateApplication> CurrentApplication;

	TArray<TSharedRef<SWindow>> SlateWindows;
	TArray<TSharedRef<SWindow>> WindowDestroyQueue;
	TArray<TSharedPtr<SWindow>> ActiveModalWindows;
	TWeakPtr<SWindow> ActiveTopLevelWindow;
	TArray<TSharedRef<IMenu>> OpenMenus;
	TWeakPtr<SWidget> FocusedWidget;
	TWeakPtr<SWidget> MouseCaptor;
	FSlateTickEvent PreTickEvent;
	FSlateTickEvent PostTickEvent;
	FModalLoopTickEvent ModalLoopTickEvent;
	FOnWindowBeingDestroyed WindowBeingDestroyedEvent;
	double CurrentTime = 0.0;
	float LastDeltaTime = 1.0f / 60.0f;
	uint64 FrameCount = 0;
	int32 ModalLoopIterationLimit = 100000;
	float ModalLoopDeltaTime = 1.0f / 60.0f;
};
