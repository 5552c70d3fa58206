#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "PythonScriptTypes.h"

class IPythonScriptPlugin : public IModuleInterface
{
public:
	/** Get this module, or null when it is not loaded. */
	static IPythonScriptPlugin* Get()
	{
		static const FName ModuleName = "PythonScriptPlugin";
		return FModuleManager::GetModulePtr<IPythonScriptPlugin>(ModuleName);
	}

	/** Check whether the plugin was built with Python support enabled and the interpreter is running. */
	virtual bool IsPythonAvailable() const = 0;

	/** Check whether Python has been configured for this process (it may not be initialized yet). */
	virtual bool IsPythonConfigured() const = 0;

	/** Check whether the Python interpreter has been initialized. */
	virtual bool IsPythonInitialized() const = 0;

	/**
	 * Execute the given Python command.
	 * This may be literal Python code, or a file (with optional arguments) that you want to run.
	 * @return true if the command ran successfully, false if there were errors (the output log will show the errors).
	 */
	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand)
	{
		FPythonCommandEx PythonCommand;
		PythonCommand.Command = InPythonCommand;
		return ExecPythonCommandEx(PythonCommand);
	}

	/**
	 * Execute the given Python command.
	 * @return true if the command ran successfully, false if there were errors.
	 */
	virtual bool ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand) = 0;

	/** Get the path to the Python interpreter executable of the Python SDK this plugin was compiled against. */
	virtual FString GetInterpreterExecutablePath() const = 0;

	/** Delegate called after Python has been initialized. */
	virtual FSimpleMulticastDelegate& OnPythonInitialized() = 0;

	/** Delegate called before Python is shutdown. */
	virtual FSimpleMulticastDelegate& OnPythonShutdown() = 0;
};
