/*
 * Lets scripts read and change menu entries by forwarding to FToolMenuEntry. The setters change
 * the entry passed in, so a copy already added to a menu is unaffected.
 */
#include "ToolMenuEntryScript.h"

void UToolMenuEntryExtensions::SetLabel(FToolMenuEntry& Target, const FText& Label)
{
	// Assigning makes the label set, so it wins over a command's label.
	Target.Label = Label;
}

FText UToolMenuEntryExtensions::GetLabel(const FToolMenuEntry& Target)
{
	return Target.GetLabel();
}

void UToolMenuEntryExtensions::SetToolTip(FToolMenuEntry& Target, const FText& ToolTip)
{
	Target.ToolTip = ToolTip;
}

FText UToolMenuEntryExtensions::GetToolTip(const FToolMenuEntry& Target)
{
	return Target.GetToolTip();
}

void UToolMenuEntryExtensions::SetIcon(FToolMenuEntry& Target, const FName StyleSetName, const FName StyleName, const FName SmallStyleName)
{
	Target.Icon = FSlateIcon(StyleSetName, StyleName, SmallStyleName);
}

void UToolMenuEntryExtensions::SetStringCommand(FToolMenuEntry& Target, const EToolMenuStringCommandType Type, const FName CustomType, const FString& String)
{
	// Takes effect only on entries that are neither submenus nor bound to a command, which come
	// first in UToolMenus::ExecuteEntry.
	Target.StringExecuteAction = FToolMenuStringCommand(Type, CustomType, String);
}

FToolMenuEntry UToolMenuEntryExtensions::MakeToolMenuEntry(const FName Name, const EMultiBlockType Type)
{
	return FToolMenuEntry(FToolMenuOwner(), Name, Type);
}
