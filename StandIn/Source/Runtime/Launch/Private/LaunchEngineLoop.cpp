/*
 * Runs the editor process from start to end. PreInit settles paths and logging and then loads
 * modules phase by phase; Init loads the last phase, announces that the engine is ready and runs
 * the start-up script; Tick advances time, tickers and Slate; Exit shuts modules and Slate down
 * and frees the log devices PreInit allocated. The calls belong in that order: bPreInitialized and
 * bInitialized make PreInit and Init refuse a repeated or early call. LastFrameTime is shared by
 * both Tick overloads, so measured and fixed-length frames can be mixed.
 */
#include "LaunchEngineLoop.h"

#include "LaunchEngineModules.h"
#include "LaunchLogDevices.h"
#include "LaunchSlateApplication.h"

#include "CoreGlobals.h"
#include "Containers/Ticker.h"
#include "HAL/PlatformProcess.h"
#include "IPythonScriptPlugin.h"
#include "Interfaces/IPluginManager.h"
#include "Interfaces/IProjectManager.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/CoreDelegates.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <chrono>
#include <cstdio>

#ifndef UE_ENGINE_DIR
#define UE_ENGINE_DIR ""
#endif

DEFINE_LOG_CATEGORY_STATIC(LogExit, Log, All);

FEngineLoop GEngineLoop;

namespace
{
	/** The project file: the first argument that is not a switch, when it names a .uproject file. */
	FString ParseProjectFile(const TCHAR* InCmdLine, const FString& InLaunchDir)
	{
		const TCHAR* Cursor = InCmdLine;
		FString Token;
		while (FParse::Token(Cursor, Token, false))
		{
			// Switches may come before the project file: "-stdout Game.uproject" still finds
			// Game.uproject.
			if (Token.StartsWith(TEXT("-")))
			{
				continue;
			}
			if (FPaths::GetExtension(Token) == TEXT("uproject"))
			{
				return FPaths::ConvertRelativePathToFull(InLaunchDir, Token);
			}
			// Only the first argument that is not a switch counts. With "Map Game.uproject" the
			// search ends at Map and the result is empty.
			break;
		}
		return FString();
	}

	/** Every -PluginDir=<dir> value, made absolute against the launch directory. */
	TArray<FString> ParsePluginDirs(const TCHAR* InCmdLine, const FString& InLaunchDir)
	{
		TArray<FString> Dirs;
		const TCHAR* Cursor = InCmdLine;
		FString Token;
		while (FParse::Token(Cursor, Token, false))
		{
			FString Value;
			// Searching one token at a time, not the whole line, finds repeated switches and keeps
			// a value from running into the next one.
			if (FParse::Value(*Token, TEXT("-PluginDir="), Value, false) && !Value.IsEmpty())
			{
				// Quotes inside a token survive the split, as in -PluginDir="My Plugins", and
				// would otherwise become part of the path.
				Value.TrimQuotesInline();
				Dirs.Add(FPaths::ConvertRelativePathToFull(InLaunchDir, Value));
			}
		}
		return Dirs;
	}

	/** Seconds on a monotonic clock, for frame lengths. */
	double MonotonicSeconds()
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
	}

	// Both loads run before the results are combined, so a failing project module does not keep
	// the plug-ins of that phase from loading. False means at least one of them failed.
	bool LoadPluginModulesForPhase(ELoadingPhase::Type InPhase)
	{
		const bool bProjectLoaded = IProjectManager::Get().LoadModulesForProject(InPhase);
		const bool bPluginsLoaded = IPluginManager::Get().LoadModulesForEnabledPlugins(InPhase);
		return bProjectLoaded && bPluginsLoaded;
	}
}

FEngineLoop::FEngineLoop() = default;

FEngineLoop::~FEngineLoop() = default;

