/*
 * Registers FAssetToolsModule under the name that GetModule loads.
 */
#include "CoreMinimal.h"
#include "AssetToolsModule.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FAssetToolsModule, AssetTools)
