// Application-wide information: project name, build and run mode.
#pragma once

#include "CoreTypes.h"

class CORE_API FApp
{
public:
	/** The name of the loaded project; empty before one is set. */
	static const TCHAR* GetProjectName();
	static bool HasProjectName();
	static void SetProjectName(const TCHAR* InProjectName);

	/** The engine build this process runs. */
	static const TCHAR* GetBuildVersion();

	/** Build configuration name. */
	static const TCHAR* GetBuildConfigurationName();

	/** Whether nobody watches this process: -unattended on the command line, or automation tests. */
	static bool IsUnattended();

	/** Whether this process is a game (never, for the editor). */
	static bool IsGame();

	/** Whether this process can render at all (not with -nullrhi). */
	static bool CanEverRender();

	/** Whether this process is an installed engine build. */
	static bool IsInstalled();

	/** Seconds of application time and the last frame's length, advanced by the engine loop. */
	static double GetCurrentTime();
	static void SetCurrentTime(double Seconds);
	static double GetDeltaTime();
	static void SetDeltaTime(double Seconds);
};
