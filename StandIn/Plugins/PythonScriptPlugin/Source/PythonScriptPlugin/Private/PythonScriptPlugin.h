#pragma once

#include "IPythonScriptPlugin.h"
#include "PyUtil.h"

#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

class FPythonScriptPlugin : public IPythonScriptPlugin
{
public:
	/** The loaded module, or null. */
	static FPythonScriptPlugin* Get()
	{
		return static_cast<FPythonScriptPlugin*>(IPythonScriptPlugin::Get());
	}

	//~ IPythonScriptPlugin interface
	virtual bool IsPythonAvailable() const override;
	virtual bool IsPythonConfigured() const override;
	virtual bool IsPythonInitialized() const override;
	virtual bool ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand) override;
	virtual FString GetInterpreterExecutablePath() const override;
	virtual FSimpleMulticastDelegate& OnPythonInitialized() override { return OnPythonInitializedDelegate; }
	virtual FSimpleMulticastDelegate& OnPythonShutdown() override { return OnPythonShutdownDelegate; }

	//~ IModuleInterface interface
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** Runs a Python file; InArgs is the whole command (the file token first), split into sys.argv. */
	bool RunFile(const TCHAR* InFile, const TCHAR* InArgs, FPythonCommandEx& InOutPythonCommand);

	/** Compiles and runs a string (Py_file_input, Py_single_input or Py_eval_input) in the __main__ namespace. */
	bool RunString(FPythonCommandEx& InOutPythonCommand, int InInputMode);

	/** The `unreal` module (borrowed; null while Python is not initialized). */
	PyObject* GetUnrealModule() const { return PyUnrealModule.Get(); }

private:
	void InitializePython();
	void ShutdownPython();

	/** Adds the Python folders of the engine, the project, the enabled plug-ins and the settings to sys.path. */
	void RegisterPythonPaths();

	/** Adds <Dir> and its Lib/site-packages folder to sys.path when they exist. */
	void RegisterModulePath(const FString& InContentPythonDir);

	void OnPostEngineInit();
	void RunStartupScripts();
	void OnModulesChanged(FName InModuleName, EModuleChangeReason InReason);

	bool bInitialized = false;
	bool bOwnsInterpreter = false;
	bool bRedirectedStandardStreams = false;
	bool bRanStartupScripts = false;

	FPyObjectPtr PyUnrealModule;
	FPyObjectPtr PyMainDict;
	FPyObjectPtr PyOriginalStdOut;
	FPyObjectPtr PyOriginalStdErr;

	FDelegateHandle PostEngineInitHandle;
	FDelegateHandle ModulesChangedHandle;
	FSimpleMulticastDelegate OnPythonInitializedDelegate;
	FSimpleMulticastDelegate OnPythonShutdownDelegate;
};
