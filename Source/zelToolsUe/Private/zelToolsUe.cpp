// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUe.h"

#include "CoreGlobals.h"
#include "Modules/ModuleManager.h"

void FzelToolsUeModule::StartupModule()
{
	ApplyPythonRemoteExecution(true);
	ApplyPythonEditorPreferences(true);
}

void FzelToolsUeModule::ShutdownModule()
{
	// While the editor quits, the overridden values stay in memory so nothing is written back.
	if (!IsEngineExitRequested())
	{
		ApplyPythonRemoteExecution(false);
		ApplyPythonEditorPreferences(false);
	}
}

IMPLEMENT_MODULE(FzelToolsUeModule, zelToolsUe)
