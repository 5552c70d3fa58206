// The platform application: makes native windows and owns the platform services Slate uses.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericWindow.h"

class ITextInputMethodSystem;

class APPLICATIONCORE_API GenericApplication
{
public:
	GenericApplication() = default;
	virtual ~GenericApplication() = default;

	/** Makes a native window (not yet shown). */
	virtual TSharedRef<FGenericWindow> MakeWindow() { return MakeShared<FGenericWindow>(); }

	/** The platform's input method system; null on platforms without one. */
	virtual ITextInputMethodSystem* GetTextInputMethodSystem() { return nullptr; }

	virtual void PumpMessages(const float TimeDelta) {}
	virtual void Tick(const float TimeDelta) {}
	virtual void DestroyApplication() {}
};
