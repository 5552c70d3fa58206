/*
 * Holds the registry of tool menus, found by name, and runs their entries. The registry is a
 * single object made by the first Get and dropped by Shutdown. Menus can be extended before they
 * are registered: both paths share one object per name. A stack of owners marks what is being
 * added, so that it can be removed again by owner. Startup callbacks wait for the engine's
 * post-init event, and once that has run, new ones execute immediately.
 */
#include "ToolMenus.h"

#include "Framework/Commands/UICommandList.h"
#include "Misc/CoreDelegates.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogToolMenus, Log, All);

namespace UE::ToolMenus::Private
{
	// A plain pointer that garbage collection does not see; Get roots the object to keep it alive.
	UToolMenus* Singleton = nullptr;
	bool bStartupCallbacksRan = false;
	FDelegateHandle PostEngineInitHandle;

	// A function-local static exists from its first use, so callbacks can be registered before
	// UToolMenus has been created.
	FSimpleMulticastDelegate& GetStartupCallbacks()
	{
		static FSimpleMulticastDelegate Callbacks;
		return Callbacks;
	}
}

UToolMenus* UToolMenus::Get()
{
	using namespace UE::ToolMenus::Private;
	if (!Singleton)
	{
		Singleton = NewObject<UToolMenus>(GetTransientPackage(), FName(TEXT("ToolMenus")));
		Singleton->AddToRoot();
	}
	return Singleton;
}

// Does not create the registry, so code that merely cleans up or looks for an owner gets null when
// there is none.
UToolMenus* UToolMenus::TryGet()
{
	return UE::ToolMenus::Private::Singleton;
}

// Turns true when the startup callbacks begin to run and false again on Shutdown.
bool UToolMenus::IsToolMenuUIEnabled()
{
	return UE::ToolMenus::Private::bStartupCallbacksRan;
}

FName UToolMenus::JoinMenuPaths(const FName Base, const FName Child)
{
	return FName(Base.ToString() + TEXT(".") + Child.ToString());
}

UToolMenu* UToolMenus::NewToolMenuObject(const FName NewBaseName, const FName InMenuName)
{
	// The object name is made unique because many menus share the same base name; lookups go by
	// MenuName and the Menus map instead.
	UToolMenu* Menu = NewObject<UToolMenu>(this, MakeUniqueObjectName(this, UToolMenu::StaticClass(), NewBaseName));
	Menu->MenuName = InMenuName;
	return Menu;
}

UToolMenu* UToolMenus::FindMenu(const FName Name)
{
	UToolMenu** Found = Menus.Find(Name);
	return Found ? *Found : nullptr;
}

bool UToolMenus::IsMenuRegistered(const FName Name) const
{
	UToolMenu* const* Found = Menus.Find(Name);
	return Found && (*Found)->bRegistered;
}

// Registers a menu, or completes one that ExtendMenu made earlier. The earlier object is kept, so
// its sections and the pointers others hold to it stay valid. If the menu is already registered,
// the first parent, type and owner stand and the existing menu is returned.
UToolMenu* UToolMenus::RegisterMenu(const FName Name, const FName Parent, EMultiBoxType Type, bool bWarnIfAlreadyRegistered)
{
	if (UToolMenu* Existing = FindMenu(Name))
	{
		if (Existing->bRegistered)
		{
			if (bWarnIfAlreadyRegistered)
			{
				UE_LOG(LogToolMenus, Warning, TEXT("Menu already registered : %s"), *Name.ToString());
			}
			return Existing;
		}
		Existing->bRegistered = true;
		Existing->MenuParent = Parent;
		Existing->MenuType = Type;
		Existing->MenuOwner = CurrentOwner();
		return Existing;
	}
	UToolMenu* Menu = NewToolMenuObject(FName(TEXT("RegisteredMenu")), Name);
	Menu->bRegistered = true;
	Menu->MenuParent = Parent;
	Menu->MenuType = Type;
	Menu->MenuOwner = CurrentOwner();
	Menus.Add(Name, Menu);
	// Menus and MenuOrder must hold the same names: walks over MenuOrder look each one up with
	// FindChecked, which halts on a missing key.
	MenuOrder.Add(Name);
	return Menu;
}

