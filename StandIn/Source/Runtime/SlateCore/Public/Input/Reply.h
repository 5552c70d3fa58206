// What an event handler answers: whether it handled the event.
#pragma once

#include "CoreMinimal.h"

class SWidget;

// A reply starts from Handled or Unhandled, since the constructor that sets the flag is private.
// The other setters return the reply itself for chaining and only record a wish; the code that
// receives the reply has to carry it out.
class FReply
{
public:
	static FReply Handled() { return FReply(true); }
	static FReply Unhandled() { return FReply(false); }

	bool IsEventHandled() const { return bIsHandled; }

	FReply& CaptureMouse(TSharedRef<SWidget> InMouseCaptor) { MouseCaptor = InMouseCaptor; return *this; }
	FReply& ReleaseMouseCapture() { bReleaseMouseCapture = true; return *this; }
	FReply& SetUserFocus(TSharedRef<SWidget> GiveMeFocus, bool bInAllUsers = false) { FocusRecipient = GiveMeFocus; return *this; }
	FReply& ClearUserFocus(bool bInAllUsers = false) { FocusRecipient.Reset(); return *this; }

	// Null when no captor was named or when the widget has died since, because the reply holds it
	// weakly.
	TSharedPtr<SWidget> GetMouseCaptor() const { return MouseCaptor.Pin(); }
	TSharedPtr<SWidget> GetUserFocusRecepient() const { return FocusRecipient.Pin(); }
	bool ShouldReleaseMouse() const { return bReleaseMouseCapture; }

private:
	explicit FReply(bool bInIsHandled) : bIsHandled(bInIsHandled) {}

	bool bIsHandled = false;
	bool bReleaseMouseCapture = false;
	TWeakPtr<SWidget> MouseCaptor;
	TWeakPtr<SWidget> FocusRecipient;
};
