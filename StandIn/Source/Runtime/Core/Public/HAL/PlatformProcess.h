// Process-level platform services: base directory, executable, working directory, sleeping, libraries.
#pragma once

#include "CoreMinimal.h"

struct CORE_API FPlatformProcess
{
	/** The engine binaries directory (the folder holding the Core library), with a trailing '/'. */
	static const TCHAR* BaseDir();

	/** Full path of the running executable. */
	static const TCHAR* ExecutablePath();

	/** File name of the running executable. */
	static const TCHAR* ExecutableName(bool bRemoveExtension = true);

	/** The user's folder for temporary files, with a trailing '/'. */
	static const TCHAR* UserTempDir();

	static FString GetCurrentWorkingDirectory();
	static bool SetCurrentWorkingDirectoryToBaseDir();

	static uint32 GetCurrentProcessId();

	static void Sleep(float Seconds);

	/** The platform folder under a Binaries folder. */
	static const TCHAR* GetBinariesSubdirectory() { return TEXT("Linux"); }

	/** Shared library naming: "lib" + Name + ".so". */
	static const TCHAR* GetModulePrefix();
	static const TCHAR* GetModuleExtension();

	/** Loads a shared library into the process (symbols global); null on failure. */
	static void* GetDllHandle(const TCHAR* Filename);
	static void FreeDllHandle(void* DllHandle);
	static void* GetDllExport(void* DllHandle, const TCHAR* ProcName);

	/**
	 * Runs a program (looked up on PATH) and waits for it. Params are split at spaces; double quotes group words.
	 * Returns false when the program could not be started.
	 */
	static bool ExecProcess(const TCHAR* URL, const TCHAR* Params, int32* OutReturnCode, FString* OutStdOut, FString* OutStdErr,
		const TCHAR* OptionalWorkingDirectory = nullptr, bool bShouldEndWithParentProcess = false);
};