// Returns the menu whether or not it has been registered. A new one is left unregistered, so
// IsMenuRegistered stays false until RegisterMenu fills in its parent, type and owner.
UToolMenu* UToolMenus::ExtendMenu(const FName Name)
{
	if (UToolMenu* Existing = FindMenu(Name))
	{
		return Existing;
	}
	UToolMenu* Menu = NewToolMenuObject(FName(TEXT("MenuExtension")), Name);
	Menus.Add(Name, Menu);
	MenuOrder.Add(Name);
	return Menu;
}

void UToolMenus::RemoveMenu(const FName MenuName)
{
	// The menu object itself lives on for whoever still holds it; the registry forgets it.
	if (Menus.Remove(MenuName) > 0)
	{
		// Dropping the name here too keeps later walks over MenuOrder from looking up a menu that
		// is gone.
		MenuOrder.Remove(MenuName);
	}
}

void UToolMenus::RefreshAllWidgets()
{
	// Counts the request; no widget is touched here.
	++NumRefreshes;
}

void UToolMenus::RemoveSection(const FName MenuName, const FName Section)
{
	if (UToolMenu* Menu = FindMenu(MenuName))
	{
		Menu->RemoveSection(Section);
	}
}

void UToolMenus::RemoveEntry(const FName MenuName, const FName Section, const FName Name)
{
	if (UToolMenu* Menu = FindMenu(MenuName))
	{
		if (FToolMenuSection* Found = Menu->FindSection(Section))
		{
			Found->RemoveEntry(Name);
		}
	}
}

void UToolMenus::UnregisterOwnerByName(FName InOwnerName)
{
	UnregisterOwner(FToolMenuOwner(InOwnerName));
}

// Queues the callback until the engine has started, or runs it at once if that has happened. In
// the second case the handle returned is invalid, as there is nothing left to unregister.
FDelegateHandle UToolMenus::RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate)
{
	using namespace UE::ToolMenus::Private;
	if (bStartupCallbacksRan)
	{
		InDelegate.ExecuteIfBound();
		return FDelegateHandle();
	}
	// The valid handle shows that the event is already hooked, so many callbacks lead to one run.
	if (!PostEngineInitHandle.IsValid())
	{
		PostEngineInitHandle = FCoreDelegates::OnPostEngineInit.AddStatic(&UToolMenus::RunStartupCallbacks);
	}
	return GetStartupCallbacks().Add(InDelegate);
}

void UToolMenus::UnRegisterStartupCallback(FDelegateHandle InHandle)
{
	UE::ToolMenus::Private::GetStartupCallbacks().Remove(InHandle);
}

void UToolMenus::UnRegisterStartupCallback(const void* UserPointer)
{
	UE::ToolMenus::Private::GetStartupCallbacks().RemoveAll(UserPointer);
}

void UToolMenus::RunStartupCallbacks()
{
	using namespace UE::ToolMenus::Private;
	if (PostEngineInitHandle.IsValid())
	{
		FCoreDelegates::OnPostEngineInit.Remove(PostEngineInitHandle);
		PostEngineInitHandle.Reset();
	}
	// Set before the broadcast, so that a callback registering another sees the flag and has it
	// run directly instead of queued.
	bStartupCallbacksRan = true;
	// Callbacks may register more callbacks: those run at once now.
	FSimpleMulticastDelegate Callbacks = GetStartupCallbacks();
	// The queue is emptied before the copy is broadcast, so these callbacks are not kept for a
	// second run.
	GetStartupCallbacks().Clear();
	Callbacks.Broadcast();
}

// Returns the shared state to its starting point: the event hook, the queued callbacks, the flag
// and the registry. A later Get creates an empty registry, and callbacks registered afterwards are
// queued again.
void UToolMenus::Shutdown()
{
	using namespace UE::ToolMenus::Private;
	if (PostEngineInitHandle.IsValid())
	{
		FCoreDelegates::OnPostEngineInit.Remove(PostEngineInitHandle);
		PostEngineInitHandle.Reset();
	}
	GetStartupCallbacks().Clear();
	bStartupCallbacksRan = false;
	if (Singleton)
	{
		// Covers the menus still registered; one taken out by RemoveMenu is no longer in the map
		// and is not marked.
		for (const TPair<FName, UToolMenu*>& Pair : Singleton->Menus)
		{
			Pair.Value->MarkAsGarbage();
		}
		Singleton->Menus.Reset();
		Singleton->MenuOrder.Reset();
		Singleton->OwnerStack.Reset();
		Singleton->StringCommandHandlers.Reset();
		// Undoes the rooting in Get, without which the object could not be collected.
		Singleton->RemoveFromRoot();
		Singleton->MarkAsGarbage();
		Singleton = nullptr;
	}
}

