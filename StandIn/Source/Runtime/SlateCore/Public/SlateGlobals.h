// Slate's log categories.
#pragma once

#include "CoreMinimal.h"

// Declares two log categories, showing Log by default and compiling in every verbosity.
SLATECORE_API DECLARE_LOG_CATEGORY_EXTERN(LogSlate, Log, All);
SLATECORE_API DECLARE_LOG_CATEGORY_EXTERN(LogSlateStyles, Log, All);
