/*
 * Ties the menu registry's lifetime to the module: Get at startup makes it, Shutdown empties it.
 */
#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"

class FToolMenusModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		UToolMenus::Get();
	}

	virtual void ShutdownModule() override
	{
		UToolMenus::Shutdown();
	}
};

IMPLEMENT_MODULE(FToolMenusModule, ToolMenus);
