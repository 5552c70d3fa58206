/*
 * Defines a module that only logs its lifecycle calls under its own name. The destructor logs too,
 * so tests can tell shutting down from destroying the object, and IMPLEMENT_MODULE makes it
 * loadable by name.
 */
#include "Modules/ModuleManager.h"
#include "StandInTestModuleEvents.h"

class FStandInTestModuleAModule : public IModuleInterface
{
public:
	virtual ~FStandInTestModuleAModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleA"), TEXT("Destroyed")); }
	virtual void StartupModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleA"), TEXT("StartupModule")); }
	virtual void PreUnloadCallback() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleA"), TEXT("PreUnloadCallback")); }
	virtual void ShutdownModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleA"), TEXT("ShutdownModule")); }
};

IMPLEMENT_MODULE(FStandInTestModuleAModule, StandInTestModuleA)
