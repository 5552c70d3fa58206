/*
 * Defines the module's log categories and registers it with default module behaviour.
 */
#include "Modules/ModuleManager.h"
#include "ProjectsGlobals.h"

DEFINE_LOG_CATEGORY(LogPluginManager);
DEFINE_LOG_CATEGORY(LogProjectManager);

class FProjectsModule : public IModuleInterface
{
};

IMPLEMENT_MODULE(FProjectsModule, Projects);
