// Engine life-cycle events.
#pragma once

#include "CoreMinimal.h"

class CORE_API FCoreDelegates
{
public:
	/** After the engine finished initialising (modules of every loading phase are loaded). */
	static FSimpleMulticastDelegate OnPostEngineInit;

	/** After the engine loop's Init() completed. */
	static FSimpleMulticastDelegate OnFEngineLoopInitComplete;

	/** When the engine is about to shut down, before modules are unloaded. */
	static FSimpleMulticastDelegate OnEnginePreExit;

	/** When the application is about to exit, after the engine pre-exit. */
	static FSimpleMulticastDelegate OnPreExit;

	/** When the application exits. */
	static FSimpleMulticastDelegate OnExit;
};
