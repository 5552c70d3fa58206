// Widgets as the automation areas share them: the numbers handed to Python, their text and children, and the mouse.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Widgets/SWidget.h"

#include <cstdint>
#include <optional>

namespace UeAutomation
{
	/** Raises RuntimeError("<Function>: ...") unless the editor is booted and the Slate application exists. */
	void RequireSlate(const char* Function);

	/** The live widget of that number; ValueError naming the function and parameter otherwise. */
	TSharedRef<SWidget> WidgetFromId(const char* Function, const char* Parameter, int64_t Id);

	/** The number Python knows the widget by (made on first use). */
	int64_t IdOfWidget(const TSharedRef<SWidget>& Widget);

	/** The text a widget shows itself: a text block's or text box's text, or a window's title. */
	std::optional<FString> OwnText(SWidget& Widget);

	/** The first own text found in the widget or below it, breadth first; empty when there is none. */
	FString FirstText(const TSharedRef<SWidget>& Widget);

	TArray<TSharedRef<SWidget>> ChildrenOf(const TSharedRef<SWidget>& Widget);

	/** Presses and releases a mouse button over the widget through the application's routing; true when a widget handled it. */
	bool ClickWidget(const TSharedRef<SWidget>& Widget, const FKey& Button, bool bControl, bool bShift);
}
