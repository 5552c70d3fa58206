// TCommands: a binding context with one instance per process, made by Register and dropped by Unregister.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/InputBindingManager.h"
#include "Framework/Commands/UICommandInfo.h"

template <typename CommandContextType>
class TCommands : public FBindingContext
{
public:
	/** Makes the instance and its commands; reuses a context of the same name the binding manager knows already. */
	static void Register()
	{
		if (Instance.IsValid())
		{
			return;
		}
		TSharedRef<CommandContextType> NewInstance = MakeShareable(new CommandContextType());
		TSharedPtr<FBindingContext> ExistingBindingContext = FInputBindingManager::Get().GetContextByName(NewInstance->GetContextName());
		if (ExistingBindingContext.IsValid())
		{
			// Someone registered these commands before; their context is the instance.
			Instance = StaticCastSharedPtr<CommandContextType>(ExistingBindingContext);
		}
		else
		{
			Instance = NewInstance;
			NewInstance->RegisterCommands();
			CommandsChanged.Broadcast(*NewInstance);
		}
	}

	/** Removes the context from the binding manager; nothing else may hold the instance then. */
	static void Unregister()
	{
		if (!Instance.IsValid())
		{
			return;
		}
		{
			const TSharedPtr<CommandContextType> Pinned = Instance.Pin();
			FInputBindingManager::Get().RemoveContextByName(Pinned->GetContextName());
			CommandsChanged.Broadcast(*Pinned);
		}
		ensureMsgf(!Instance.IsValid(), TEXT("The command context is still held after it was unregistered"));
		Instance.Reset();
	}

	static bool IsRegistered() { return Instance.IsValid(); }

	/** The instance; Register must have run. */
	static const CommandContextType& Get()
	{
		check(Instance.IsValid());
		return *Instance.Pin();
	}

	virtual ~TCommands() = default;

	/** Makes the commands of the context (with UI_COMMAND). */
	virtual void RegisterCommands() = 0;

protected:
	TCommands(const FName InContextName, const FText& InContextDesc, const FName InContextParent, const FName InStyleSetName)
		: FBindingContext(InContextName, InContextDesc, InContextParent, InStyleSetName)
	{
	}

	/** The binding manager holds the context; this only points at it. */
	static TWeakPtr<CommandContextType> Instance;
};

template <typename CommandContextType>
TWeakPtr<CommandContextType> TCommands<CommandContextType>::Instance = nullptr;
