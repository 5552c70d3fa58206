// SWindow: a top-level window (or a child window of another one) holding a widget tree.
#pragma once

#include "CoreMinimal.h"
#include "Layout/SlateRect.h"
#include "Types/SlateStructs.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class FGenericWindow;
class SWindow;

/** How the window's size is chosen. */
enum class ESizingRule : uint8
{
	/** The window's size is given and cannot change. */
	FixedSize,
	/** The window's size follows its content's desired size. */
	Autosized,
	/** The user can resize the window. */
	UserSized,
};

/** Where the window is placed when first shown. */
enum class EAutoCenter : uint8
{
	None,
	PrimaryWorkArea,
	PreferredWorkArea,
};

enum class EWindowType : uint8
{
	Normal,
	Menu,
	ToolTip,
	Notification,
	CursorDecorator,
	GameWindow,
};

namespace SWindowDefs
{
	/** The height of the title bar Slate draws for a window that has one. */
	static constexpr float DefaultTitleBarSize = 34.0f;
}

DECLARE_DELEGATE_OneParam(FOnWindowClosed, const TSharedRef<SWindow>&);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnWindowClosedEvent, const TSharedRef<SWindow>&);
DECLARE_DELEGATE_OneParam(FRequestDestroyWindowOverride, const TSharedRef<SWindow>&);

class SLATECORE_API SWindow : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SWindow)
		: _Type(EWindowType::Normal)
		, _Title()
		, _bDragAnywhere(false)
		, _AutoCenter(EAutoCenter::PreferredWorkArea)
		, _ScreenPosition(FVector2D(0.0, 0.0))
		, _ClientSize(FVector2D(0.0, 0.0))
		, _IsInitiallyMaximized(false)
		, _IsInitiallyMinimized(false)
		, _SizingRule(ESizingRule::UserSized)
		, _IsPopupWindow(false)
		, _IsTopmostWindow(false)
		, _FocusWhenFirstShown(true)
		, _HasCloseButton(true)
		, _SupportsMaximize(true)
		, _SupportsMinimize(true)
		, _CreateTitleBar(true)
		{
		}

		SLATE_ARGUMENT(EWindowType, Type)
		SLATE_ATTRIBUTE(FText, Title)
		SLATE_ARGUMENT(bool, bDragAnywhere)
		SLATE_ARGUMENT(EAutoCenter, AutoCenter)
		SLATE_ARGUMENT(FVector2D, ScreenPosition)
		SLATE_ARGUMENT(FVector2D, ClientSize)
		SLATE_ARGUMENT(bool, IsInitiallyMaximized)
		SLATE_ARGUMENT(bool, IsInitiallyMinimized)
		SLATE_ARGUMENT(ESizingRule, SizingRule)
		SLATE_ARGUMENT(bool, IsPopupWindow)
		SLATE_ARGUMENT(bool, IsTopmostWindow)
		SLATE_ARGUMENT(bool, FocusWhenFirstShown)
		SLATE_ARGUMENT(bool, HasCloseButton)
		SLATE_ARGUMENT(bool, SupportsMaximize)
		SLATE_ARGUMENT(bool, SupportsMinimize)
		SLATE_ARGUMENT(bool, CreateTitleBar)
		SLATE_ARGUMENT(TOptional<float>, MinWidth)
		SLATE_ARGUMENT(TOptional<float>, MinHeight)
		SLATE_ARGUMENT(TOptional<float>, MaxWidth)
		SLATE_ARGUMENT(TOptional<float>, MaxHeight)
		SLATE_DEFAULT_SLOT(FArguments, Content)
	SLATE_END_ARGS()

	SWindow();
	~SWindow() override;

	void Construct(const FArguments& InArgs);

	FText GetTitle() const { return Title.Get(); }
	void SetTitle(const FText& InTitle) { Title = InTitle; }

	void SetContent(TSharedRef<SWidget> InContent);
	TSharedRef<const SWidget> GetContent() const;
	TSharedRef<SWidget> GetContent();

	/** The kind of window. As in the engine this hides SWidget::GetType(); use it through an SWidget for the widget type. */
	EWindowType GetType() const { return Type; }
	ESizingRule GetSizingRule() const { return SizingRule; }
	EAutoCenter GetAutoCenterRule() const { return AutoCenterRule; }
	bool HasCloseBox() const { return bHasCloseButton; }
	bool HasMaximizeBox() const { return bHasMaximizeButton; }
	bool HasMinimizeBox() const { return bHasMinimizeButton; }
	bool IsTopmostWindow() const { return bIsTopmostWindow; }
	bool IsPopupWindow() const { return bIsPopupWindow; }
	bool HasTitleBar() const { return bCreateTitleBar; }
	/** A window takes keyboard focus when clicked where nothing inside it does (tool tips and cursor decorators never). */
	bool SupportsKeyboardFocus() const override { return Type != EWindowType::ToolTip && Type != EWindowType::CursorDecorator; }

	/** The size of the client area (below the title bar): ClientSize, or for an autosized window its content's desired size once laid out. */
	FVector2D GetClientSizeInScreen() const { return Size; }
	FVector2D GetPositionInScreen() const { return ScreenPosition; }
	void Resize(FVector2D NewClientSize) { Size = NewClientSize; }
	void MoveWindowTo(FVector2D NewPosition) { ScreenPosition = NewPosition; }
	/** Moves the window and gives it a new window size (title bar included). */
	void ReshapeWindow(FVector2D NewPosition, FVector2D NewSize);

	bool IsAutosized() const { return SizingRule == ESizingRule::Autosized; }
	/** The height of the title bar (zero for a window without one). */
	FOptionalSize GetTitleBarSize() const { return bCreateTitleBar ? FOptionalSize(SWindowDefs::DefaultTitleBarSize) : FOptionalSize(0.0f); }
	/** The window's size for a client area of that size: the title bar is added. */
	FVector2D GetWindowSizeFromClientSize(FVector2D InClientSize) const;
	/** The whole window's size, title bar included. */
	FVector2D GetSizeInScreen() const { return GetWindowSizeFromClientSize(Size); }
	/** The size the window's content asks for, title bar included (after a prepass). */
	FVector2D GetDesiredSizeDesktopPixels() const { return GetDesiredSize(); }
	FSlateRect GetRectInScreen() const { return FSlateRect(ScreenPosition, ScreenPosition + GetSizeInScreen()); }
	/** The window's geometry with its top-left corner on the desktop, and in its own space (at 0,0). */
	FGeometry GetWindowGeometryInScreen() const { return FGeometry::MakeRoot(GetSizeInScreen(), ScreenPosition); }
	FGeometry GetWindowGeometryInWindow() const { return FGeometry::MakeRoot(GetSizeInScreen()); }
	/** Places the window in the centre of a work area. */
	void CenterInWorkArea(const FSlateRect& WorkArea);

	/** Asks for the window to close (as its close button does); the application destroys it on its next tick. */
	void RequestDestroyWindow();
	/** Destroys the window at once. */
	void DestroyWindowImmediately();
	/** Called by the application when the window is destroyed: fires the closed callbacks. */
	void NotifyWindowBeingDestroyed();
	bool IsDestroyed() const { return bIsDestroyed; }

	void SetOnWindowClosed(const FOnWindowClosed& InDelegate) { OnWindowClosed = InDelegate; }
	FOnWindowClosedEvent& GetOnWindowClosedEvent() { return WindowClosedEvent; }
	void SetRequestDestroyWindowOverride(const FRequestDestroyWindowOverride& InDelegate) { RequestDestroyWindowOverride = InDelegate; }

	/** Comes to the front and becomes the active window. */
	void BringToFront(bool bForce = false);
	void ShowWindow();
	void HideWindow();
	bool IsVisible() const { return bIsVisible; }

	bool IsModalWindow() const { return bIsModalWindow; }
	void SetAsModalWindow() { bIsModalWindow = true; }

	void SetNativeWindow(TSharedRef<FGenericWindow> InNativeWindow) { NativeWindow = InNativeWindow; }
	TSharedPtr<FGenericWindow> GetNativeWindow() const { return NativeWindow; }

	TSharedPtr<SWindow> GetParentWindow() const { return ParentWindowPtr.Pin(); }
	void AddChildWindow(const TSharedRef<SWindow>& ChildWindow);
	bool RemoveDescendantWindow(const TSharedRef<SWindow>& DescendantToRemove);
	const TArray<TSharedRef<SWindow>>& GetChildWindows() const { return ChildWindows; }
	TArray<TSharedRef<SWindow>>& GetChildWindows() { return ChildWindows; }

