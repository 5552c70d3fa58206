#include "Widgets/SWindow.h"

#include "Application/SlateApplicationBase.h"
#include "GenericPlatform/GenericWindow.h"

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
	bIsDestroyed = true;
	bIsVisible = false;
	const TSharedRef<SWindow> Self = SharedThis(this);
	OnWindowClosed.ExecuteIfBound(Self);
	WindowClosedEvent.Broadcast(Self);
	if (NativeWindow.IsValid())
	{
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
		PreviousParent->RemoveDescendantWindow(ChildWindow);
	}
	ChildWindow->ParentWindowPtr = SharedThis(this);
	ChildWindows.Add(ChildWindow);
}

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
