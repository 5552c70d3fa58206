/*
 * Registers the GeometryScriptingCore module with the engine's default module implementation.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, GeometryScriptingCore)
