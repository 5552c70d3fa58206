// The interface every module's implementation class derives from.
#pragma once

#include "CoreTypes.h"

class IModuleInterface
{
public:
	virtual ~IModuleInterface() {}

	/** Called right after the module's object is created. */
	virtual void StartupModule() {}

	/** Called before the module is unloaded, ahead of ShutdownModule(), when other modules still exist. */
	virtual void PreUnloadCallback() {}

	/** Called after the module was reloaded. */
	virtual void PostLoadCallback() {}

	/** Called before the module's object is destroyed. */
	virtual void ShutdownModule() {}

	/** Whether the module may be unloaded and reloaded while the application runs. */
	virtual bool SupportsDynamicReloading() { return true; }

	/** Whether the module is shut down by the module manager when the application exits. */
	virtual bool SupportsAutomaticShutdown() { return true; }

	/** Whether this is a game module. */
	virtual bool IsGameModule() const { return false; }
};