protected:
	/** The content's desired size and padding, plus the title bar. */
	FVector2D ComputeDesiredSize(float LayoutScaleMultiplier) const override;
	/** The content fills the window below the title bar. */
	void OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const override;
	/** The window's background, its title bar (title and close button), then its content. */
	int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
		int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const override;

private:
	TAttribute<FText> Title;
	EWindowType Type = EWindowType::Normal;
	ESizingRule SizingRule = ESizingRule::UserSized;
	EAutoCenter AutoCenterRule = EAutoCenter::PreferredWorkArea;
	FVector2D Size = FVector2D(0.0, 0.0);
	FVector2D ScreenPosition = FVector2D(0.0, 0.0);
	bool bHasCloseButton = true;
	bool bHasMaximizeButton = true;
	bool bHasMinimizeButton = true;
	bool bIsTopmostWindow = false;
	bool bIsPopupWindow = false;
	bool bCreateTitleBar = true;
	bool bIsModalWindow = false;
	bool bIsVisible = false;
	bool bIsDestroyed = false;
	TSharedPtr<FGenericWindow> NativeWindow;
	TWeakPtr<SWindow> ParentWindowPtr;
	TArray<TSharedRef<SWindow>> ChildWindows;
	FOnWindowClosed OnWindowClosed;
	FOnWindowClosedEvent WindowClosedEvent;
	FRequestDestroyWindowOverride RequestDestroyWindowOverride;
};