int32 FEngineLoop::PreInit(const TCHAR* CmdLine)
{
	if (bPreInitialized)
	{
		UE_LOG(LogInit, Error, TEXT("The engine loop is initialised already."));
		return 1;
	}

	// Taken before the working directory changes below, because relative project and plug-in paths
	// on the command line refer to the directory the process was launched from.
	const FString LaunchDir = FPlatformProcess::GetCurrentWorkingDirectory();
	FCommandLine::Set(CmdLine);
	// Set before the first module loads, so that modules can already read it while they start.
	GIsEditor = true;
	// Exit leaves the exit request standing, so another run in the same process has to clear it
	// first.
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	GIsRequestingExit = false;
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
	if (FParse::Param(CmdLine, TEXT("RUNNINGUNATTENDEDSCRIPT")))
	{
		GIsRunningUnattendedScript = true;
	}

	const FString ConfiguredEngineDir(UE_ENGINE_DIR);
	if (!ConfiguredEngineDir.IsEmpty())
	{
		UE::Core::Private::SetEngineDir(ConfiguredEngineDir);
	}

	const FString ProjectFile = ParseProjectFile(CmdLine, LaunchDir);
	if (ProjectFile.IsEmpty() || !FPaths::FileExists(ProjectFile))
	{
		// No log device is attached yet, so the message goes straight to stderr. bPreInitialized
		// is still false here, and a following Exit therefore skips the shutdown broadcasts.
		std::fprintf(stderr, "UnrealEditor: a project file (<Project>.uproject) must be the first argument%s%s\n",
			ProjectFile.IsEmpty() ? "" : "; not found: ", ProjectFile.IsEmpty() ? "" : TCHAR_TO_UTF8(*ProjectFile));
		return 1;
	}
	// The project path and name come before the log device, whose file name is built from both.
	FPaths::SetProjectFilePath(ProjectFile);
	FApp::SetProjectName(*FPaths::GetBaseFilename(ProjectFile));
	FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir();

	FLaunchLogFileDevice* FileDevice = new FLaunchLogFileDevice(FPaths::ProjectLogDir() / FString(FApp::GetProjectName()) + TEXT(".log"));
	LogFileDevice = FileDevice;
	GLog->AddOutputDevice(LogFileDevice);
	if (FParse::Param(CmdLine, TEXT("stdout")))
	{
		StdOutDevice = new FLaunchStdOutDevice();
		GLog->AddOutputDevice(StdOutDevice);
	}
	// Set before the steps that can still fail, so that Exit after such a failure runs the full
	// shutdown for whatever was loaded by then.
	bPreInitialized = true;

	UE_LOG(LogInit, Log, TEXT("Build: %s"), FApp::GetBuildVersion());
	UE_LOG(LogInit, Log, TEXT("Engine Version: %s"), *FString(UE_ENGINE_VERSION_STRING));
	UE_LOG(LogInit, Log, TEXT("Command Line: %s"), CmdLine);
	UE_LOG(LogInit, Log, TEXT("Base Directory: %s"), FPlatformProcess::BaseDir());
	UE_LOG(LogInit, Log, TEXT("Engine Directory: %s"), *FPaths::EngineDir());
	UE_LOG(LogInit, Log, TEXT("Project: %s"), *ProjectFile);
	// A log file that cannot be opened does not stop start-up; the warning reaches whichever other
	// devices are attached.
	if (!FileDevice->IsOpen())
	{
		UE_LOG(LogInit, Warning, TEXT("Could not open the log file '%s'"), *FileDevice->GetFilename());
	}

	if (!IProjectManager::Get().LoadProjectFile(ProjectFile))
	{
		UE_LOG(LogInit, Error, TEXT("Could not read the project file '%s'"), *ProjectFile);
		return 1;
	}

	IPluginManager& PluginManager = IPluginManager::Get();
	for (const FString& PluginDir : ParsePluginDirs(CmdLine, LaunchDir))
	{
		UE_LOG(LogInit, Log, TEXT("Additional plug-in folder: %s"), *PluginDir);
		// Refreshing is put off until all folders are added, so the plug-in list is rebuilt once
		// by the call after the loop.
		PluginManager.AddPluginSearchPath(PluginDir, /*bRefresh*/false);
	}
	PluginManager.RefreshPluginsList();
	if (!PluginManager.AreRequiredPluginsAvailable())
	{
		UE_LOG(LogInit, Error, TEXT("A plug-in the project or another plug-in enables could not be found."));
		return 1;
	}

	for (ELoadingPhase::Type Phase : { ELoadingPhase::EarliestPossible, ELoadingPhase::PostConfigInit, ELoadingPhase::PostSplashScreen, ELoadingPhase::PreEarlyLoadingScreen, ELoadingPhase::PreLoadingScreen })
	{
		if (!LoadPluginModulesForPhase(Phase))
		{
			return 1;
		}
	}

	// Unless something made it earlier, the Slate application does not exist while modules of the
	// five phases above start; those loaded from here on can use it.
	LaunchSlateApplication::Initialize();

	FModuleManager& ModuleManager = FModuleManager::Get();
	for (const FName& ModuleName : LaunchEngineModules::GetStartupModuleNames())
	{
		// A module that does not exist is passed over; one that exists but fails to load ends
		// start-up.
		if (ModuleManager.ModuleExists(*ModuleName.ToString()) && !ModuleManager.LoadModule(ModuleName))
		{
			UE_LOG(LogInit, Error, TEXT("Could not load the engine module '%s'"), *ModuleName.ToString());
			return 1;
		}
	}

	// These phases follow the engine modules, so project and plug-in modules in them can rely on
	// the engine modules being loaded.
	for (ELoadingPhase::Type Phase : { ELoadingPhase::PreDefault, ELoadingPhase::Default, ELoadingPhase::PostDefault })
	{
		if (!LoadPluginModulesForPhase(Phase))
		{
			return 1;
		}
	}
	return 0;
}

