/*
 * Hosts Python inside the editor. Start-up creates an interpreter, or joins one already running in
 * the process, then publishes the `unreal` module, extends sys.path and generates the wrapper
 * types; start-up scripts follow once the engine has finished initialising. Commands enter through
 * ExecPythonCommandEx, which hands them to RunFile or RunString, and both leave their outcome in
 * the command's CommandResult. Code run in the public scope shares the `__main__` dictionary, so
 * names persist between commands. Shutdown drops the held Python objects first and finalises the
 * interpreter last, and only if it was created here.
 */
#include "PythonScriptPlugin.h"

#include "PyCore.h"
#include "PyUtil.h"
#include "PyWrapperTypeRegistry.h"
#include "PythonScriptPluginSettings.h"

#include "CoreGlobals.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/CoreDelegates.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Templates/UnrealTemplate.h"

#include <cstdlib>

#ifndef UE_PYTHON_INTERPRETER_PATH
#define UE_PYTHON_INTERPRETER_PATH ""
#endif
#ifndef UE_PYTHON_HOME
#define UE_PYTHON_HOME ""
#endif

namespace
{
	/** Collects the log lines written while a command runs into the command's LogOutput. */
	class FPythonCommandLogCapture : public FOutputDevice
	{
	public:
		// Holds only a reference to the array, so the command must outlive the capture.
		explicit FPythonCommandLogCapture(TArray<FPythonLogOutputEntry>& InLogOutput)
			: LogOutput(InLogOutput)
		{
			if (GLog)
			{
				GLog->AddOutputDevice(this);
			}
		}

		virtual ~FPythonCommandLogCapture()
		{
			if (GLog)
			{
				GLog->RemoveOutputDevice(this);
			}
		}

		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			// Verbosity may carry flag bits above the level, which would upset the comparisons
			// below. Lower levels are more severe, so Fatal is reported as Error, while Display
			// and Log become Info.
			const ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
			FPythonLogOutputEntry Entry;
			Entry.Type = Level <= ELogVerbosity::Error ? EPythonLogOutputType::Error
				: Level == ELogVerbosity::Warning ? EPythonLogOutputType::Warning
				: EPythonLogOutputType::Info;
			Entry.Output = V;
			LogOutput.Add(MoveTemp(Entry));
		}

	private:
		TArray<FPythonLogOutputEntry>& LogOutput;
	};

	/** Splits a command into arguments the way the engine's command-line tokenizer does. */
	TArray<FString> TokenizeArguments(const TCHAR* InArgs)
	{
		TArray<FString> Args;
		const TCHAR* Cursor = InArgs;
		FString Token;
		// Token moves Cursor past what it read and strips surrounding quotes: `run.py "a b"` gives
		// `run.py` and `a b`.
		while (FParse::Token(Cursor, Token, false))
		{
			Args.Add(Token);
		}
		return Args;
	}

	/** A file given to RunFile: as given (relative to the working directory), or found on sys.path. */
	FString ResolveScriptFile(const FString& InFile)
	{
		FString Resolved = FPaths::ConvertRelativePathToFull(InFile);
		if (FPaths::FileExists(Resolved))
		{
			return Resolved;
		}
		if (FPaths::IsRelative(InFile))
		{
			// The first match in sys.path order wins; an absolute path is not searched for.
			for (const FString& SysPath : PyUtil::GetSystemPaths())
			{
				const FString Candidate = FPaths::ConvertRelativePathToFull(SysPath / InFile);
				if (FPaths::FileExists(Candidate))
				{
					return Candidate;
				}
			}
		}
		return FString();
	}
}

bool FPythonScriptPlugin::IsPythonAvailable() const
{
	return bInitialized;
}

// True even when initialisation failed, so callers that need a running interpreter must ask
// IsPythonAvailable instead.
bool FPythonScriptPlugin::IsPythonConfigured() const
{
	return true;
}

