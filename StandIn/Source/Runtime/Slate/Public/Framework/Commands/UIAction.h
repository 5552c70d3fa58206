// What a menu entry or button does when used: its execute and can-execute delegates.
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"

DECLARE_DELEGATE(FExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FCanExecuteAction);
DECLARE_DELEGATE_RetVal(bool, FIsActionChecked);
DECLARE_DELEGATE_RetVal(bool, FIsActionButtonVisible);

/** Whether holding the key down runs the action again and again. */
enum class EUIActionRepeatMode
{
	RepeatDisabled,
	RepeatEnabled,
};

struct FUIAction
{
	FExecuteAction ExecuteAction;
	FCanExecuteAction CanExecuteAction;
	FIsActionChecked GetActionCheckState;
	FIsActionButtonVisible IsActionVisibleDelegate;
	EUIActionRepeatMode RepeatMode = EUIActionRepeatMode::RepeatDisabled;

	FUIAction() = default;

	FUIAction(FExecuteAction InitExecuteAction, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(MoveTemp(InitExecuteAction)), RepeatMode(InitRepeatMode)
	{
	}

	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(MoveTemp(InitExecuteAction)), CanExecuteAction(MoveTemp(InitCanExecuteAction)), RepeatMode(InitRepeatMode)
	{
	}

	FUIAction(FExecuteAction InitExecuteAction, FCanExecuteAction InitCanExecuteAction, FIsActionChecked InitIsCheckedDelegate, EUIActionRepeatMode InitRepeatMode = EUIActionRepeatMode::RepeatDisabled)
		: ExecuteAction(MoveTemp(InitExecuteAction)), CanExecuteAction(MoveTemp(InitCanExecuteAction)), GetActionCheckState(MoveTemp(InitIsCheckedDelegate)), RepeatMode(InitRepeatMode)
	{
	}

	/** True when no can-execute delegate says otherwise. */
	bool CanExecute() const
	{
		return !CanExecuteAction.IsBound() || CanExecuteAction.Execute();
	}

	/** Runs the action if it can run; true when it ran. */
	bool Execute() const
	{
		if (ExecuteAction.IsBound() && CanExecute())
		{
			ExecuteAction.Execute();
			return true;
		}
		return false;
	}

	bool IsVisible() const
	{
		return !IsActionVisibleDelegate.IsBound() || IsActionVisibleDelegate.Execute();
	}

	/** Whether the action does anything. */
	bool IsBound() const { return ExecuteAction.IsBound(); }

	bool operator==(const FUIAction& Other) const
	{
		return ExecuteAction.GetHandle() == Other.ExecuteAction.GetHandle()
			&& CanExecuteAction.GetHandle() == Other.CanExecuteAction.GetHandle()
			&& RepeatMode == Other.RepeatMode;
	}
};
