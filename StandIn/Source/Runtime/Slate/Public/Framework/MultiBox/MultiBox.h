// A built menu or toolbar: the blocks (headings, entries, sub-menus, separators) in the order shown.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Misc/Attribute.h"
#include "Textures/SlateIcon.h"

class FExtender;
class FMenuBuilder;
class FMultiBox;
class FUICommandList;

DECLARE_DELEGATE_OneParam(FNewMenuDelegate, FMenuBuilder&);

/** One block of a menu or toolbar. */
class SLATE_API FMultiBlock : public TSharedFromThis<FMultiBlock>
{
public:
	/** A block that runs a command through a command list. */
	FMultiBlock(const TSharedPtr<const FUICommandInfo> InCommand, TSharedPtr<const FUICommandList> InCommandList, FName InExtensionHook = NAME_None, EMultiBlockType InType = EMultiBlockType::None);
	/** A block that runs an action of its own. */
	FMultiBlock(const FUIAction& InAction, FName InExtensionHook = NAME_None, EMultiBlockType InType = EMultiBlockType::None);
	virtual ~FMultiBlock() = default;

	EMultiBlockType GetType() const { return Type; }
	FName GetExtensionHook() const { return ExtensionHook; }
	const TSharedPtr<const FUICommandInfo>& GetAction() const { return CommandInfo; }
	const TSharedPtr<const FUICommandList> GetActionList() const { return ActionList; }
	const FUIAction& GetDirectActions() const { return DirectActions; }

	/** The label shown: the override, else the command's label. */
	FText GetLabel() const;
	/** The tooltip shown: the override, else the command's description. */
	FText GetToolTip() const;
	/** The icon shown: the override, else the command's icon. */
	FSlateIcon GetIcon() const;
	EUserInterfaceActionType GetUserInterfaceActionType() const { return UserInterfaceActionType; }

	/** Whether using the block opens a sub-menu. */
	bool IsSubMenu() const { return SubMenuDelegate.IsBound(); }
	bool ShouldOpenSubMenuOnClick() const { return bOpenSubMenuOnClick; }
	bool ShouldCloseWindowAfterMenuSelection() const { return bShouldCloseWindowAfterMenuSelection; }

	/** Builds the sub-menu as it is built when it opens; null for a block without one. */
	TSharedPtr<FMultiBox> MakeSubMenu() const;

	/** Does what clicking the block does: runs its action or command; false when nothing ran (sub-menus open, they do not run). */
	bool Execute() const;

	/** Whether the block can be used now. */
	bool CanExecute() const;

private:
	friend class FMenuBuilder;

	EMultiBlockType Type;
	FName ExtensionHook;
	TSharedPtr<const FUICommandInfo> CommandInfo;
	TSharedPtr<const FUICommandList> ActionList;
	FUIAction DirectActions;
	TAttribute<FText> LabelOverride;
	TAttribute<FText> ToolTipOverride;
	FSlateIcon IconOverride;
	EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button;
	FNewMenuDelegate SubMenuDelegate;
	TSharedPtr<FExtender> SubMenuExtender;
	bool bOpenSubMenuOnClick = false;
	bool bShouldCloseWindowAfterMenuSelection = true;
};

/** The blocks of one menu or toolbar. */
class SLATE_API FMultiBox : public TSharedFromThis<FMultiBox>
{
public:
	static TSharedRef<FMultiBox> Create(const EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection);

	EMultiBoxType GetType() const { return Type; }
	bool ShouldCloseWindowAfterMenuSelection() const { return bShouldCloseWindowAfterMenuSelection; }

	void AddMultiBlock(TSharedRef<const FMultiBlock> InBlock) { Blocks.Add(InBlock); }
	void RemoveMultiBlock(TSharedRef<const FMultiBlock> InBlock) { Blocks.Remove(InBlock); }
	const TArray<TSharedRef<const FMultiBlock>>& GetBlocks() const { return Blocks; }
	bool IsEmpty() const { return Blocks.Num() == 0; }

private:
	FMultiBox(const EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection)
		: Type(InType), bShouldCloseWindowAfterMenuSelection(bInShouldCloseWindowAfterMenuSelection)
	{
	}

	EMultiBoxType Type;
	bool bShouldCloseWindowAfterMenuSelection;
	TArray<TSharedRef<const FMultiBlock>> Blocks;
};
