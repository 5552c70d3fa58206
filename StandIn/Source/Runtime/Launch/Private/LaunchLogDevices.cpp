/*
 * Turns log entries into UTF-8 lines for a file or standard output. Both devices share the
 * formatting helper and WriteLinesTo, but only the file device adds a time stamp and frame number.
 * The file is opened in the constructor and closed by TearDown.
 */
#include "LaunchLogDevices.h"

#include "CoreGlobals.h"
#include "HAL/FileManager.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/Paths.h"

#include <ctime>
#include <chrono>

namespace
{
	/** "2026.12.27-13.34.47:123", the engine's log time stamp (UTC). */
	FString NowTimestamp(bool bWithMilliseconds)
	{
		using namespace std::chrono;
		const system_clock::time_point Now = system_clock::now();
		const std::time_t Seconds = system_clock::to_time_t(Now);
		const int32 Milliseconds = int32(duration_cast<milliseconds>(Now.time_since_epoch()).count() % 1000);
		std::tm Utc{};
		gmtime_r(&Seconds, &Utc);
		// tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become "2026.12".
		FString Stamp = FString::Printf(TEXT("%04d.%02d.%02d-%02d.%02d.%02d"),
			Utc.tm_year + 1900, Utc.tm_mon + 1, Utc.tm_mday, Utc.tm_hour, Utc.tm_min, Utc.tm_sec);
		if (bWithMilliseconds)
		{
			Stamp += FString::Printf(TEXT(":%03d"), Milliseconds);
		}
		return Stamp;
	}

	// Writes the UTF-8 byte count, which exceeds the character count for non-ASCII text. Callers
	// supply the line end and an open file.
	void WriteLinesTo(std::FILE* InFile, const FString& InText)
	{
		FTCHARToUTF8 Utf8(*InText);
		std::fwrite(Utf8.Get(), 1, Utf8.Length(), InFile);
	}
}

FLaunchLogFileDevice::FLaunchLogFileDevice(const FString& InFilename)
	: Filename(InFilename)
{
	// fopen does not create folders, so the path must exist first. Mode "wb" replaces an earlier
	// log of the same name.
	IFileManager::Get().MakeDirectory(*FPaths::GetPath(Filename), /*Tree*/true);
	File = std::fopen(TCHAR_TO_UTF8(*Filename), "wb");
	if (File)
	{
		WriteUtf8(FString::Printf(TEXT("Log file open, %s\n"), *NowTimestamp(false)));
	}
}

FLaunchLogFileDevice::~FLaunchLogFileDevice()
{
	TearDown();
}

void FLaunchLogFileDevice::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	if (!File)
	{
		return;
	}
	// The frame number is cut to three places: frame 1042 is shown as "[ 42]".
	const FString Prefix = FString::Printf(TEXT("[%s][%3d]"), *NowTimestamp(true), int32(GFrameCounter % 1000));
	WriteUtf8(Prefix + FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V) + TEXT("\n"));
}

void FLaunchLogFileDevice::Flush()
{
	if (File)
	{
		std::fflush(File);
	}
}

void FLaunchLogFileDevice::TearDown()
{
	// Exit calls this and the destructor calls it again; the null check makes the second call do
	// nothing.
	if (File)
	{
		WriteUtf8(FString::Printf(TEXT("Log file closed, %s\n"), *NowTimestamp(false)));
		std::fclose(File);
		File = nullptr;
	}
}

void FLaunchLogFileDevice::WriteUtf8(const FString& InText)
{
	WriteLinesTo(File, InText);
}

void FLaunchStdOutDevice::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	WriteLinesTo(stdout, FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V) + TEXT("\n"));
	// Flushed after each entry so that a process reading the output through a pipe sees it at
	// once.
	std::fflush(stdout);
}

void FLaunchStdOutDevice::Flush()
{
	std::fflush(stdout);
}