bool FPythonScriptPlugin::IsPythonInitialized() const
{
	return bInitialized;
}

FString FPythonScriptPlugin::GetInterpreterExecutablePath() const
{
	return FString(UE_PYTHON_INTERPRETER_PATH);
}

void FPythonScriptPlugin::StartupModule()
{
	// Covers the types registered so far; modules loaded later are picked up by OnModulesChanged.
	InitializePython();

	ModulesChangedHandle = FModuleManager::Get().OnModulesChanged().AddRaw(this, &FPythonScriptPlugin::OnModulesChanged);
	if (IPluginManager::Get().GetLastCompletedLoadingPhase() == ELoadingPhase::PostEngineInit)
	{
		// Loaded into a running editor: the engine's post-init has been and gone.
		OnPostEngineInit();
	}
	else
	{
		PostEngineInitHandle = FCoreDelegates::OnPostEngineInit.AddRaw(this, &FPythonScriptPlugin::OnPostEngineInit);
	}
}

void FPythonScriptPlugin::ShutdownModule()
{
	// Unsubscribing comes first because the delegates hold a raw pointer to this object. The
	// post-init handle is unset when the module was loaded late, and removing it then does
	// nothing.
	FCoreDelegates::OnPostEngineInit.Remove(PostEngineInitHandle);
	FModuleManager::Get().OnModulesChanged().Remove(ModulesChangedHandle);
	ShutdownPython();
}

void FPythonScriptPlugin::InitializePython()
{
	if (bInitialized)
	{
		return;
	}

	// When something else already started Python, bOwnsInterpreter stays false: its streams are
	// not redirected and ShutdownPython does not finalise it.
	if (!Py_IsInitialized())
	{
		const UPythonScriptPluginSettings* Settings = GetDefault<UPythonScriptPluginSettings>();
		const bool bIsolate = !Settings || Settings->bIsolateInterpreterEnvironment;

		PyPreConfig PreConfig;
		PyPreConfig_InitPythonConfig(&PreConfig);
		// UTF-8 mode has to be chosen before the interpreter proper is configured, hence the
		// separate pre-initialisation.
		PreConfig.utf8_mode = 1;
		PreConfig.use_environment = bIsolate ? 0 : 1;
		// Each later step runs only if Status is still good, so the single check after
		// PyConfig_Clear reports the first failure.
		PyStatus Status = Py_PreInitialize(&PreConfig);

		PyConfig Config;
		PyConfig_InitPythonConfig(&Config);
		// Leaves the process's signal handling, such as Ctrl+C, to the engine.
		Config.install_signal_handlers = 0;
		Config.parse_argv = 0;
		Config.buffered_stdio = 0;
		if (bIsolate)
		{
			Config.use_environment = 0;
			Config.user_site_directory = 0;
		}
		// The interpreter's standard library is the SDK's, wherever the editor executable lives.
		if (!PyStatus_Exception(Status) && FCStringAnsi::Strlen(UE_PYTHON_HOME) > 0)
		{
			Status = PyConfig_SetBytesString(&Config, &Config.home, UE_PYTHON_HOME);
		}
		if (!PyStatus_Exception(Status))
		{
			Status = Py_InitializeFromConfig(&Config);
		}
		// Frees the strings the config owns, so it runs on success and failure alike.
		PyConfig_Clear(&Config);
		if (PyStatus_Exception(Status))
		{
			UE_LOG(LogPython, Error, TEXT("Failed to initialize Python: %s"), *FString(Status.err_msg ? Status.err_msg : "unknown error"));
			return;
		}
		bOwnsInterpreter = true;
	}

	{
		FPyScopedGIL GIL;

		PyObject* MainModule = PyImport_AddModule("__main__");
		// PyImport_AddModule and PyModule_GetDict return borrowed references, so one is added
		// here; PyModule_New below returns a new one, which is taken over as is.
		PyMainDict = FPyObjectPtr::NewReference(MainModule ? PyModule_GetDict(MainModule) : nullptr);

		PyUnrealModule = FPyObjectPtr::StealReference(PyModule_New("unreal"));
		// The entry in sys.modules is what lets `import unreal` succeed without a file on disk. If
		// any step fails, bInitialized stays false and commands are refused.
		if (!PyMainDict || !PyUnrealModule || !PyCore::InitializeModule(PyUnrealModule.Get())
			|| PyDict_SetItemString(PyImport_GetModuleDict(), "unreal", PyUnrealModule.Get()) != 0)
		{
			PyUtil::LogPythonError();
			PyUnrealModule.Reset();
			PyMainDict.Reset();
			return;
		}
		PyModule_AddStringConstant(PyUnrealModule.Get(), "__doc__", "The Unreal Engine editor's Python API.");

		if (bOwnsInterpreter)
		{
			// Embedded in the editor: print() and tracebacks written to stderr end up in the log.
			PyOriginalStdOut = FPyObjectPtr::NewReference(PySys_GetObject("stdout"));
			PyOriginalStdErr = FPyObjectPtr::NewReference(PySys_GetObject("stderr"));
			FPyObjectPtr StdOut = FPyObjectPtr::StealReference(PyCore::NewLogRedirect(ELogVerbosity::Log));
			FPyObjectPtr StdErr = FPyObjectPtr::StealReference(PyCore::NewLogRedirect(ELogVerbosity::Error));
			// Both streams are replaced or neither, so the one flag is enough for ShutdownPython
			// to know what to restore.
			if (StdOut && StdErr)
			{
				PySys_SetObject("stdout", StdOut.Get());
				PySys_SetObject("stderr", StdErr.Get());
				bRedirectedStandardStreams = true;
			}
			// An exception left pending here would be mistaken for a failure of type generation
			// below.
			PyErr_Clear();
		}

		RegisterPythonPaths();

		FPyWrapperTypeRegistry::Get().GenerateWrappedTypes(PyUnrealModule.Get());
		// Failure to generate types is logged but does not stop start-up.
		if (PyErr_Occurred())
		{
			PyUtil::LogPythonError();
		}
	}

	// Set before the broadcast so that listeners can already run commands.
	bInitialized = true;
	UE_LOG(LogPython, Log, TEXT("Using Python %d.%d.%d"), PY_MAJOR_VERSION, PY_MINOR_VERSION, PY_MICRO_VERSION);
	OnPythonInitializedDelegate.Broadcast();
}

