// What the engine was asked to do that the stand-in only records: console commands and quit requests.
#pragma once

#include "CoreMinimal.h"

/** The console commands and quit requests of this session, oldest first. */
struct ENGINE_API FEngineCommandRecords
{
	/** Every console command given to the engine, as typed. */
	static TArray<FString>& GetConsoleCommands();

	/** How many times a script asked the editor to quit. */
	static int32& GetQuitEditorRequestCount();

	static void Reset();
};
