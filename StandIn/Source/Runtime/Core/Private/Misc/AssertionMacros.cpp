/*
 * Reports failed checks, either ending the process or letting it continue. The fatal entry points
 * all lead to AssertFailed, which writes the message, flushes the log and aborts. The ensure entry
 * points lead to OptionallyLogFormattedEnsureMessageReturningFalse, which logs an error, adds to a
 * process-wide count and hands control back.
 */
#include "Misc/AssertionMacros.h"

#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{
	// Atomic because ensures may fail on several threads at once.
	std::atomic<int32> GNumEnsureFailures{0};

	void WriteToStderr(const FString& Text)
	{
		const std::string Utf8 = Text.ToUtf8();
		std::fprintf(stderr, "%s\n", Utf8.c_str());
		std::fflush(stderr);
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	FString Text = FString::Printf(TEXT("Assertion failed: %s [File:%s] [Line: %d]"), *FString(Expr), *FString(File), Line);
	if (Message && *Message)
	{
		Text += TEXT("\n");
		Text += Message;
	}
	// Straight to stderr as well, in case no output device is attached yet.
	WriteToStderr(Text);
	GLog->Serialize(*Text, ELogVerbosity::Fatal, LogOutputDevice.GetCategoryName());
	// std::abort runs no destructors, so anything the devices still buffer has to be written out
	// now.
	GLog->Flush();
	std::abort();
}

// The result is false in every case, so the call can stand in for the failed condition inside an
// expression. With bLog false, the failure is neither logged nor counted.
bool FDebug::OptionallyLogFormattedEnsureMessageReturningFalse(bool bLog, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Message)
{
	if (bLog)
	{
		++GNumEnsureFailures;
		FString Text = FString::Printf(TEXT("Ensure condition failed: %s [File:%s] [Line: %d]"), *FString(Expr), *FString(File), Line);
		if (Message && *Message)
		{
			Text += TEXT("\n");
			Text += Message;
		}
		GLog->Serialize(*Text, ELogVerbosity::Error, LogOutputDevice.GetCategoryName());
	}
	return false;
}

// Does not return, since AssertFailed aborts.
void FDebug::IndexOutOfRange(int32 Index, int32 Num, const ANSICHAR* File, int32 Line)
{
	const FString Message = FString::Printf(TEXT("Array index out of bounds: %d into an array of size %d"), Index, Num);
	AssertFailed("(Index >= 0) & (Index < ArrayNum)", File, Line, *Message);
}

int32 FDebug::GetNumEnsureFailures()
{
	return GNumEnsureFailures.load();
}

void FDebug::CheckfFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format)
{
	AssertFailed(Expr, File, Line, Format);
}

bool FDebug::EnsureFailedf(bool bLog, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Format)
{
	return OptionallyLogFormattedEnsureMessageReturningFalse(bLog, Expr, File, Line, Format);
}
