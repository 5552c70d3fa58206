/*
 * Supplies the blocks that make up menus and similar boxes, and the box that holds them. A block
 * either refers to a command, whose action is looked up in a command list, or carries its own
 * direct action. Text and icon come from the command unless the block overrides them.
 */
#include "Framework/MultiBox/MultiBox.h"

#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"

FMultiBlock::FMultiBlock(const TSharedPtr<const FUICommandInfo> InCommand, TSharedPtr<const FUICommandList> InCommandList, FName InExtensionHook, EMultiBlockType InType)
	: Type(InType), ExtensionHook(InExtensionHook), CommandInfo(InCommand), ActionList(InCommandList)
{
	// The command may be null; the action type then keeps its default.
	if (InCommand.IsValid())
	{
		UserInterfaceActionType = InCommand->GetUserInterfaceType();
	}
}

FMultiBlock::FMultiBlock(const FUIAction& InAction, FName InExtensionHook, EMultiBlockType InType)
	: Type(InType), ExtensionHook(InExtensionHook), DirectActions(InAction)
{
}

FText FMultiBlock::GetLabel() const
{
	// Being set is what counts, so an override with empty text still hides the command's label.
	if (LabelOverride.IsSet())
	{
		return LabelOverride.Get();
	}
	return CommandInfo.IsValid() ? CommandInfo->GetLabel() : FText::GetEmpty();
}

FText FMultiBlock::GetToolTip() const
{
	if (ToolTipOverride.IsSet())
	{
		return ToolTipOverride.Get();
	}
	return CommandInfo.IsValid() ? CommandInfo->GetDescription() : FText::GetEmpty();
}

FSlateIcon FMultiBlock::GetIcon() const
{
	if (IconOverride.IsSet())
	{
		return IconOverride;
	}
	return CommandInfo.IsValid() ? CommandInfo->GetIcon() : FSlateIcon();
}

TSharedPtr<FMultiBox> FMultiBlock::MakeSubMenu() const
{
	if (!SubMenuDelegate.IsBound())
	{
		return nullptr;
	}
	// Each call builds a new box by running the delegate again, and the submenu inherits this
	// block's command list and closing behaviour.
	FMenuBuilder SubMenuBuilder(bShouldCloseWindowAfterMenuSelection, ActionList, SubMenuExtender);
	SubMenuDelegate.Execute(SubMenuBuilder);
	return SubMenuBuilder.GetMultiBox();
}

bool FMultiBlock::CanExecute() const
{
	if (CommandInfo.IsValid())
	{
		// A command without a list can't run, and DirectActions isn't tried in its place.
		return ActionList.IsValid() && ActionList->CanExecuteAction(CommandInfo.ToSharedRef());
	}
	return DirectActions.IsBound() && DirectActions.CanExecute();
}

bool FMultiBlock::Execute() const
{
	if (CommandInfo.IsValid())
	{
		// Chosen by the same rule as in CanExecute, so both ask the same action.
		return ActionList.IsValid() && ActionList->ExecuteAction(CommandInfo.ToSharedRef());
	}
	return DirectActions.Execute();
}

TSharedRef<FMultiBox> FMultiBox::Create(const EMultiBoxType InType, const bool bInShouldCloseWindowAfterMenuSelection)
{
	return MakeShareable(new FMultiBox(InType, bInShouldCloseWindowAfterMenuSelection));
}
