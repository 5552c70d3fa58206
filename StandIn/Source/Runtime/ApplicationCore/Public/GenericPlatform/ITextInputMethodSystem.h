// The platform's input method editor (IME) interface: text widgets register a context with it.
#pragma once

#include "CoreMinimal.h"

class FGenericWindow;

/** What a text widget offers the input method while text is composed. */
class ITextInputMethodContext
{
public:
	virtual ~ITextInputMethodContext() = default;
	virtual bool IsComposing() = 0;
	virtual bool IsReadOnly() = 0;
	virtual void BeginComposition() = 0;
	virtual void EndComposition() = 0;
};

/** Told by a text widget when its layout or selection changed, so the IME can follow it. */
class ITextInputMethodChangeNotifier
{
public:
	enum class ELayoutChangeType : uint8
	{
		Created,
		Changed,
		Destroyed,
	};

	virtual ~ITextInputMethodChangeNotifier() = default;
	virtual void NotifyLayoutChanged(const ELayoutChangeType ChangeType) = 0;
	virtual void NotifySelectionChanged() = 0;
	virtual void NotifyTextChanged(const uint32 BeginIndex, const uint32 OldLength, const uint32 NewLength) = 0;
	virtual void CancelComposition() = 0;
};

/** The platform's IME: contexts are registered, then activated while their widget has keyboard focus. */
class ITextInputMethodSystem
{
public:
	virtual ~ITextInputMethodSystem() = default;
	virtual void ApplyDefaults(const TSharedRef<FGenericWindow>& InWindow) = 0;
	virtual TSharedPtr<ITextInputMethodChangeNotifier> RegisterContext(const TSharedRef<ITextInputMethodContext>& Context) = 0;
	virtual void UnregisterContext(const TSharedRef<ITextInputMethodContext>& Context) = 0;
	virtual void ActivateContext(const TSharedRef<ITextInputMethodContext>& Context) = 0;
	virtual void DeactivateContext(const TSharedRef<ITextInputMethodContext>& Context) = 0;
	virtual bool IsActiveContext(const TSharedRef<ITextInputMethodContext>& Context) const = 0;
};
