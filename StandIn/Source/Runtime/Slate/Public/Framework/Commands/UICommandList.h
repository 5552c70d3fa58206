// A list of UI commands mapped to the actions that run them.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Commands/UICommandInfo.h"

class SLATE_API FUICommandList : public TSharedFromThis<FUICommandList>
{
public:
	/** Maps a command to an action that always runs. */
	void MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled);

	/** Maps a command to an action that runs when CanExecuteAction allows it (always when unbound). */
	void MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, FCanExecuteAction CanExecuteAction, EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled);

	void MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, FExecuteAction ExecuteAction, FCanExecuteAction CanExecuteAction, FIsActionChecked IsCheckedDelegate, EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled);

	void MapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo, const FUIAction& InUIAction);

	void UnmapAction(const TSharedPtr<const FUICommandInfo> InUICommandInfo);

	/** Adds another list whose mappings this list also answers for. */
	void Append(const TSharedRef<FUICommandList>& InCommandsToAppend);

	/** Runs the command's action if it is mapped and can run; true when it ran. */
	bool ExecuteAction(const TSharedRef<const FUICommandInfo> InUICommandInfo) const;

	/** Whether the command is mapped and allowed to run. */
	bool CanExecuteAction(const TSharedRef<const FUICommandInfo> InUICommandInfo) const;

	bool IsActionMapped(const TSharedPtr<const FUICommandInfo> InUICommandInfo) const;

	/** The action mapped to the command here or in an appended list, or null. */
	const FUIAction* GetActionForCommand(TSharedPtr<const FUICommandInfo> Command) const;

private:
	struct FMapping
	{
		TSharedPtr<const FUICommandInfo> Command;
		FUIAction Action;
	};

	TArray<FMapping> Mappings;
	TArray<TWeakPtr<FUICommandList>> AppendedLists;
};
