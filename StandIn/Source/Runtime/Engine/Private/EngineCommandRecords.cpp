/*
 * Keeps console commands and the quit request count in function statics, shared by all callers
 * until Reset.
 */
#include "EngineCommandRecords.h"

TArray<FString>& FEngineCommandRecords::GetConsoleCommands()
{
	static TArray<FString> Commands;
	return Commands;
}

int32& FEngineCommandRecords::GetQuitEditorRequestCount()
{
	static int32 Count = 0;
	return Count;
}

void FEngineCommandRecords::Reset()
{
	GetConsoleCommands().Reset();
	GetQuitEditorRequestCount() = 0;
}
