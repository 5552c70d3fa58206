/*
 * Defines a second logging module, so that tests can check the order of calls across two
 * libraries. Its events differ from those of the first only in the module name in front of the
 * dot.
 */
#include "Modules/ModuleManager.h"
#include "StandInTestModuleEvents.h"

class FStandInTestModuleBModule : public IModuleInterface
{
public:
	virtual ~FStandInTestModuleBModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleB"), TEXT("Destroyed")); }
	virtual void StartupModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleB"), TEXT("StartupModule")); }
	virtual void PreUnloadCallback() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleB"), TEXT("PreUnloadCallback")); }
	virtual void ShutdownModule() override { RecordStandInTestModuleEvent(TEXT("StandInTestModuleB"), TEXT("ShutdownModule")); }
};

IMPLEMENT_MODULE(FStandInTestModuleBModule, StandInTestModuleB)
