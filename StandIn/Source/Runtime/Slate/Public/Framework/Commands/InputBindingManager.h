// The input binding manager: every binding context and the commands registered in it.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UICommandInfo.h"

class SLATE_API FInputBindingManager
{
public:
	static FInputBindingManager& Get();

	/** The context with that name, or null. */
	TSharedPtr<FBindingContext> GetContextByName(const FName InContextName) const;

	/** Forgets a context and its commands. */
	void RemoveContextByName(const FName InContextName);

	/** Registers a command in its context (the context is kept while it has commands). */
	void CreateInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo);

	/** Removes one command from its context. */
	void RemoveInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo);

	/** The command of that name in that context, or null. */
	TSharedPtr<FUICommandInfo> FindCommandInContext(const FName InBindingContext, const FName CommandName) const;

	/** The commands of a context, in the order they were registered. */
	void GetCommandInfosFromContext(const FName InBindingContext, TArray<TSharedPtr<FUICommandInfo>>& OutCommandInfos) const;

	/** Every known context. */
	void GetKnownInputContexts(TArray<TSharedPtr<FBindingContext>>& OutInputContexts) const;

private:
	FInputBindingManager() = default;

	struct FContextEntry
	{
		TSharedPtr<FBindingContext> BindingContext;
		TArray<TSharedPtr<FUICommandInfo>> Commands;
	};

	const FContextEntry* FindEntry(const FName InContextName) const;

	TArray<FContextEntry> ContextEntries;
};
