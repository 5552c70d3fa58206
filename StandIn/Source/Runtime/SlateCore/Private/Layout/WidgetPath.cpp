/*
 * Builds the chain of widgets from the root down to a given widget and searches it.
 */
#include "Layout/WidgetPath.h"

#include "Widgets/SWidget.h"
#include "Widgets/SWindow.h"

FWidgetPath FWidgetPath::FromWidget(const TSharedRef<SWidget>& InWidget)
{
	TArray<TSharedRef<SWidget>> Chain;
	for (TSharedPtr<SWidget> Current = InWidget; Current.IsValid(); Current = Current->GetParentWidget())
	{
		// Inserting at the front puts the root at index 0, where GetWindow looks for the window.
		Chain.Insert(Current.ToSharedRef(), 0);
	}
	return FWidgetPath(MoveTemp(Chain));
}

TSharedPtr<SWindow> FWidgetPath::GetWindow() const
{
	if (Widgets.Num() == 0)
	{
		return nullptr;
	}
	SWindow* Window = dynamic_cast<SWindow*>(&Widgets[0].Get());
	// Shares ownership with the root widget; null when the root is not a window.
	return Window ? TSharedPtr<SWindow>(Widgets[0], Window) : nullptr;
}

bool FWidgetPath::ContainsWidget(const SWidget* WidgetToFind) const
{
	return Widgets.ContainsByPredicate([WidgetToFind](const TSharedRef<SWidget>& Widget) { return &Widget.Get() == WidgetToFind; });
}
