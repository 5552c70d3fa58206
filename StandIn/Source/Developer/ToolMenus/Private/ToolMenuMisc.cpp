/*
 * Runs the string commands of menu entries: console commands go to the engine, Python to the
 * script plugin and custom types to the handler registered with UToolMenus. Execute does nothing
 * when the command is unbound.
 */
#include "ToolMenuMisc.h"

#include "IPythonScriptPlugin.h"
#include "Kismet/KismetSystemLibrary.h"
#include "ToolMenus.h"

FName FToolMenuStringCommand::GetTypeName() const
{
	switch (Type)
	{
	case EToolMenuStringCommandType::Command: return FName(TEXT("Command"));
	case EToolMenuStringCommandType::Python: return FName(TEXT("Python"));
	default: return CustomType;
	}
}

void FToolMenuStringCommand::Execute() const
{
	if (!IsBound())
	{
		return;
	}
	switch (Type)
	{
	case EToolMenuStringCommandType::Command:
		UKismetSystemLibrary::ExecuteConsoleCommand(nullptr, String);
		break;
	case EToolMenuStringCommandType::Python:
		if (IPythonScriptPlugin* PythonScriptPlugin = IPythonScriptPlugin::Get())
		{
			// As typed into the editor's Python console: in __main__, errors go to the log.
			FPythonCommandEx PythonCommand;
			PythonCommand.ExecutionMode = EPythonCommandExecutionMode::ExecuteFile;
			PythonCommand.Command = String;
			PythonScriptPlugin->ExecPythonCommandEx(PythonCommand);
		}
		break;
	case EToolMenuStringCommandType::Custom:
		// TryGet keeps a late command from creating the registry anew.
		if (UToolMenus* ToolMenus = UToolMenus::TryGet())
		{
			ToolMenus->ExecuteStringCommand(CustomType, String);
		}
		break;
	}
}

FUIAction FToolMenuStringCommand::ToUIAction() const
{
	if (!IsBound())
	{
		return FUIAction();
	}
	// The lambda holds its own copy, so the action works after this command has changed or gone.
	const FToolMenuStringCommand Copy = *this;
	return FUIAction(FExecuteAction::CreateLambda([Copy]() { Copy.Execute(); }));
}
