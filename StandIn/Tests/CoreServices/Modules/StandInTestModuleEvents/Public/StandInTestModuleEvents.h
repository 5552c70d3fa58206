// What the test modules record about the calls made on them, in call order.
#pragma once

#include "CoreMinimal.h"

/** Entries such as "StandInTestModuleA.StartupModule". */
STANDINTESTMODULEEVENTS_API TArray<FString>& GetStandInTestModuleEvents();

STANDINTESTMODULEEVENTS_API void RecordStandInTestModuleEvent(const TCHAR* ModuleName, const TCHAR* Event);
