/*
 * Builds one log line from optional parts in a fixed order, so that a Warning in LogTemp at 12.5
 * seconds reads "[0012.50]LogTemp: Warning: text".
 */
#include "Misc/OutputDevice.h"

#include "Misc/OutputDeviceHelper.h"

#include <chrono>
#include <ctime>

FOutputDevice::~FOutputDevice() = default;

FString FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message, ELogTimes::Type LogTime, const double Time, int32* OutCategoryIndex)
{
	FString Line;
	if (LogTime == ELogTimes::UTC || LogTime == ELogTimes::Local)
	{
		const auto Now = std::chrono::system_clock::now();
		const std::time_t Seconds = std::chrono::system_clock::to_time_t(Now);
		// The part of the current second in milliseconds, 0 to 999.
		const int32 Millis = int32(std::chrono::duration_cast<std::chrono::milliseconds>(Now.time_since_epoch()).count() % 1000);
		std::tm Parts;
		if (LogTime == ELogTimes::UTC)
		{
			// The _r variants fill the caller's buffer, so threads logging at once do not share
			// one.
			gmtime_r(&Seconds, &Parts);
		}
		else
		{
			localtime_r(&Seconds, &Parts);
		}
		// "[2024.01.31-12.34.56:789][  0]"
		Line += FString::Printf(TEXT("[%04d.%02d.%02d-%02d.%02d.%02d:%03d][  0]"), Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday, Parts.tm_hour, Parts.tm_min, Parts.tm_sec, Millis);
	}
	else if (LogTime == ELogTimes::SinceGStartTime && Time >= 0.0)
	{
		Line += FString::Printf(TEXT("[%07.2f]"), Time);
	}
	// Must run before the category is added: the length so far is where the category will start, 9
	// in the example with "[0012.50]".
	if (OutCategoryIndex)
	{
		*OutCategoryIndex = Category.IsNone() ? INDEX_NONE : Line.Len();
	}
	if (!Category.IsNone())
	{
		Line += Category.ToString();
		Line += TEXT(": ");
	}
	const ELogVerbosity::Type Level = ELogVerbosity::Type(Verbosity & ELogVerbosity::VerbosityMask);
	// Log is the ordinary level and gets no name in the line.
	if (Level != ELogVerbosity::Log)
	{
		Line += ToString(Level);
		Line += TEXT(": ");
	}
	if (Message)
	{
		Line += Message;
	}
	return Line;
}
