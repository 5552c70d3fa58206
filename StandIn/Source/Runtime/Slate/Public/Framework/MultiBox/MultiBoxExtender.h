// FExtender: lets other code add to a menu where its builder names an extension hook.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandList.h"

class FMenuBuilder;
class FMenuBarBuilder;
class FToolBarBuilder;

namespace EExtensionHook
{
	enum Position
	{
		/** Before the hook's section or entry. */
		Before,
		/** After it. */
		After,
		/** At the start of the hook's section. */
		First,
	};
}

DECLARE_DELEGATE_OneParam(FMenuExtensionDelegate, FMenuBuilder&);
DECLARE_DELEGATE_OneParam(FMenuBarExtensionDelegate, FMenuBarBuilder&);
DECLARE_DELEGATE_OneParam(FToolBarExtensionDelegate, FToolBarBuilder&);

/** One added extension. */
class FExtensionBase
{
public:
	virtual ~FExtensionBase() = default;

	FName Hook;
	EExtensionHook::Position HookPosition = EExtensionHook::Before;
	TSharedPtr<FUICommandList> CommandList;
};

class SLATE_API FExtender : public TSharedFromThis<FExtender>
{
public:
	/** Adds a menu extension: its delegate fills the menu at the hook, with the command list in use. */
	TSharedRef<const FExtensionBase> AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition, const TSharedPtr<FUICommandList>& CommandList, const FMenuExtensionDelegate& MenuExtensionDelegate);

	void RemoveExtension(const TSharedRef<const FExtensionBase>& Extension);

	/** Runs the menu extensions of this hook and position, in the order they were added. */
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const;

	/** How many extensions this extender holds. */
	int32 NumExtensions() const { return Extensions.Num(); }

	/** One extender with the extensions of all the given ones, in order. */
	static TSharedPtr<FExtender> Combine(const TArray<TSharedPtr<FExtender>>& Extenders);

private:
	TArray<TSharedPtr<const FExtensionBase>> Extensions;
};
