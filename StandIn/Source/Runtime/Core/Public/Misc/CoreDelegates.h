// Engine life-cycle events.
#pragma once

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformMisc.h"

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

	/** Shows a modal message box (category, buttons, message, title) and returns the button chosen; bound by whatever can show one. */
	DECLARE_DELEGATE_RetVal_FourParams(EAppReturnType::Type, FOnModalMessageBox, EAppMsgCategory, EAppMsgType::Type, const FText&, const FText&);
	static FOnModalMessageBox ModalMessageDialog;
};
