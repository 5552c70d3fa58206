// Definitions every module library carries once.
#pragma once

#include "CoreTypes.h"

/** Marks a library as an engine module; tools look for this export. */
#define PER_MODULE_BOILERPLATE \
	extern "C" DLLEXPORT void ThisIsAnUnrealEngineModule() {}

#define PER_MODULE_BOILERPLATE_ANYLINK(ModuleImplClass, ModuleName)