void FPythonScriptPlugin::ShutdownPython()
{
	if (!bInitialized)
	{
		return;
	}

	// Listeners are told while the interpreter still works and bInitialized is still true, so they
	// can make their last Python calls.
	OnPythonShutdownDelegate.Broadcast();

	{
		FPyScopedGIL GIL;

		if (bRedirectedStandardStreams)
		{
			// Flushes while the redirects are still installed; an exception raised by a flush is
			// discarded afterwards.
			for (const char* Stream : { "stdout", "stderr" })
			{
				FPyObjectPtr Flushed = FPyObjectPtr::StealReference(PyObject_CallMethod(PySys_GetObject(Stream), "flush", nullptr));
			}
			PyErr_Clear();
			PySys_SetObject("stdout", PyOriginalStdOut.Get());
			PySys_SetObject("stderr", PyOriginalStdErr.Get());
			bRedirectedStandardStreams = false;
		}
		PyOriginalStdOut.Reset();
		PyOriginalStdErr.Reset();

		FPyWrapperTypeRegistry::Get().Reset();

		PyObject* SysModules = PyImport_GetModuleDict();
		// A script may have put another object under this name, so the entry is deleted only if it
		// is still this module.
		if (PyDict_GetItemString(SysModules, "unreal") == PyUnrealModule.Get())
		{
			PyDict_DelItemString(SysModules, "unreal");
		}
		PyErr_Clear();
		PyUnrealModule.Reset();
		PyMainDict.Reset();
	}

	bInitialized = false;
	bRanStartupScripts = false;

	// Must come after the block above: the references it releases need a live interpreter.
	if (bOwnsInterpreter)
	{
		Py_FinalizeEx();
		bOwnsInterpreter = false;
	}
}

