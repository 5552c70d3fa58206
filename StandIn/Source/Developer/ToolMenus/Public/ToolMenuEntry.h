// One entry of a tool menu or toolbar: a command, an action, a string command or a sub-menu.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Misc/Attribute.h"
#include "Textures/SlateIcon.h"
#include "ToolMenuMisc.h"
#include "ToolMenuOwner.h"
#include "ToolMenuEntry.generated.h"

class FUICommandList;

/** How an entry opens its sub-menu. */
struct FToolMenuEntrySubMenuData
{
	bool bIsSubMenu = false;
	bool bOpenSubMenuOnClick = false;
};

/** An entry of a tool menu, made in C++ or from Python (`unreal.ToolMenuEntry(name=..., type=...)`). */
USTRUCT(BlueprintType)
struct TOOLMENUS_API FToolMenuEntry
{
	GENERATED_BODY()

	FToolMenuEntry();
	FToolMenuEntry(const FToolMenuOwner InOwner, const FName InName, EMultiBlockType InType);

	/** An entry that runs its own action. */
	static FToolMenuEntry InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon,
		const FUIAction& InAction, const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);

	/** An entry that runs a command through the command list of the menu it is shown in. */
	static FToolMenuEntry InitMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride = TAttribute<FText>(),
		const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
		const FName InTutorialHighlightName = NAME_None, const FName InNameOverride = NAME_None);

	/** An entry that runs a command through the given command list. */
	static FToolMenuEntry InitMenuEntryWithCommandList(const TSharedPtr<const FUICommandInfo>& InCommand, const TSharedPtr<const FUICommandList>& InCommandList,
		const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(),
		const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), const FName InTutorialHighlightName = NAME_None, const FName InNameOverride = NAME_None);

	/** A toolbar button that runs its own action. */
	static FToolMenuEntry InitToolBarButton(const FName InName, const FUIAction& InAction, const TAttribute<FText>& InLabel = TAttribute<FText>(),
		const TAttribute<FText>& InToolTip = TAttribute<FText>(), const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(),
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);

	/** An entry that opens the registered menu "<menu>.<InName>". */
	static FToolMenuEntry InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, bool bInOpenSubMenuOnClick = false,
		const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>());

	static FToolMenuEntry InitSeparator(const FName InName);

	/** The label shown: the one set, else the command's. */
	FText GetLabel() const;
	/** The tooltip shown: the one set, else the command's description. */
	FText GetToolTip() const;
	/** The icon shown: the one set, else the command's. */
	FSlateIcon GetIcon() const;

	bool IsSubMenu() const { return SubMenuData.bIsSubMenu; }
	bool IsCommand() const { return Command.IsValid(); }
	const TSharedPtr<const FUICommandInfo>& GetCommand() const { return Command; }
	const TSharedPtr<const FUICommandList>& GetCommandList() const { return CommandList; }
	const FUIAction& GetAction() const { return Action; }

	/** Sets the command list a command entry runs through. */
	void SetCommandList(const TSharedPtr<const FUICommandList>& InCommandList) { CommandList = InCommandList; }

	/** The entry's name, unique in its section; an entry added under an existing name replaces it. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FName Name;

	/** What added the entry. */
	FToolMenuOwner Owner;

	/** What the entry is. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	EMultiBlockType Type = EMultiBlockType::None;

	EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FName TutorialHighlightName;

	/** Where the entry goes in its section. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FToolMenuInsert InsertPosition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	bool bShouldCloseWindowAfterMenuSelection = true;

	/** The command a click runs, given as text. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Tool Menus")
	FToolMenuStringCommand StringExecuteAction;

	TAttribute<FText> Label;
	TAttribute<FText> ToolTip;
	TAttribute<FSlateIcon> Icon;
	FToolMenuEntrySubMenuData SubMenuData;

private:
	friend struct FToolMenuSection;
	friend class UToolMenus;

	TSharedPtr<const FUICommandInfo> Command;
	TSharedPtr<const FUICommandList> CommandList;
	FUIAction Action;
};
