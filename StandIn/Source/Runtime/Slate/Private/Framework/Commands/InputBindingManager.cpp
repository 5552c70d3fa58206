/*
 * Keeps one process-wide list of binding contexts, each with the commands registered under it.
 * Contexts are matched by name and not by object, and lookups scan the list from the front. An
 * entry appears when its first command is registered, and later commands join it in registration
 * order. Command names must be unique within a context but may repeat across contexts.
 */
#include "Framework/Commands/InputBindingManager.h"

FInputBindingManager& FInputBindingManager::Get()
{
	static FInputBindingManager Instance;
	return Instance;
}

// The returned pointer points into ContextEntries, so adding or removing a context makes it stale.
const FInputBindingManager::FContextEntry* FInputBindingManager::FindEntry(const FName InContextName) const
{
	for (const FContextEntry& Entry : ContextEntries)
	{
		if (Entry.BindingContext->GetContextName() == InContextName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

TSharedPtr<FBindingContext> FInputBindingManager::GetContextByName(const FName InContextName) const
{
	const FContextEntry* Entry = FindEntry(InContextName);
	return Entry ? Entry->BindingContext : TSharedPtr<FBindingContext>();
}

void FInputBindingManager::RemoveContextByName(const FName InContextName)
{
	// The commands stored in the entry leave the manager together with the context.
	ContextEntries.RemoveAll([InContextName](const FContextEntry& Entry) { return Entry.BindingContext->GetContextName() == InContextName; });
}

void FInputBindingManager::CreateInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo)
{
	FContextEntry* Entry = const_cast<FContextEntry*>(FindEntry(InBindingContext->GetContextName()));
	if (!Entry)
	{
		FContextEntry NewEntry;
		NewEntry.BindingContext = InBindingContext;
		ContextEntries.Add(MoveTemp(NewEntry));
		// The entry pointer is taken after Add, since adding may move the array's storage.
		Entry = &ContextEntries.Last();
	}
	for (const TSharedPtr<FUICommandInfo>& Command : Entry->Commands)
	{
		// Checked before the command is added; names are compared, so a different command object
		// with the same name fails too.
		checkf(Command->GetCommandName() != InCommandInfo->GetCommandName(), TEXT("The command '%s' is already registered in the context '%s'"),
			*InCommandInfo->GetCommandName().ToString(), *InBindingContext->GetContextName().ToString());
	}
	Entry->Commands.Add(InCommandInfo);
}

void FInputBindingManager::RemoveInputCommand(const TSharedRef<FBindingContext>& InBindingContext, TSharedRef<FUICommandInfo> InCommandInfo)
{
	if (FContextEntry* Entry = const_cast<FContextEntry*>(FindEntry(InBindingContext->GetContextName())))
	{
		// Compares object identity, not names. The entry stays even when its last command goes, so
		// GetKnownInputContexts still lists the context.
		Entry->Commands.RemoveAll([&InCommandInfo](const TSharedPtr<FUICommandInfo>& Command) { return Command == InCommandInfo; });
	}
}

TSharedPtr<FUICommandInfo> FInputBindingManager::FindCommandInContext(const FName InBindingContext, const FName CommandName) const
{
	if (const FContextEntry* Entry = FindEntry(InBindingContext))
	{
		for (const TSharedPtr<FUICommandInfo>& Command : Entry->Commands)
		{
			if (Command->GetCommandName() == CommandName)
			{
				return Command;
			}
		}
	}
	return nullptr;
}

void FInputBindingManager::GetCommandInfosFromContext(const FName InBindingContext, TArray<TSharedPtr<FUICommandInfo>>& OutCommandInfos) const
{
	// Cleared first, so an unknown context yields an empty array instead of the caller's old
	// contents.
	OutCommandInfos.Reset();
	if (const FContextEntry* Entry = FindEntry(InBindingContext))
	{
		OutCommandInfos = Entry->Commands;
	}
}

void FInputBindingManager::GetKnownInputContexts(TArray<TSharedPtr<FBindingContext>>& OutInputContexts) const
{
	OutInputContexts.Reset();
	for (const FContextEntry& Entry : ContextEntries)
	{
		OutInputContexts.Add(Entry.BindingContext);
	}
}
