/*
 * Maps commands to the actions that carry them out, and lets lists be chained. The shorter
 * MapAction overloads pack their delegates into an FUIAction and end in the last one, which stores
 * the mapping. Executing and querying all go through GetActionForCommand, which looks in the
 * list's own mappings before the appended lists.
 */
#include "Framework/Commands/UICommandList.h"

void FUICommandList::MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, EUIActionRepeatMode RepeatMode)
{
	MapAction(InUICommandInfo, FUIAction(MoveTemp(ExecuteAction), RepeatMode));
}

void FUICommandList::MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, FCanExecuteAction CanExecuteAction, EUIActionRepeatMode RepeatMode)
{
	MapAction(InUICommandInfo, FUIAction(MoveTemp(ExecuteAction), MoveTemp(CanExecuteAction), RepeatMode));
}

void FUICommandList::MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, FCanExecuteAction CanExecuteAction, FIsActionChecked IsCheckedDelegate, EUIActionRepeatMode RepeatMode)
{
	MapAction(InUICommandInfo, FUIAction(MoveTemp(ExecuteAction), MoveTemp(CanExecuteAction), MoveTemp(IsCheckedDelegate), RepeatMode));
}

void FUICommandList::MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, const FUIAction& InUIAction)
{
	check(InUICommandInfo.IsValid());
	// IsActionMapped also searches the appended lists, so a command already mapped in one of them
	// can't be mapped here either.
	checkf(!IsActionMapped(InUICommandInfo), TEXT("The command '%s' is already mapped in this list"), *InUICommandInfo->GetCommandName().ToString());
	Mappings.Add(FMapping{ InUICommandInfo, InUIAction });
}

void FUICommandList::UnmapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo)
{
	// Removes this list's own mapping only; one in an appended list still answers for the command.
	Mappings.RemoveAll([&InUICommandInfo](const FMapping& Mapping) { return Mapping.Command == InUICommandInfo; });
}

void FUICommandList::Append(const TSharedRef<FUICommandList>& InCommandsToAppend)
{
	// A list that appended itself would make the lookup recurse without end. Callers must avoid
	// longer loops too, such as two lists that append each other.
	check(&InCommandsToAppend.Get() != this);
	AppendedLists.Add(InCommandsToAppend);
}

const FUIAction* FUICommandList::GetActionForCommand(TSharedPtr<const FUICommandInfo> Command) const
{
	for (const FMapping& Mapping : Mappings)
	{
		if (Mapping.Command == Command)
		{
			// Points into Mappings, so it must not be kept across a later map or unmap.
			return &Mapping.Action;
		}
	}
	// Appended lists are searched in the order they were added, each with its own appended lists.
	// They are held weakly, so appending doesn't keep a list alive and an expired one is skipped.
	for (const TWeakPtr<FUICommandList>& Appended : AppendedLists)
	{
		if (const TSharedPtr<FUICommandList> List = Appended.Pin())
		{
			if (const FUIAction* Action = List->GetActionForCommand(Command))
			{
				return Action;
			}
		}
	}
	return nullptr;
}

bool FUICommandList::ExecuteAction(const TSharedRef<const FUICommandInfo> InUICommandInfo) const
{
	const FUIAction* Action = GetActionForCommand(InUICommandInfo);
	// False means either that no action is mapped or that the action itself returned false.
	return Action && Action->Execute();
}

bool FUICommandList::CanExecuteAction(const TSharedRef<const FUICommandInfo> InUICommandInfo) const
{
	const FUIAction* Action = GetActionForCommand(InUICommandInfo);
	return Action && Action->CanExecute();
}

bool FUICommandList::IsActionMapped(const TSharedPtr<const FUICommandInfo> InUICommandInfo) const
{
	return GetActionForCommand(InUICommandInfo) != nullptr;
}
