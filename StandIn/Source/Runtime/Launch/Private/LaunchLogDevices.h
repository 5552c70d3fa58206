// The log devices the engine loop attaches: the project's log file and, with -stdout, standard output.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

#include <cstdio>

/** Writes every log line, UTF-8, to a file ("[date-time][frame]LogCategory: Verbosity: text"). */
class FLaunchLogFileDevice : public FOutputDevice
{
public:
	explicit FLaunchLogFileDevice(const FString& InFilename);
	virtual ~FLaunchLogFileDevice();

	/** Whether the file could be opened. */
	bool IsOpen() const { return File != nullptr; }
	const FString& GetFilename() const { return Filename; }

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;
	virtual void TearDown() override;

private:
	void WriteUtf8(const FString& InText);

	FString Filename;
	std::FILE* File = nullptr;
};

/** Writes every log line to standard output, one line per entry. */
class FLaunchStdOutDevice : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Flush() override;
};
