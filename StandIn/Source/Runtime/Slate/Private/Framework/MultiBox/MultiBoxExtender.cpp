/*
 * Stores menu extensions, each tied to a hook name and a position, and runs the matching ones when
 * a menu builder reaches that point. The builder calls Apply, which passes it on to the stored
 * delegates so they can add blocks to the same menu.
 */
#include "Framework/MultiBox/MultiBoxExtender.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"

namespace
{
	class FMenuExtension final : public FExtensionBase
	{
	public:
		FMenuExtensionDelegate MenuExtensionDelegate;
	};
}

TSharedRef<const FExtensionBase> FExtender::AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList, const FMenuExtensionDelegate& MenuExtensionDelegate)
{
	TSharedRef<FMenuExtension> Extension = MakeShared<FMenuExtension>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->MenuExtensionDelegate = MenuExtensionDelegate;
	Extensions.Add(Extension);
	// The returned object is the handle for RemoveExtension, which matches by identity and not by
	// hook.
	return Extension;
}

void FExtender::RemoveExtension(const TSharedRef<const FExtensionBase>& Extension)
{
	Extensions.RemoveAll([&Extension](const TSharedPtr<const FExtensionBase>& Existing) { return Existing == Extension; });
}

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const
{
	// A copy: an extension may change this extender while it runs.
	const TArray<TSharedPtr<const FExtensionBase>> Current = Extensions;
	for (const TSharedPtr<const FExtensionBase>& Extension : Current)
	{
		// The cast is unchecked, so the list must hold FMenuExtension objects, as AddMenuExtension
		// creates.
		const FMenuExtension* MenuExtension = static_cast<const FMenuExtension*>(Extension.Get());
		if (Extension->Hook != ExtensionHook || Extension->HookPosition != HookPosition || !MenuExtension->MenuExtensionDelegate.IsBound())
		{
			continue;
		}
		if (Extension->CommandList.IsValid())
		{
			// Entries the delegate adds pick up this list from the top of the stack, so it must be
			// popped again afterwards.
			MenuBuilder.PushCommandList(Extension->CommandList.ToSharedRef());
		}
		MenuExtension->MenuExtensionDelegate.Execute(MenuBuilder);
		if (Extension->CommandList.IsValid())
		{
			MenuBuilder.PopCommandList();
		}
	}
}

TSharedPtr<FExtender> FExtender::Combine(const TArray<TSharedPtr<FExtender>>& Extenders)
{
	TSharedPtr<FExtender> Combined = MakeShared<FExtender>();
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			// The extension objects are shared, not cloned, and keep their order. An extender
			// listed twice runs twice, and later additions to a source don't reach the result.
			Combined->Extensions.Append(Extender->Extensions);
		}
	}
	return Combined;
}
