// FSlateApplication's input routing: pointer buttons bubble along a widget path, keys and characters
// bubble from the focused widget, and an unhandled Tab navigates the focus.
#include "Framework/Application/SlateApplication.h"

#include "Layout/Children.h"
#include "Widgets/SWindow.h"

namespace
{
	const FGeometry& NoGeometry()
	{
		// One shared default geometry is passed to the handlers, so a handler can't read a real
		// position or size from it.
		static const FGeometry Geometry;
		return Geometry;
	}

	/** Whether the widget and all its parents are shown and enabled. */
	bool IsShownAndEnabled(const SWidget& Widget)
	{
		for (const SWidget* Current = &Widget; Current; )
		{
			if (!Current->GetVisibility().IsVisible() || !Current->IsEnabled())
			{
				// One hidden or disabled ancestor is enough to rule the widget out, even if the
				// widget itself is shown and enabled.
				return false;
			}
			const TSharedPtr<SWidget> Parent = Current->GetParentWidget();
			Current = Parent.Get();
		}
		return true;
	}

	/** The widgets below the root that can take focus by navigation, in tree order. */
	void CollectNavigable(const TSharedRef<SWidget>& Widget, TArray<TSharedRef<SWidget>>& OutWidgets)
	{
		if (!Widget->GetVisibility().IsVisible() || !Widget->IsEnabled())
		{
			// Returning here skips the whole subtree, so children of a hidden or disabled panel
			// are never offered as Tab stops.
			return;
		}
		// A window is left out as a stop of its own, but the walk still goes down into its
		// children.
		if (Widget->SupportsKeyboardFocus() && !dynamic_cast<const SWindow*>(&Widget.Get()))
		{
			OutWidgets.Add(Widget);
		}
		FChildren* Children = Widget->GetChildren();
		for (int32 Index = 0; Children && Index < Children->Num(); ++Index)
		{
			CollectNavigable(Children->GetChildAt(Index), OutWidgets);
		}
	}

	/** The path of the widget, or of nothing when it is not in a window any more. */
	TArray<TSharedRef<SWidget>> BubblePath(const TSharedPtr<SWidget>& Widget)
	{
		if (!Widget.IsValid())
		{
			return {};
		}
		return FWidgetPath::FromWidget(Widget.ToSharedRef()).GetWidgets();
	}
}

FReply FSlateApplication::RoutePointerDownEvent(const FWidgetPath& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	// Remembered so that a focus change made inside a handler can be told apart from no change
	// after the bubbling.
	const TSharedPtr<SWidget> FocusBefore = FocusedWidget.Pin();
	const TArray<TSharedRef<SWidget>> Widgets = WidgetsUnderPointer.GetWidgets();
	FReply Reply = FReply::Unhandled();
	// The path runs from the root to the innermost widget, so counting down asks the innermost
	// first and stops at the first handled reply.
	for (int32 Index = Widgets.Num() - 1; Index >= 0 && !Reply.IsEventHandled(); --Index)
	{
		Reply = Widgets[Index]->OnMouseButtonDown(NoGeometry(), PointerEvent);
	}
	// Assigned on every press: a reply without a captor also clears the capture left by an earlier
	// press.
	MouseCaptor = Reply.GetMouseCaptor();

	// A focus request in the reply wins over the search for a focusable widget below.
	if (const TSharedPtr<SWidget> Recipient = Reply.GetUserFocusRecepient())
	{
		SetKeyboardFocus(Recipient, EFocusCause::Mouse);
		return Reply;
	}
	// The handler may have closed the window under the pointer: then nothing there takes the focus.
	FWidgetPath LivePath;
	// A handler that moved the focus itself keeps its choice. LivePath serves just as the test
	// that the innermost widget can still be reached.
	if (FocusedWidget.Pin() != FocusBefore || Widgets.Num() == 0 || !GeneratePathToWidgetUnchecked(Widgets.Last(), LivePath))
	{
		return Reply;
	}
	// The innermost widget that accepts focus gets it; when none does, the focus stays where it
	// was.
	for (int32 Index = Widgets.Num() - 1; Index >= 0; --Index)
	{
		if (Widgets[Index]->SupportsKeyboardFocus() && IsShownAndEnabled(Widgets[Index].Get()))
		{
			SetKeyboardFocus(Widgets[Index], EFocusCause::Mouse);
			break;
		}
	}
	return Reply;
}

