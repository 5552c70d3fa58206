/*
 * Makes menu entries and resolves what they display. The Init functions fill an entry by value and
 * leave its owner unset; FToolMenuSection::AddEntry fills that in when the entry joins a section.
 * An entry acts through its own action or through a command, and the getters let the entry's own
 * texts and icon override those of the command.
 */
#include "ToolMenuEntry.h"

#include "Framework/Commands/UICommandList.h"

FToolMenuEntry::FToolMenuEntry() = default;

// Sets the identity alone; the remaining fields keep their default values until an Init function
// or the caller fills them.
FToolMenuEntry::FToolMenuEntry(const FToolMenuOwner InOwner, const FName InName, EMultiBlockType InType)
	: Name(InName), Owner(InOwner), Type(InType)
{
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon,
	const FUIAction& InAction, const EUserInterfaceActionType UserInterfaceActionType, const FName InTutorialHighlightName)
{
	FToolMenuEntry Entry(FToolMenuOwner(), InName, EMultiBlockType::MenuEntry);
	Entry.Label = InLabel;
	Entry.ToolTip = InToolTip;
	Entry.Icon = InIcon;
	Entry.Action = InAction;
	Entry.UserInterfaceActionType = UserInterfaceActionType;
	Entry.TutorialHighlightName = InTutorialHighlightName;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const TSharedPtr<const FUICommandInfo>& InCommand, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const FName InTutorialHighlightName, const FName InNameOverride)
{
	// A command is required, since the name and the action type are read from it below.
	check(InCommand.IsValid());
	// The command's name serves as the entry name unless overridden. Adding the same command twice
	// to a section therefore replaces the first entry, unless the second gets a name of its own.
	FToolMenuEntry Entry(FToolMenuOwner(), InNameOverride.IsNone() ? InCommand->GetCommandName() : InNameOverride, EMultiBlockType::MenuEntry);
	Entry.Command = InCommand;
	// Overrides are stored even when unset; the getters then ask the command at the time of the
	// call.
	Entry.Label = InLabelOverride;
	Entry.ToolTip = InToolTipOverride;
	Entry.Icon = InIconOverride;
	Entry.UserInterfaceActionType = InCommand->GetUserInterfaceType();
	Entry.TutorialHighlightName = InTutorialHighlightName;
	return Entry;
}

// Binds the command to a list. UToolMenus::ExecuteEntry runs a command entry through this list and
// fails when there is none.
FToolMenuEntry FToolMenuEntry::InitMenuEntryWithCommandList(const TSharedPtr<const FUICommandInfo>& InCommand, const TSharedPtr<const FUICommandList>& InCommandList,
	const TAttribute<FText>& InLabelOverride, const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride,
	const FName InTutorialHighlightName, const FName InNameOverride)
{
	FToolMenuEntry Entry = InitMenuEntry(InCommand, InLabelOverride, InToolTipOverride, InIconOverride, InTutorialHighlightName, InNameOverride);
	Entry.CommandList = InCommandList;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitToolBarButton(const FName InName, const FUIAction& InAction, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
	const TAttribute<FSlateIcon>& InIcon, const EUserInterfaceActionType UserInterfaceActionType, FName InTutorialHighlightName)
{
	// The action comes before the label in this signature but after the icon in InitMenuEntry, so
	// the arguments are reordered here.
	FToolMenuEntry Entry = InitMenuEntry(InName, InLabel, InToolTip, InIcon, InAction, UserInterfaceActionType, InTutorialHighlightName);
	Entry.Type = EMultiBlockType::ToolBarButton;
	return Entry;
}

// Gives the entry no action: its flag marks it as a submenu, and UToolMenus refuses to execute
// such entries. The menu it opens is not created here.
FToolMenuEntry FToolMenuEntry::InitSubMenu(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, bool bInOpenSubMenuOnClick,
	const TAttribute<FSlateIcon>& InIcon)
{
	FToolMenuEntry Entry(FToolMenuOwner(), InName, EMultiBlockType::MenuEntry);
	Entry.Label = InLabel;
	Entry.ToolTip = InToolTip;
	Entry.Icon = InIcon;
	Entry.SubMenuData.bIsSubMenu = true;
	Entry.SubMenuData.bOpenSubMenuOnClick = bInOpenSubMenuOnClick;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSeparator(const FName InName)
{
	return FToolMenuEntry(FToolMenuOwner(), InName, EMultiBlockType::Separator);
}

FText FToolMenuEntry::GetLabel() const
{
	// The test is whether a label was set, not whether it has text: a label set to empty text
	// still hides the command's label.
	if (Label.IsSet())
	{
		return Label.Get();
	}
	return Command.IsValid() ? Command->GetLabel() : FText::GetEmpty();
}

FText FToolMenuEntry::GetToolTip() const
{
	if (ToolTip.IsSet())
	{
		return ToolTip.Get();
	}
	// The command's description stands in for a missing tooltip; without a command the result is
	// empty.
	return Command.IsValid() ? Command->GetDescription() : FText::GetEmpty();
}

FSlateIcon FToolMenuEntry::GetIcon() const
{
	if (Icon.IsSet())
	{
		return Icon.Get();
	}
	return Command.IsValid() ? Command->GetIcon() : FSlateIcon();
}