void UToolMenus::UnregisterOwner(FToolMenuOwner InOwner)
{
	// Uses TryGet because with no registry there is nothing to remove, and Get would create one.
	if (UToolMenus* ToolMenus = TryGet())
	{
		ToolMenus->UnregisterOwnerInternal(InOwner);
	}
}

void UToolMenus::UnregisterOwnerInternal(FToolMenuOwner InOwner)
{
	if (!InOwner.IsSet())
	{
		return;
	}
	for (const FName& Name : MenuOrder)
	{
		// Removes the owner's sections and entries from each menu; the menus themselves stay
		// registered, even those with this MenuOwner.
		Menus.FindChecked(Name)->RemoveByOwner(InOwner);
	}
}

// Makes InOwner the owner of what is added until the matching PopOwner. Pushes can nest, and the
// latest one counts.
void UToolMenus::PushOwner(const FToolMenuOwner InOwner)
{
	OwnerStack.Add(InOwner);
}

void UToolMenus::PopOwner(const FToolMenuOwner InOwner)
{
	// Owners must be popped in reverse order: after pushing A and then B, B has to go first. A
	// mismatch would credit later additions to the wrong owner.
	checkf(OwnerStack.Num() > 0 && OwnerStack.Last() == InOwner, TEXT("PopOwner of an owner that is not the current one"));
	OwnerStack.Pop();
}

FToolMenuOwner UToolMenus::CurrentOwner() const
{
	// With an empty stack the owner is unset, and additions made then are not reached by
	// UnregisterOwner.
	return OwnerStack.Num() > 0 ? OwnerStack.Last() : FToolMenuOwner();
}

void UToolMenus::RegisterStringCommandHandler(const FName InName, const FToolMenuExecuteString& InDelegate)
{
	// A second handler for the same type replaces the first.
	StringCommandHandlers.Add(InName, InDelegate);
}

void UToolMenus::UnregisterStringCommandHandler(const FName InName)
{
	StringCommandHandlers.Remove(InName);
}

bool UToolMenus::ExecuteStringCommand(const FName InCustomType, const FString& InString) const
{
	const FToolMenuExecuteString* Handler = StringCommandHandlers.Find(InCustomType);
	// A handler whose delegate is no longer bound is treated like a missing one.
	if (!Handler || !Handler->IsBound())
	{
		UE_LOG(LogToolMenus, Warning, TEXT("No handler for string commands of type '%s'"), *InCustomType.ToString());
		return false;
	}
	Handler->Execute(InString);
	return true;
}

// Checks in the same order as ExecuteEntry: submenu, command, string command, then action. Keep
// the two in step, or an entry could be offered that does not run.
bool UToolMenus::CanExecuteEntry(const FToolMenuEntry& InEntry)
{
	if (InEntry.IsSubMenu())
	{
		return false;
	}
	if (InEntry.Command.IsValid())
	{
		// A command without a list has nothing to run it, so the entry is not executable; its
		// string command and action are not tried instead.
		return InEntry.CommandList.IsValid() && InEntry.CommandList->CanExecuteAction(InEntry.Command.ToSharedRef());
	}
	if (InEntry.StringExecuteAction.IsBound())
	{
		return true;
	}
	return InEntry.Action.IsBound() && InEntry.Action.CanExecute();
}

bool UToolMenus::ExecuteEntry(const FToolMenuEntry& InEntry)
{
	if (InEntry.IsSubMenu())
	{
		return false;
	}
	if (InEntry.Command.IsValid())
	{
		return InEntry.CommandList.IsValid() && InEntry.CommandList->ExecuteAction(InEntry.Command.ToSharedRef());
	}
	if (InEntry.StringExecuteAction.IsBound())
	{
		InEntry.StringExecuteAction.Execute();
		// Means the command was handed over, not that it succeeded: Execute returns nothing, so a
		// missing custom handler shows up in the log alone.
		return true;
	}
	return InEntry.Action.Execute();
}

TArray<UToolMenu*> UToolMenus::GetAllMenus() const
{
	// Lists menus in the order they were first registered or extended. The array is a copy, but
	// its pointers are the registry's own menus.
	TArray<UToolMenu*> Result;
	for (const FName& Name : MenuOrder)
	{
		Result.Add(Menus.FindChecked(Name));
	}
	return Result;
}
