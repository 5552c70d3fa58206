// SWindow: a top-level window (or a child window of another one) holding a widget tree.
#pragma once

#include "CoreMinimal.h"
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

	/** The size of the client area as requested (ClientSize); zero when the content decides. */
	FVector2D GetClientSizeInScreen() const { return Size; }
	FVector2D GetPositionInScreen() const { return ScreenPosition; }
	void Resize(FVector2D NewClientSize) { Size = NewClientSize; }
	void MoveWindowTo(FVector2D NewPosition) { ScreenPosition = NewPosition; }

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
