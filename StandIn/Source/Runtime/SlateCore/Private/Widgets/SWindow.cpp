/*
 * A window that lays out its content below a title bar, draws its own frame and tracks its child
 * windows. Size holds the client area only, so the title bar height is added when measuring
 * outwards and taken off when reshaping or arranging. A parent holds its child windows strongly,
 * while a child points back weakly, which avoids a reference cycle. Closing ends in
 * NotifyWindowBeingDestroyed, which does its work once per window.
 */
#include "Widgets/SWindow.h"

#include "Application/SlateApplicationBase.h"
#include "Fonts/FontMeasure.h"
#include "GenericPlatform/GenericWindow.h"
#include "Layout/LayoutUtils.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateTypes.h"
#include "Styling/WidgetStyle.h"

SWindow::SWindow() = default;

SWindow::~SWindow() = default;

void SWindow::Construct(const FArguments& InArgs)
{
	Type = InArgs._Type;
	Title = InArgs._Title;
	SizingRule = InArgs._SizingRule;
	AutoCenterRule = InArgs._AutoCenter;
	Size = InArgs._ClientSize;
	ScreenPosition = InArgs._ScreenPosition;
	bHasCloseButton = InArgs._HasCloseButton;
	bHasMaximizeButton = InArgs._SupportsMaximize;
	bHasMinimizeButton = InArgs._SupportsMinimize;
	bIsTopmostWindow = InArgs._IsTopmostWindow;
	bIsPopupWindow = InArgs._IsPopupWindow;
	bCreateTitleBar = InArgs._CreateTitleBar;

	ChildSlot
	[
		InArgs._Content.Widget
	];
}

void SWindow::SetContent(TSharedRef<SWidget> InContent)
{
	ChildSlot[InContent];
	Invalidate(EInvalidateWidgetReason::ChildOrder);
}

TSharedRef<const SWidget> SWindow::GetContent() const
{
	return ChildSlot.GetWidget();
}

TSharedRef<SWidget> SWindow::GetContent()
{
	return ChildSlot.GetWidget();
}

// A bound override replaces the normal route completely and decides itself what happens to the
// window. Otherwise the application gets the request, and only when there is no application is the
// window destroyed on the spot.
void SWindow::RequestDestroyWindow()
{
	if (RequestDestroyWindowOverride.IsBound())
	{
		RequestDestroyWindowOverride.Execute(SharedThis(this));
	}
	else if (FSlateApplicationBase::IsInitialized())
	{
		FSlateApplicationBase::Get().RequestDestroyWindow(SharedThis(this));
	}
	else
	{
		DestroyWindowImmediately();
	}
}

void SWindow::DestroyWindowImmediately()
{
	if (!bIsDestroyed)
	{
		NotifyWindowBeingDestroyed();
	}
}

void SWindow::NotifyWindowBeingDestroyed()
{
	if (bIsDestroyed)
	{
		return;
	}
	// Set before any handler runs, so a handler that closes the window again returns at the check
	// above instead of recursing.
	bIsDestroyed = true;
	bIsVisible = false;
	// This reference keeps the window alive to the end of the method, even if a handler or the
	// removal from the parent drops the last other one.
	const TSharedRef<SWindow> Self = SharedThis(this);
	OnWindowClosed.ExecuteIfBound(Self);
	WindowClosedEvent.Broadcast(Self);
	if (NativeWindow.IsValid())
	{
		// The native window goes after both notifications, so handlers still run while it exists.
		NativeWindow->Destroy();
	}
	if (const TSharedPtr<SWindow> Parent = ParentWindowPtr.Pin())
	{
		Parent->RemoveDescendantWindow(Self);
	}
}

void SWindow::BringToFront(bool bForce)
{
	if (FSlateApplicationBase::IsInitialized())
	{
		FSlateApplicationBase::Get().ActivateWindow(SharedThis(this));
	}
}

void SWindow::ShowWindow()
{
	// The flag is kept even without a native window, so the wanted state is known before one has
	// been attached. HideWindow does the same.
	bIsVisible = true;
	if (NativeWindow.IsValid())
	{
		NativeWindow->Show();
	}
}

void SWindow::HideWindow()
{
	bIsVisible = false;
	if (NativeWindow.IsValid())
	{
		NativeWindow->Hide();
	}
}

void SWindow::AddChildWindow(const TSharedRef<SWindow>& ChildWindow)
{
	if (const TSharedPtr<SWindow> PreviousParent = ChildWindow->ParentWindowPtr.Pin())
	{
		// Leaving the old parent first keeps the window in one list only. Adding it again to the
		// same parent moves it to the end instead of listing it twice.
		PreviousParent->RemoveDescendantWindow(ChildWindow);
	}
	ChildWindow->ParentWindowPtr = SharedThis(this);
	ChildWindows.Add(ChildWindow);
}

// Looks through the direct children first, then searches each child's subtree depth first and
// stops at the first hit. It changes only the lists: the removed window's own ParentWindowPtr
// stays as it was, and AddChildWindow overwrites it afterwards.
bool SWindow::RemoveDescendantWindow(const TSharedRef<SWindow>& DescendantToRemove)
{
	if (ChildWindows.Remove(DescendantToRemove) > 0)
	{
		return true;
	}
	for (const TSharedRef<SWindow>& Child : ChildWindows)
	{
		if (Child->RemoveDescendantWindow(DescendantToRemove))
		{
			return true;
		}
	}
	return false;
}

