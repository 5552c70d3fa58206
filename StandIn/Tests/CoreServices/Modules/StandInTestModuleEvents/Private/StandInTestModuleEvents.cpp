/*
 * Keeps one process-wide event log that test modules append to and tests read and clear.
 */
#include "StandInTestModuleEvents.h"

TArray<FString>& GetStandInTestModuleEvents()
{
	static TArray<FString> Events;
	return Events;
}

void RecordStandInTestModuleEvent(const TCHAR* ModuleName, const TCHAR* Event)
{
	GetStandInTestModuleEvents().Add(FString(ModuleName) + TEXT(".") + Event);
}
