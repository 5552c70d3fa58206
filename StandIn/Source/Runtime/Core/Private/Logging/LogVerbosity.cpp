/*
 * Converts log verbosity levels to names and back, the parser comparing its input with what
 * ToString returns for each listed level so that the two directions agree.
 */
#include "Logging/LogVerbosity.h"

#include "Containers/UnrealString.h"

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// The mask drops bits outside the level, so a value carrying extra flags still gets its
	// level's name.
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
	case ELogVerbosity::NoLogging: return TEXT("NoLogging");
	case ELogVerbosity::Fatal: return TEXT("Fatal");
	case ELogVerbosity::Error: return TEXT("Error");
	case ELogVerbosity::Warning: return TEXT("Warning");
	case ELogVerbosity::Display: return TEXT("Display");
	case ELogVerbosity::Log: return TEXT("Log");
	case ELogVerbosity::Verbose: return TEXT("Verbose");
	case ELogVerbosity::VeryVerbose: return TEXT("VeryVerbose");
	default: return TEXT("UknownVerbosity");
	}
}

ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString)
{
	static const ELogVerbosity::Type All[] = {
		ELogVerbosity::NoLogging, ELogVerbosity::Fatal, ELogVerbosity::Error, ELogVerbosity::Warning,
		ELogVerbosity::Display, ELogVerbosity::Log, ELogVerbosity::Verbose, ELogVerbosity::VeryVerbose,
	};
	for (ELogVerbosity::Type Verbosity : All)
	{
		if (VerbosityString == ToString(Verbosity))
		{
			return Verbosity;
		}
	}
	// ToString never returns "All", so the loop above cannot match it.
	if (VerbosityString == TEXT("All"))
	{
		return ELogVerbosity::All;
	}
	// Unrecognised text falls back to Log, and the caller gets no sign of it.
	return ELogVerbosity::Log;
}
