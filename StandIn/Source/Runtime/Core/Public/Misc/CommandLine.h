// The process command line, as the engine keeps it (without the executable name).
#pragma once

#include "CoreTypes.h"

struct CORE_API FCommandLine
{
	/** Longest command line kept. */
	static constexpr int32 MaxCommandLineSize = 16384;

	/** The command line; empty before Set() is called. */
	static const TCHAR* Get();

	/** Whether Set() was called. */
	static bool IsInitialized();

	/** Replaces the command line. */
	static bool Set(const TCHAR* NewCommandLine);

	/** Appends text to the command line as given (add a leading space to start a new argument). */
	static void Append(const TCHAR* AppendString);

	/** The command line as first set, before any Append(). */
	static const TCHAR* GetOriginal();
};
