/*
 * Keeps the registered text input contexts as weak pointers, plus one weak pointer to the active
 * context, so this system does not keep a context alive. Registering returns a notifier whose
 * methods do nothing; activating and deactivating only set or clear the active pointer. The
 * platform entry point at the end creates the application, whose constructor makes the input
 * method system.
 */
#include "Linux/LinuxApplication.h"

#include "HAL/PlatformApplicationMisc.h"

namespace
{
	/** The Linux IME bridge reports no layout changes back; the notifier only exists for the context. */
	class FLinuxTextInputMethodChangeNotifier final : public ITextInputMethodChangeNotifier
	{
	public:
		void NotifyLayoutChanged(const ELayoutChangeType ChangeType) override {}
		void NotifySelectionChanged() override {}
		void NotifyTextChanged(const uint32 BeginIndex, const uint32 OldLength, const uint32 NewLength) override {}
		void CancelComposition() override {}
	};
}

TSharedPtr<ITextInputMethodChangeNotifier> FLinuxTextInputMethodSystem::RegisterContext(const TSharedRef<ITextInputMethodContext>& Context)
{
	// Contexts that expired without unregistering are dropped here. A context registered twice
	// gets two entries, and unregistering removes both.
	RegisteredContexts.RemoveAll([](const TWeakPtr<ITextInputMethodContext>& Existing) { return !Existing.IsValid(); });
	RegisteredContexts.Add(Context);
	return MakeShared<FLinuxTextInputMethodChangeNotifier>();
}

void FLinuxTextInputMethodSystem::UnregisterContext(const TSharedRef<ITextInputMethodContext>& Context)
{
	RegisteredContexts.RemoveAll([&Context](const TWeakPtr<ITextInputMethodContext>& Existing) { return !Existing.IsValid() || Existing.Pin() == Context; });
	if (ActiveContext.Pin() == Context)
	{
		ActiveContext.Reset();
	}
}

void FLinuxTextInputMethodSystem::ActivateContext(const TSharedRef<ITextInputMethodContext>& Context)
{
	ActiveContext = Context;
}

void FLinuxTextInputMethodSystem::DeactivateContext(const TSharedRef<ITextInputMethodContext>& Context)
{
	// A late deactivation from one widget must not clear a context that another has activated
	// since.
	if (ActiveContext.Pin() == Context)
	{
		ActiveContext.Reset();
	}
}

bool FLinuxTextInputMethodSystem::IsActiveContext(const TSharedRef<ITextInputMethodContext>& Context) const
{
	return ActiveContext.Pin() == Context;
}

FLinuxApplication::FLinuxApplication()
	: TextInputMethodSystem(MakeShared<FLinuxTextInputMethodSystem>())
{
}

FLinuxApplication* FLinuxApplication::CreateLinuxApplication()
{
	return new FLinuxApplication();
}

GenericApplication* FPlatformApplicationMisc::CreateApplication()
{
	return FLinuxApplication::CreateLinuxApplication();
}