void FPythonScriptPlugin::RegisterModulePath(const FString& InContentPythonDir)
{
	const FString FullDir = FPaths::ConvertRelativePathToFull(InContentPythonDir);
	if (!FPaths::DirectoryExists(FullDir))
	{
		return;
	}
	PyUtil::AddSystemPath(FullDir);
	const FString SitePackages = FullDir / TEXT("Lib/site-packages");
	if (FPaths::DirectoryExists(SitePackages))
	{
		PyUtil::AddSystemPath(SitePackages);
	}
}

void FPythonScriptPlugin::RegisterPythonPaths()
{
	RegisterModulePath(FPaths::EngineContentDir() / TEXT("Python"));
	if (FPaths::IsProjectFilePathSet())
	{
		RegisterModulePath(FPaths::ProjectContentDir() / TEXT("Python"));
	}
	for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetEnabledPluginsWithContent())
	{
		RegisterModulePath(Plugin->GetContentDir() / TEXT("Python"));
	}

	if (const UPythonScriptPluginSettings* Settings = GetDefault<UPythonScriptPluginSettings>())
	{
		for (const FString& AdditionalPath : Settings->AdditionalPaths)
		{
			if (!AdditionalPath.IsEmpty())
			{
				// A relative entry is taken from the project folder, so `Scripts` in a project at
				// `/P` becomes `/P/Scripts`.
				PyUtil::AddSystemPath(FPaths::ConvertRelativePathToFull(FPaths::ProjectDir(), AdditionalPath));
			}
		}
	}

	// UE_PYTHONPATH is honoured whether or not the interpreter is isolated.
	const char* EnvValue = std::getenv("UE_PYTHONPATH");
	const FString EnvPaths(EnvValue ? EnvValue : "");
	TArray<FString> EnvPathArray;
	// Empty entries are dropped: `/a::/b` gives `/a` and `/b`.
	EnvPaths.ParseIntoArray(EnvPathArray, TEXT(":"), true);
	for (const FString& EnvPath : EnvPathArray)
	{
		PyUtil::AddSystemPath(FPaths::ConvertRelativePathToFull(EnvPath));
	}
}

void FPythonScriptPlugin::OnPostEngineInit()
{
	if (!bInitialized || bRanStartupScripts)
	{
		return;
	}
	// Set before any script runs, so the scripts cannot be started a second time from within one
	// of them.
	bRanStartupScripts = true;

	TArray<FString> PySysPaths;
	{
		FPyScopedGIL GIL;
		// Plug-ins mounted since start-up contribute their Python folders too.
		RegisterPythonPaths();
		// A snapshot: folders that an init_unreal.py adds to sys.path are not searched by the loop
		// below.
		PySysPaths = PyUtil::GetSystemPaths();
	}

	TArray<FString> RanFiles;
	for (const FString& PySysPath : PySysPaths)
	{
		const FString PotentialFilePath = FPaths::ConvertRelativePathToFull(PySysPath / TEXT("init_unreal.py"));
		// sys.path can name a folder more than once; comparing full paths keeps its file from
		// running twice.
		if (!RanFiles.Contains(PotentialFilePath) && FPaths::FileExists(PotentialFilePath))
		{
			RanFiles.Add(PotentialFilePath);
			// Run in the "public" scope, as if the file's contents had been typed into the console,
			// so they can set up the environment the console sees.
			FPythonCommandEx InitUnrealPythonCommand;
			InitUnrealPythonCommand.FileExecutionScope = EPythonFileExecutionScope::Public;
			FPyScopedGIL GIL;
			// RunFile does not take the GIL itself, hence the guard above. Command is empty here,
			// so sys.argv holds just the script's path.
			RunFile(*PotentialFilePath, *InitUnrealPythonCommand.Command, InitUnrealPythonCommand);
		}
	}

	RunStartupScripts();
}

