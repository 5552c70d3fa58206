// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeLayerCtxMenu.h"

#include "IPythonScriptPlugin.h"
#include "Modules/ModuleManager.h"
#include "UObject/NameTypes.h"

namespace
{
	// Kept in registration order, which is also the order the Layers menu shows them in.
	TArray<FZelLayerCtxMenuEntry> RegisteredEntries;
}

void UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries()
{
	RegisteredEntries.Reset();
}

void UZelLayerCtxMenuLibrary::RegisterLayerCtxMenuEntry(
	const FString& Label,
	const FString& PythonCommand,
	const FString& ToolTip,
	const FString& IconName,
	const FString& SubMenu)
{
	if (Label.IsEmpty() || PythonCommand.IsEmpty())
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: RegisterLayerCtxMenuEntry 的 Label / PythonCommand 不能为空，已忽略"));
		return;
	}
	// The menu turns the icon name into an FName each time it opens; the engine asserts on a longer one.
	if (IconName.Len() >= NAME_SIZE)
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: RegisterLayerCtxMenuEntry 的 IconName 过长（%d 个字符，最多 %d 个），已忽略: %s"),
			IconName.Len(), NAME_SIZE - 1, *Label);
		return;
	}

	FZelLayerCtxMenuEntry NewEntry;
	NewEntry.Label = Label;
	NewEntry.ToolTip = ToolTip;
	NewEntry.PythonCommand = PythonCommand;
	NewEntry.IconName = IconName;
	NewEntry.SubMenu = SubMenu;

	FZelLayerCtxMenuEntry* Existing = RegisteredEntries.FindByPredicate([&NewEntry](const FZelLayerCtxMenuEntry& Entry)
	{
		return Entry.Label.Equals(NewEntry.Label, ESearchCase::IgnoreCase)
			&& Entry.SubMenu.Equals(NewEntry.SubMenu, ESearchCase::IgnoreCase);
	});

	if (Existing)
	{
		*Existing = MoveTemp(NewEntry);
	}
	else
	{
		RegisteredEntries.Add(MoveTemp(NewEntry));
	}
}

// Returns the live array, not a copy; registering or clearing entries can invalidate references
// into it, so don't hold them across such calls.
const TArray<FZelLayerCtxMenuEntry>& UZelLayerCtxMenuLibrary::GetRegisteredEntries()
{
	return RegisteredEntries;
}

void UZelLayerCtxMenuLibrary::ExecutePython(const FString& Command)
{
	if (Command.IsEmpty())
	{
		return;
	}

	static const FName PythonModuleName(TEXT("PythonScriptPlugin"));
	IPythonScriptPlugin* PythonPlugin = FModuleManager::GetModulePtr<IPythonScriptPlugin>(PythonModuleName);
	if (!PythonPlugin || !PythonPlugin->IsPythonAvailable())
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: Python 未就绪，无法执行: %s"), *Command);
		return;
	}

	FPythonCommandEx PythonCommand;
	PythonCommand.Flags = EPythonCommandFlags::None;
	// This mode accepts a script of several statements or a file path with arguments, and the
	// private scope keeps the script's variables out of the shared console scope.
	PythonCommand.ExecutionMode = EPythonCommandExecutionMode::ExecuteFile;
	PythonCommand.FileExecutionScope = EPythonFileExecutionScope::Private;
	PythonCommand.Command = Command;

	if (!PythonPlugin->ExecPythonCommandEx(PythonCommand))
	{
		// After a failure CommandResult carries the Python error text.
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: Python 执行失败: %s\n%s"), *Command, *PythonCommand.CommandResult);
	}
}
