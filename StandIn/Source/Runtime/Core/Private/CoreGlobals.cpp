/*
 * Defines process-wide state and the exit request, which logs its reason and sets a flag but does
 * not itself end the process.
 */
#include "CoreGlobals.h"

#include "CoreMinimal.h"

DEFINE_LOG_CATEGORY_STATIC(LogExit, Log, All);

bool GIsEditor = false;
ITransaction* GUndo = nullptr;
bool GIsRunningUnattendedScript = false;
bool GIsAutomationTesting = false;
uint64 GFrameCounter = 0;

PRAGMA_DISABLE_DEPRECATION_WARNINGS
bool GIsRequestingExit = false;
PRAGMA_ENABLE_DEPRECATION_WARNINGS

void RequestEngineExit(const TCHAR* ReasonString)
{
	// A null reason is logged as empty text.
	UE_LOG(LogExit, Log, TEXT("Engine exit requested (reason: %s)"), ReasonString ? ReasonString : TEXT(""));
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	GIsRequestingExit = true;
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
}

void RequestEngineExit(const FString& ReasonString)
{
	RequestEngineExit(*ReasonString);
}
