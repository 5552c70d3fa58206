/*
 * Keeps the browser's address and registers one text input context at a time with the platform's
 * input method system. Binding, unbinding and destruction go through UnbindInputMethodSystem, so a
 * registered context is withdrawn before its pointer is dropped.
 */
#include "SWebBrowser.h"

#include "GenericPlatform/ITextInputMethodSystem.h"
#include "Modules/ModuleManager.h"

namespace
{
	/** The page's text input as the IME sees it. */
	class FWebBrowserTextInputContext : public ITextInputMethodContext
	{
	public:
		virtual bool IsComposing() override { return bComposing; }
		virtual bool IsReadOnly() override { return false; }
		virtual void BeginComposition() override { bComposing = true; }
		virtual void EndComposition() override { bComposing = false; }

	private:
		bool bComposing = false;
	};
}

SWebBrowser::~SWebBrowser()
{
	UnbindInputMethodSystem();
}

void SWebBrowser::Construct(const FArguments& InArgs)
{
	CurrentURL = InArgs._InitialURL;
}

void SWebBrowser::BindInputMethodSystem(ITextInputMethodSystem* TextInputMethodSystem)
{
	// An earlier binding goes first, so rebinding never leaves two contexts registered, and
	// passing null just unbinds.
	UnbindInputMethodSystem();
	if (TextInputMethodSystem)
	{
		BoundInputMethodSystem = TextInputMethodSystem;
		TextInputMethodContext = MakeShared<FWebBrowserTextInputContext>();
		BoundInputMethodSystem->RegisterContext(TextInputMethodContext.ToSharedRef());
	}
}

void SWebBrowser::UnbindInputMethodSystem()
{
	if (BoundInputMethodSystem && TextInputMethodContext.IsValid())
	{
		// The system is held as a raw pointer, so it must still exist here, even when the
		// destructor makes the call.
		BoundInputMethodSystem->UnregisterContext(TextInputMethodContext.ToSharedRef());
	}
	BoundInputMethodSystem = nullptr;
	TextInputMethodContext.Reset();
}

IMPLEMENT_MODULE(FDefaultModuleImpl, WebBrowser)
