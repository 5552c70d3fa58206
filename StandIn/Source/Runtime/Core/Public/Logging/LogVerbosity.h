// Log verbosity levels.
#pragma once

#include "CoreTypes.h"

class FString;

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
		SetColor = 0x40,
		BreakOnLog = 0x80,
	};
}

// "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose" ("NoLogging" for 0).
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);
// Parses a verbosity name, ignoring case; unknown names give Log.
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString);
