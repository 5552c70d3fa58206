// FWidgetPath: the chain of widgets from a window down to a widget.
#pragma once

#include "CoreMinimal.h"

class SWidget;
class SWindow;

class SLATECORE_API FWidgetPath
{
public:
	FWidgetPath() = default;
	explicit FWidgetPath(TArray<TSharedRef<SWidget>> InWidgets) : Widgets(MoveTemp(InWidgets)) {}

	/** The path from the widget's window (its top-most ancestor) down to the widget. */
	static FWidgetPath FromWidget(const TSharedRef<SWidget>& InWidget);

	bool IsValid() const { return Widgets.Num() > 0; }
	const TArray<TSharedRef<SWidget>>& GetWidgets() const { return Widgets; }
	TSharedPtr<SWidget> GetLastWidget() const { return Widgets.Num() > 0 ? TSharedPtr<SWidget>(Widgets.Last()) : nullptr; }
	/** The window at the root of the path, or null when the root is not a window. */
	TSharedPtr<SWindow> GetWindow() const;
	bool ContainsWidget(const SWidget* WidgetToFind) const;

private:
	TArray<TSharedRef<SWidget>> Widgets;
};
