// Engine-wide flags and the engine exit request.
#pragma once

#include "CoreTypes.h"

class FString;

/** True once the editor has started; the editor host sets it during start-up. */
extern CORE_API bool GIsEditor;

/** The transaction objects are recorded in while one is open; null otherwise. */
extern CORE_API class ITransaction* GUndo;

/** True while a script runs without anyone to answer prompts. */
extern CORE_API bool GIsRunningUnattendedScript;

/** True while automation tests run. */
extern CORE_API bool GIsAutomationTesting;

/** Frame count, advanced by the engine loop once per frame. */
extern CORE_API uint64 GFrameCounter;

/** The engine exit flag; read it through IsEngineExitRequested(), set it through RequestEngineExit(). */
UE_DEPRECATED(4.24, "Please use IsEngineExitRequested()/RequestEngineExit(const FString& ReasonString)")
extern CORE_API bool GIsRequestingExit;

/** Whether the engine loop was asked to end. */
FORCEINLINE bool IsEngineExitRequested()
{
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	return GIsRequestingExit;
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
}

/** Asks the engine loop to end after the current frame; the reason goes to the log. */
CORE_API void RequestEngineExit(const TCHAR* ReasonString);
CORE_API void RequestEngineExit(const FString& ReasonString);
