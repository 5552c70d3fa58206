// The editor's engine loop: start-up, frames and shut-down of the stand-in editor process.
#pragma once

#include "CoreMinimal.h"

class FOutputDevice;

class LAUNCH_API FEngineLoop
{
public:
	FEngineLoop();
	~FEngineLoop();

	/**
	 * Parses the command line ("<Project.uproject> [-ExecutePythonScript="<file> [args]"] [-unattended]
	 * [-stdout] [-PluginDir=<dir>]..."), opens the log, discovers the plug-ins, loads the engine modules and
	 * the enabled plug-ins' modules up to the Default loading phase.
	 * @return 0 on success, otherwise the process's error level.
	 */
	int32 PreInit(const TCHAR* CmdLine);

	/**
	 * Loads the PostEngineInit modules, broadcasts OnPostEngineInit and OnFEngineLoopInitComplete and runs
	 * the -ExecutePythonScript script.
	 * @return 0 on success, non-zero when a module failed to load or the script failed.
	 */
	int32 Init();

	/** Advances one frame, measuring its length on the wall clock. */
	void Tick();

	/** Advances one frame of the given length in seconds (a fixed time step). */
	void Tick(double InDeltaSeconds);

	/** Requests engine exit, broadcasts the pre-exit events, shuts modules down in reverse load order and closes the log. */
	void Exit();

	/** Whether PreInit succeeded and Exit has not run yet. */
	bool IsPreInitialized() const { return bPreInitialized; }

	/** Whether Init ran and Exit has not run yet. */
	bool IsInitialized() const { return bInitialized; }

private:
	int32 ExecuteCommandLineScript();

	FOutputDevice* LogFileDevice = nullptr;
	FOutputDevice* StdOutDevice = nullptr;
	double LastFrameTime = 0.0;
	bool bPreInitialized = false;
	bool bInitialized = false;
};

/** The process's engine loop. */
extern LAUNCH_API FEngineLoop GEngineLoop;
