// UToolMenus: the registry of the editor's menus and toolbars, one for C++ and Python alike.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"
#include "ToolMenuSection.h"
#include "UObject/Object.h"
#include "ToolMenus.generated.h"

DECLARE_DELEGATE_OneParam(FToolMenuExecuteString, const FString&);

UCLASS()
class TOOLMENUS_API UToolMenus : public UObject
{
	GENERATED_BODY()

public:
	/** The registry of the editor's menus. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	static UToolMenus* Get();

	/** The registry if it exists, without making it. */
	static UToolMenus* TryGet();

	/** Whether menus are shown: the editor's user interface runs. */
	static bool IsToolMenuUIEnabled();

	/**
	 * The menu of that full name, or None.
	 * @param Name The full name, such as "LevelEditor.MainMenu".
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	UToolMenu* FindMenu(const FName Name);

	/** Whether a menu of that name was registered. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	bool IsMenuRegistered(const FName Name) const;

	/**
	 * Registers a menu; a menu only extended so far keeps its sections.
	 * @param Name The menu's full name.
	 * @param Parent The menu it inherits from.
	 * @param Type What it is shown as.
	 * @param bWarnIfAlreadyRegistered Log a warning when it is registered already.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	UToolMenu* RegisterMenu(const FName Name, const FName Parent = NAME_None, EMultiBoxType Type = EMultiBoxType::Menu, bool bWarnIfAlreadyRegistered = true);

	/**
	 * The menu of that name for adding to it, made when it does not exist yet.
	 * @param Name The menu's full name.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	UToolMenu* ExtendMenu(const FName Name);

	/**
	 * Removes a menu and what was added to it; a name that is not registered is no error.
	 * @param MenuName The menu's full name.
	 */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	void RemoveMenu(const FName MenuName);

	/** Rebuilds every menu and toolbar on screen from the registry. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	void RefreshAllWidgets();

	/** Removes a section of a menu. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	void RemoveSection(const FName MenuName, const FName Section);

	/** Removes an entry of a section of a menu. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	void RemoveEntry(const FName MenuName, const FName Section, const FName Name);

	/** Removes everything added under an owner name. */
	UFUNCTION(BlueprintCallable, Category = "Tool Menus")
	static void UnregisterOwnerByName(FName InOwnerName);

	/** Runs the delegate once the menus are ready: at once when they are, else after the engine has started. */
	static FDelegateHandle RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate);
	/** Forgets a start-up callback that has not run yet. */
	static void UnRegisterStartupCallback(FDelegateHandle InHandle);
	/** Forgets the start-up callbacks bound to this object. */
	static void UnRegisterStartupCallback(const void* UserPointer);

	/** Removes what was added under an owner: entries, and sections left empty. */
	static void UnregisterOwner(FToolMenuOwner InOwner);

	/** Entries and sections added from now on belong to this owner (until PopOwner). */
	void PushOwner(const FToolMenuOwner InOwner);
	void PopOwner(const FToolMenuOwner InOwner);
	FToolMenuOwner CurrentOwner() const;

	/** Custom string commands go to the handler of their custom type name. */
	void RegisterStringCommandHandler(const FName InName, const FToolMenuExecuteString& InDelegate);
	void UnregisterStringCommandHandler(const FName InName);
	bool ExecuteStringCommand(const FName InCustomType, const FString& InString) const;

	/** Does what clicking an entry does: runs its command, string command or action. False when nothing ran. */
	static bool ExecuteEntry(const FToolMenuEntry& InEntry);
	/** Whether clicking the entry would run anything now. */
	static bool CanExecuteEntry(const FToolMenuEntry& InEntry);

	/** The full name of a sub-menu: "<Base>.<Child>". */
	static FName JoinMenuPaths(const FName Base, const FName Child);

	/** Every menu, registered or only extended, by full name in the order made. */
	TArray<UToolMenu*> GetAllMenus() const;

	/** How often RefreshAllWidgets has run. */
	int32 GetNumRefreshes() const { return NumRefreshes; }

	/** Runs the start-up callbacks that wait (called once the engine has started). */
	static void RunStartupCallbacks();

	/** Forgets every menu and callback (the module's shut-down). */
	static void Shutdown();

private:
	UToolMenu* NewToolMenuObject(const FName NewBaseName, const FName InMenuName);
	void UnregisterOwnerInternal(FToolMenuOwner InOwner);

	TMap<FName, UToolMenu*> Menus;
	TArray<FName> MenuOrder;
	TArray<FToolMenuOwner> OwnerStack;
	TMap<FName, FToolMenuExecuteString> StringCommandHandlers;
	int32 NumRefreshes = 0;
};

/** Makes an owner current for the scope: what is added meanwhile is removed by UnregisterOwner. */
struct FToolMenuOwnerScoped
{
	FToolMenuOwnerScoped(const FToolMenuOwner InOwner) : Owner(InOwner) { UToolMenus::Get()->PushOwner(InOwner); }
	~FToolMenuOwnerScoped() { UToolMenus::Get()->PopOwner(Owner); }

	FToolMenuOwner GetOwner() const { return Owner; }

private:
	FToolMenuOwner Owner;
};
