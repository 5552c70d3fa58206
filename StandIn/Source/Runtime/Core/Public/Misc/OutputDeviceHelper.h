// Formatting of log lines as the engine writes them: "Category: Verbosity: Text".
#pragma once

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

struct CORE_API FOutputDeviceHelper
{
	// The verbosity is left out for Log; the category is left out for NAME_None.
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message = nullptr, ELogTimes::Type LogTime = ELogTimes::None, const double Time = -1.0, int32* OutCategoryIndex = nullptr);
};