void FPythonScriptPlugin::RunStartupScripts()
{
	const UPythonScriptPluginSettings* Settings = GetDefault<UPythonScriptPluginSettings>();
	if (!Settings)
	{
		return;
	}
	for (const FString& StartupScript : Settings->StartupScripts)
	{
		if (!StartupScript.IsEmpty())
		{
			// An entry may be code or a .py file with arguments. The result is ignored, so a
			// failing script does not stop the next one.
			ExecPythonCommand(*StartupScript);
		}
	}
}

// A newly loaded module can register more reflected types, so generation runs again to add them.
// Events outside the interpreter's lifetime are ignored.
void FPythonScriptPlugin::OnModulesChanged(FName InModuleName, EModuleChangeReason InReason)
{
	if (InReason != EModuleChangeReason::ModuleLoaded || !bInitialized || !PyUnrealModule)
	{
		return;
	}
	FPyScopedGIL GIL;
	FPyWrapperTypeRegistry::Get().GenerateWrappedTypes(PyUnrealModule.Get());
	if (PyErr_Occurred())
	{
		PyUtil::LogPythonError();
	}
}

bool FPythonScriptPlugin::ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand)
{
	if (!IsPythonAvailable())
	{
		InOutPythonCommand.CommandResult = TEXT("Python is not available!");
		UE_LOG(LogPython, Error, TEXT("%s"), *InOutPythonCommand.CommandResult);
		return false;
	}

	// Restores the old value on every return. Combining it with the current value keeps a nested
	// command without the flag from ending an outer unattended run.
	TGuardValue<bool> UnattendedScriptGuard(GIsRunningUnattendedScript,
		GIsRunningUnattendedScript || EnumHasAnyFlags(InOutPythonCommand.Flags, EPythonCommandFlags::Unattended));
	// Lives until the function returns, so errors logged by RunFile and RunString are captured
	// too.
	FPythonCommandLogCapture LogCapture(InOutPythonCommand.LogOutput);
	FPyScopedGIL GIL;

	switch (InOutPythonCommand.ExecutionMode)
	{
	case EPythonCommandExecutionMode::ExecuteFile:
	{
		// Literal code or a file: a first token naming a .py file runs that file, the rest being its arguments.
		const TCHAR* Cursor = *InOutPythonCommand.Command;
		// `tool.py --fast` yields `tool.py` and runs that file, with the whole command passed on
		// for sys.argv. `print(1)` has no py extension and is compiled as source. FString's
		// comparison ignores case, so `.PY` counts as well.
		const FString ExtractedFilename = FParse::Token(Cursor, false);
		if (FPaths::GetExtension(ExtractedFilename) == TEXT("py"))
		{
			return RunFile(*ExtractedFilename, *InOutPythonCommand.Command, InOutPythonCommand);
		}
		return RunString(InOutPythonCommand, Py_file_input);
	}
	case EPythonCommandExecutionMode::ExecuteStatement:
		// Single input prints an expression's value and itself yields None, whereas eval input
		// returns the value and accepts only an expression.
		return RunString(InOutPythonCommand, Py_single_input);
	case EPythonCommandExecutionMode::EvaluateStatement:
		return RunString(InOutPythonCommand, Py_eval_input);
	}
	return false;
}

