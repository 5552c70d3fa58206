// The Linux platform application, with its input method system.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericApplication.h"
#include "GenericPlatform/ITextInputMethodSystem.h"

/** Keeps the registered contexts and the active one, as the platform's IME bridge does. */
class APPLICATIONCORE_API FLinuxTextInputMethodSystem : public ITextInputMethodSystem
{
public:
	void ApplyDefaults(const TSharedRef<FGenericWindow>& InWindow) override {}
	TSharedPtr<ITextInputMethodChangeNotifier> RegisterContext(const TSharedRef<ITextInputMethodContext>& Context) override;
	void UnregisterContext(const TSharedRef<ITextInputMethodContext>& Context) override;
	void ActivateContext(const TSharedRef<ITextInputMethodContext>& Context) override;
	void DeactivateContext(const TSharedRef<ITextInputMethodContext>& Context) override;
	bool IsActiveContext(const TSharedRef<ITextInputMethodContext>& Context) const override;

	// May still count contexts that have expired, because only registering and unregistering prune
	// the list.
	int32 GetNumRegisteredContexts() const { return RegisteredContexts.Num(); }

private:
	TArray<TWeakPtr<ITextInputMethodContext>> RegisteredContexts;
	// Pins to null when nothing is active or the active context has expired, so it then matches no
	// context.
	TWeakPtr<ITextInputMethodContext> ActiveContext;
};

class APPLICATIONCORE_API FLinuxApplication : public GenericApplication
{
public:
	// Allocates with new and keeps no reference, so the caller must delete the result.
	static FLinuxApplication* CreateLinuxApplication();

	// The pointer is borrowed: the application holds the system, so do not use it after the
	// application is destroyed.
	ITextInputMethodSystem* GetTextInputMethodSystem() override { return TextInputMethodSystem.Get(); }

private:
	FLinuxApplication();

	TSharedPtr<FLinuxTextInputMethodSystem> TextInputMethodSystem;
};