FReply FSlateApplication::RoutePointerUpEvent(const FWidgetPath& WidgetsUnderPointer, const FPointerEvent& PointerEvent)
{
	if (const TSharedPtr<SWidget> Captor = MouseCaptor.Pin())
	{
		// Released before the call, so the captor gets one release per capture and may already be
		// replaced while its handler runs. The captor receives the event wherever the pointer is;
		// a captor that has died falls through to normal bubbling.
		MouseCaptor.Reset();
		return Captor->OnMouseButtonUp(NoGeometry(), PointerEvent);
	}
	const TArray<TSharedRef<SWidget>> Widgets = WidgetsUnderPointer.GetWidgets();
	FReply Reply = FReply::Unhandled();
	for (int32 Index = Widgets.Num() - 1; Index >= 0 && !Reply.IsEventHandled(); --Index)
	{
		Reply = Widgets[Index]->OnMouseButtonUp(NoGeometry(), PointerEvent);
	}
	return Reply;
}

bool FSlateApplication::ProcessKeyDownEvent(const FKeyEvent& InKeyEvent)
{
	const TSharedPtr<SWidget> Focused = FocusedWidget.Pin();
	const TArray<TSharedRef<SWidget>> Widgets = BubblePath(Focused);
	bool bHandled = false;
	for (int32 Index = Widgets.Num() - 1; Index >= 0 && !bHandled; --Index)
	{
		bHandled = Widgets[Index]->OnKeyDown(NoGeometry(), InKeyEvent).IsEventHandled();
	}
	// Tab navigates only after the widgets on the path have declined it, so a text field can keep
	// Tab for itself. With an empty path there is no root to search from.
	if (bHandled || InKeyEvent.GetKey() != EKeys::Tab || Widgets.Num() == 0)
	{
		return bHandled;
	}

	TArray<TSharedRef<SWidget>> Navigable;
	CollectNavigable(Widgets[0], Navigable);
	if (Navigable.Num() == 0)
	{
		return false;
	}
	// The focused widget can be missing from the list, for instance when it is the window itself.
	const int32 Current = Navigable.IndexOfByPredicate([&Focused](const TSharedRef<SWidget>& Widget) { return &Widget.Get() == Focused.Get(); });
	const int32 Step = InKeyEvent.IsShiftDown() ? -1 : 1;
	// Adding Num keeps the remainder from going negative. With three stops, Shift+Tab on 0 gives
	// (0 - 1 + 3) % 3 = 2, and Tab on 2 gives (2 + 1 + 3) % 3 = 0. Without a current stop, Tab
	// starts at 0 and Shift+Tab at 2.
	const int32 Next = Current == INDEX_NONE ? (Step > 0 ? 0 : Navigable.Num() - 1) : (Current + Step + Navigable.Num()) % Navigable.Num();
	SetKeyboardFocus(Navigable[Next], EFocusCause::Navigation);
	return true;
}

bool FSlateApplication::ProcessKeyUpEvent(const FKeyEvent& InKeyEvent)
{
	const TArray<TSharedRef<SWidget>> Widgets = BubblePath(FocusedWidget.Pin());
	bool bHandled = false;
	for (int32 Index = Widgets.Num() - 1; Index >= 0 && !bHandled; --Index)
	{
		bHandled = Widgets[Index]->OnKeyUp(NoGeometry(), InKeyEvent).IsEventHandled();
	}
	return bHandled;
}

bool FSlateApplication::ProcessKeyCharEvent(const FCharacterEvent& InCharacterEvent)
{
	const TArray<TSharedRef<SWidget>> Widgets = BubblePath(FocusedWidget.Pin());
	bool bHandled = false;
	for (int32 Index = Widgets.Num() - 1; Index >= 0 && !bHandled; --Index)
	{
		bHandled = Widgets[Index]->OnKeyChar(NoGeometry(), InCharacterEvent).IsEventHandled();
	}
	return bHandled;
}
