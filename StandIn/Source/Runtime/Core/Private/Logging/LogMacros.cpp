/*
 * Defines the common log categories and sends each message to its output device. LogV picks the
 * device by level, and a fatal message goes to FatalV, which writes it out and aborts the process.
 */
#include "Logging/LogMacros.h"

#include "Misc/FeedbackContext.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogExec);
DEFINE_LOG_CATEGORY(LogOutputDevice);

void FMsg::LogV(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	(void)File;
	(void)Line;
	// The flags are removed for the comparisons only; the devices receive the full Verbosity.
	const ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	if (Level == ELogVerbosity::Fatal)
	{
		FatalV(File, Line, Category, Message);
	}
	// As the engine's: warnings and errors go through GWarn, which forwards them to GLog.
	if ((Level == ELogVerbosity::Error || Level == ELogVerbosity::Warning) && GWarn)
	{
		GWarn->Serialize(*Message, Verbosity, Category);
	}
	else
	{
		// Also takes warnings and errors while GWarn is null.
		GLog->Serialize(*Message, Verbosity, Category);
	}
}

void FMsg::FatalV(const ANSICHAR* File, int32 Line, const FName& Category, const FString& Message)
{
	GLog->Serialize(*Message, ELogVerbosity::Fatal, Category);
	const FString Where = FString::Printf(TEXT("Fatal error: [File:%s] [Line: %d]"), *FString(File), Line);
	GLog->Serialize(*Where, ELogVerbosity::Error, LogOutputDevice.GetCategoryName());
	// Must come before the abort, which runs no destructors and would lose buffered output.
	GLog->Flush();
	// Written directly to stderr as well, so the message does not depend on the log devices.
	std::fprintf(stderr, "%s: Fatal error: %s\n", Category.ToString().ToUtf8().c_str(), Message.ToUtf8().c_str());
	std::fflush(stderr);
	std::abort();
}
