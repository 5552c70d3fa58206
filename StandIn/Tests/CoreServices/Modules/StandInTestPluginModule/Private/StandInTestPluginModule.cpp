/*
 * Defines a logging module whose built library the plug-in tests copy into a plug-in's own
 * binaries folder. Its events show when the plug-in manager starts it, and that unloading destroys
 * the object.
 */
#include "Modules/ModuleManager.h"
#include "StandInTestModuleEvents.h"

class FStandInTestPluginModuleModule : public IModuleInterface
{
public:
	virtual ~FStandInTestPluginModuleModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestPluginModule"), TEXT("Destroyed")); }
	virtual void StartupModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestPluginModule"), TEXT("StartupModule")); }
	virtual void PreUnloadCallback() override { RecordStandInTestModuleEvent(TEXT("StandInTestPluginModule"), TEXT("PreUnloadCallback")); }
	virtual void ShutdownModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestPluginModule"), TEXT("ShutdownModule")); }
};

IMPLEMENT_MODULE(FStandInTestPluginModuleModule, StandInTestPluginModule)