bool FPythonScriptPlugin::RunString(FPythonCommandEx& InOutPythonCommand, int InInputMode)
{
	const std::string Source = PyGenUtil::ToUtf8(InOutPythonCommand.Command);
	FPyObjectPtr Code = FPyObjectPtr::StealReference(Py_CompileString(Source.c_str(), "<string>", InInputMode));
	FPyObjectPtr Result;
	if (Code)
	{
		// One dictionary serves as globals and locals, so after `x = 1` a later command can read
		// `x`.
		Result = FPyObjectPtr::StealReference(PyEval_EvalCode(Code.Get(), PyMainDict.Get(), PyMainDict.Get()));
	}
	// Reached by compile errors and run-time exceptions alike, as Result stays null in both cases.
	if (!Result)
	{
		InOutPythonCommand.CommandResult = PyUtil::LogPythonError();
		return false;
	}
	InOutPythonCommand.CommandResult = PyUtil::PyObjectToUEStringRepr(Result.Get());
	return true;
}

bool FPythonScriptPlugin::RunFile(const TCHAR* InFile, const TCHAR* InArgs, FPythonCommandEx& InOutPythonCommand)
{
	const FString ResolvedFilePath = ResolveScriptFile(InFile);
	TArray<uint8> FileBytes;
	if (ResolvedFilePath.IsEmpty() || !FFileHelper::LoadFileToArray(FileBytes, *ResolvedFilePath))
	{
		InOutPythonCommand.CommandResult = FString::Printf(TEXT("Could not load Python file '%s' (resolved as '%s')"), InFile, *ResolvedFilePath);
		UE_LOG(LogPython, Error, TEXT("%s"), *InOutPythonCommand.CommandResult);
		return false;
	}
	// Py_CompileString expects a zero-terminated buffer. Keeping the raw bytes lets Python apply
	// the file's own encoding declaration.
	FileBytes.Add(0);

	TArray<FString> Argv = TokenizeArguments(InArgs);
	if (Argv.Num() == 0)
	{
		Argv.Add(ResolvedFilePath);
	}

	FPyObjectPtr GlobalDict;
	if (InOutPythonCommand.FileExecutionScope == EPythonFileExecutionScope::Public)
	{
		GlobalDict = PyMainDict;
	}
	else
	{
		// A fresh dictionary keeps the file's names out of the console. Setting `__name__` to
		// `__main__` makes the usual `if __name__ == "__main__":` block run.
		GlobalDict = FPyObjectPtr::StealReference(PyDict_New());
		PyDict_SetItemString(GlobalDict.Get(), "__builtins__", PyEval_GetBuiltins());
		FPyObjectPtr MainName = FPyObjectPtr::StealReference(PyUnicode_FromString("__main__"));
		PyDict_SetItemString(GlobalDict.Get(), "__name__", MainName.Get());
	}
	FPyObjectPtr PyFilePath = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(ResolvedFilePath));
	PyDict_SetItemString(GlobalDict.Get(), "__file__", PyFilePath.Get());

	// From here to RestoreSystemArgv there must be no early return, or the script's arguments
	// would remain in sys.argv for later commands.
	const FPyObjectPtr PreviousArgv = PyUtil::SetSystemArgv(Argv);
	const std::string FileNameUtf8 = PyGenUtil::ToUtf8(ResolvedFilePath);
	// The resolved path is compiled in so that tracebacks name the file.
	FPyObjectPtr Code = FPyObjectPtr::StealReference(Py_CompileString(reinterpret_cast<const char*>(FileBytes.GetData()), FileNameUtf8.c_str(), Py_file_input));
	FPyObjectPtr Result;
	if (Code)
	{
		Result = FPyObjectPtr::StealReference(PyEval_EvalCode(Code.Get(), GlobalDict.Get(), GlobalDict.Get()));
	}

	bool bSucceeded = true;
	if (!Result)
	{
		InOutPythonCommand.CommandResult = PyUtil::LogPythonError();
		bSucceeded = false;
	}
	else
	{
		InOutPythonCommand.CommandResult = PyUtil::PyObjectToUEStringRepr(Result.Get());
	}
	PyUtil::RestoreSystemArgv(PreviousArgv);
	return bSucceeded;
}

// The module name must match the one IPythonScriptPlugin::Get looks up.
IMPLEMENT_MODULE(FPythonScriptPlugin, PythonScriptPlugin)