void SWindow::ReshapeWindow(FVector2D NewPosition, FVector2D NewSize)
{
	ScreenPosition = NewPosition;
	// NewSize is the outer size, but Size stores the client area. With a title bar of 30, an outer
	// 800 x 600 is stored as 800 x 570. The clamp keeps the height at zero when the window is
	// lower than its bar.
	Size = FVector2D(NewSize.X, FMath::Max(0.0, NewSize.Y - double(GetTitleBarSize().Get())));
}

FVector2D SWindow::GetWindowSizeFromClientSize(FVector2D InClientSize) const
{
	// Reverses the subtraction in ReshapeWindow: a client area of 800 x 570 and a bar of 30 give
	// 800 x 600.
	return InClientSize + FVector2D(0.0, GetTitleBarSize().Get());
}

void SWindow::CenterInWorkArea(const FSlateRect& WorkArea)
{
	// Puts half of the free space on each side. In an area of 1920 x 1040 at the origin, a window
	// of 801 x 600 lands at (559.5, 220), which is rounded to (560, 220). A window larger than the
	// area starts above or left of it.
	const FVector2D Centered = WorkArea.GetTopLeft() + (WorkArea.GetSize() - GetSizeInScreen()) * 0.5;
	ScreenPosition = FVector2D(FMath::RoundToDouble(Centered.X), FMath::RoundToDouble(Centered.Y));
}

FVector2D SWindow::ComputeDesiredSize(float LayoutScaleMultiplier) const
{
	return GetWindowSizeFromClientSize(GetSlotDesiredSize(ChildSlot.GetWidget().Get(), ChildSlot.GetPadding()));
}

void SWindow::OnArrangeChildren(const FGeometry& AllottedGeometry, FArrangedChildren& ArrangedChildren) const
{
	const float TitleBar = GetTitleBarSize().Get();
	const FVector2D ClientSize(AllottedGeometry.GetLocalSize().X, FMath::Max(0.0, AllottedGeometry.GetLocalSize().Y - TitleBar));
	// The content's geometry begins under the title bar, so the slot's padding and alignment work
	// inside the client area and never reach into the bar.
	const FGeometry ClientGeometry = AllottedGeometry.MakeChild(FVector2D(0.0, TitleBar), ClientSize);
	ArrangeSingleChild(ClientGeometry, ArrangedChildren, ChildSlot.GetWidget(), ChildSlot.GetPadding(), ChildSlot.GetHorizontalAlignment(), ChildSlot.GetVerticalAlignment());
}

int32 SWindow::OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements,
	int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const
{
	const ISlateStyle& CoreStyle = FCoreStyle::Get();
	const FWindowStyle& Style = CoreStyle.GetWidgetStyle<FWindowStyle>(TEXT("Window"));
	FWidgetStyle WindowStyle(InWidgetStyle);
	// Has to come before Foreground is read below. The same style is passed on at the end, so the
	// content inherits this colour too.
	WindowStyle.SetForegroundColor(CoreStyle.GetSlateColor(TEXT("Foreground")));
	const FLinearColor Tint = WindowStyle.GetColorAndOpacityTint();
	const FLinearColor Foreground = WindowStyle.GetForegroundColor();

	// The background, title bar, title and cross all use LayerId. The content starts at LayerId +
	// 1 in PaintArrangedChildren, so it lies above them.
	FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(), &Style.BackgroundBrush, ESlateDrawEffect::None,
		Style.BackgroundBrush.GetTint(Foreground) * Style.BackgroundColor.GetColor(Foreground) * Tint);
	const float TitleBar = GetTitleBarSize().Get();
	if (TitleBar > 0.0f)
	{
		const FVector2D BarSize(AllottedGeometry.GetLocalSize().X, TitleBar);
		FSlateDrawElement::MakeBox(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(BarSize, FVector2D(0.0, 0.0)), &Style.ActiveTitleBrush,
			ESlateDrawEffect::None, Style.ActiveTitleBrush.GetTint(Foreground) * Tint);
		const FSlateFontInfo& TitleFont = Style.TitleTextStyle.Font;
		const float LineHeight = FSlateFontMeasure::Create()->GetLineHeight(TitleFont);
		// Centres the line of text vertically, 10 units from the left edge: a bar of 30 and a line
		// height of 20 give a top offset of 5.
		FSlateDrawElement::MakeText(OutDrawElements, LayerId, AllottedGeometry.ToPaintGeometry(FVector2D(BarSize.X, LineHeight), FVector2D(10.0, (TitleBar - LineHeight) * 0.5f)),
			GetTitle().ToString(), TitleFont, ESlateDrawEffect::None, Style.TitleTextStyle.ColorAndOpacity.GetColor(Foreground) * Tint);
		if (bHasCloseButton)
		{
			const float Cross = 10.0f;
			// The 10 x 10 box ends 12 units before the right edge. In a window 800 wide with a bar
			// of 30 its corner is at (778, 10). The two lines below are its diagonals, in
			// coordinates relative to this box.
			const FPaintGeometry CloseGeometry = AllottedGeometry.ToPaintGeometry(FVector2D(Cross, Cross), FVector2D(BarSize.X - 12.0 - Cross, (TitleBar - Cross) * 0.5f));
			FSlateDrawElement::MakeLines(OutDrawElements, LayerId, CloseGeometry, { FVector2D(0.0, 0.0), FVector2D(Cross, Cross) }, ESlateDrawEffect::None, Foreground * Tint, true, 1.5f);
			FSlateDrawElement::MakeLines(OutDrawElements, LayerId, CloseGeometry, { FVector2D(Cross, 0.0), FVector2D(0.0, Cross) }, ESlateDrawEffect::None, Foreground * Tint, true, 1.5f);
		}
	}
	return SCompoundWidget::OnPaint(Args, AllottedGeometry, MyCullingRect, OutDrawElements, LayerId, WindowStyle, bParentEnabled);
}
