// The engine modules the editor loads at start-up.
#pragma once

#include "CoreMinimal.h"

namespace LaunchEngineModules
{
	/** Engine modules in load order; those not built into this engine are skipped. */
	const TArray<FName>& GetStartupModuleNames();
}
