/*
 * Takes the tool tabs down with the module, whose code their spawners call.
 */
#include "EditorUtilitySubsystem.h"
#include "Modules/ModuleManager.h"

class FBlutilityModule : public IModuleInterface
{
public:
	virtual void ShutdownModule() override
	{
		UEditorUtilitySubsystem::ResetRegisteredTabs();
	}
};

IMPLEMENT_MODULE(FBlutilityModule, Blutility)