int32 FEngineLoop::Init()
{
	if (!bPreInitialized || bInitialized)
	{
		return 1;
	}
	// Set before anything can fail, so a failed Init cannot be repeated until Exit has cleared the
	// flag.
	bInitialized = true;

	if (!LoadPluginModulesForPhase(ELoadingPhase::PostEngineInit))
	{
		return 1;
	}

	FCoreDelegates::OnPostEngineInit.Broadcast();
	FCoreDelegates::OnFEngineLoopInitComplete.Broadcast();
	// The first measured frame counts from here and so leaves out module loading, but includes the
	// time the start-up script takes.
	LastFrameTime = MonotonicSeconds();
	UE_LOG(LogInit, Display, TEXT("Engine is initialized."));

	return ExecuteCommandLineScript();
}

int32 FEngineLoop::ExecuteCommandLineScript()
{
	FString ScriptCommand;
	// Not stopping on separators keeps a script command whole when it contains a comma or a
	// closing parenthesis.
	if (!FParse::Value(FCommandLine::Get(), TEXT("-ExecutePythonScript="), ScriptCommand, /*bShouldStopOnSeparator*/false))
	{
		return 0;
	}

	IPythonScriptPlugin* PythonScriptPlugin = IPythonScriptPlugin::Get();
	if (!PythonScriptPlugin || !PythonScriptPlugin->IsPythonAvailable())
	{
		UE_LOG(LogInit, Error, TEXT("-ExecutePythonScript cannot run '%s': Python is not available (is PythonScriptPlugin enabled?)"), *ScriptCommand);
		return 1;
	}

	FPythonCommandEx PythonCommand;
	// ExecuteFile treats the command as a script path followed by its arguments.
	PythonCommand.ExecutionMode = EPythonCommandExecutionMode::ExecuteFile;
	PythonCommand.FileExecutionScope = EPythonFileExecutionScope::Public;
	PythonCommand.Flags = FApp::IsUnattended() ? EPythonCommandFlags::Unattended : EPythonCommandFlags::None;
	PythonCommand.Command = ScriptCommand;
	return PythonScriptPlugin->ExecPythonCommandEx(PythonCommand) ? 0 : 1;
}

void FEngineLoop::Tick()
{
	const double Now = MonotonicSeconds();
	// With a last frame at 100.000 s and now at 100.016 s the frame is 0.016 s long. Before a
	// first time stamp exists, the application's current delta time is used instead.
	const double DeltaSeconds = LastFrameTime > 0.0 ? Now - LastFrameTime : FApp::GetDeltaTime();
	Tick(DeltaSeconds);
}

void FEngineLoop::Tick(double InDeltaSeconds)
{
	// Stamped at the start of the frame, so the next measured frame includes the work done in this
	// one.
	LastFrameTime = MonotonicSeconds();
	FApp::SetDeltaTime(InDeltaSeconds);
	// Application time grows by the given step, not by the clock: ten frames of 0.1 s add one
	// second however long they take. It is updated before the tickers run so that they see the new
	// time.
	FApp::SetCurrentTime(FApp::GetCurrentTime() + InDeltaSeconds);
	FTSTicker::GetCoreTicker().Tick(float(InDeltaSeconds));
	LaunchSlateApplication::Tick();
	// Counted last, so log lines written during the frame carry the number it began with.
	++GFrameCounter;
}

void FEngineLoop::Exit()
{
	// After an early PreInit failure, or on a second call, neither flag is set and only the log
	// clean-up below runs.
	if (bPreInitialized || bInitialized)
	{
		if (!IsEngineExitRequested())
		{
			RequestEngineExit(TEXT("FEngineLoop::Exit"));
		}
		UE_LOG(LogExit, Log, TEXT("Preparing to exit."));
		// The pre-exit events go out while modules and Slate are still alive, so listeners can use
		// both. Slate outlasts the modules, which may still need it while they unload.
		FCoreDelegates::OnEnginePreExit.Broadcast();
		FCoreDelegates::OnPreExit.Broadcast();
		FModuleManager::Get().UnloadModulesAtShutdown();
		LaunchSlateApplication::Shutdown();
		FCoreDelegates::OnExit.Broadcast();
		UE_LOG(LogExit, Log, TEXT("Exiting."));
	}
	bPreInitialized = false;
	bInitialized = false;

	GLog->Flush();
	// The log devices go last so that messages from the shutdown above are still written. Pointers
	// to the members are used so that the members themselves become null and a second Exit finds
	// nothing to delete.
	for (FOutputDevice** Device : { &StdOutDevice, &LogFileDevice })
	{
		if (*Device)
		{
			// Detached before it is deleted, so that GLog cannot write to a freed device.
			GLog->RemoveOutputDevice(*Device);
			(*Device)->TearDown();
			delete *Device;
			*Device = nullptr;
		}
	}
}
