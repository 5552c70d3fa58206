// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class FBoolProperty;
class FEnumProperty;
class UObject;

class FzelToolsUeModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

private:
	/** true: force the Python plug-in's remote execution on in memory; false: put the old value back. */
	void ApplyPythonRemoteExecution(bool bApply);

	/** true: override the Python editor preferences in memory; false: put the old values back. */
	void ApplyPythonEditorPreferences(bool bApply);

	struct FPythonRemoteExecutionOverride
	{
		bool bOldValue = false;
		bool bApplied = false;
		UObject* Container = nullptr;
		FBoolProperty* Property = nullptr;
	};

	struct FPythonEditorPreferencesOverride
	{
		int64 OldEnablePythonOverride = 0;
		int64 OldTypeHintingMode = 0;
		bool bOldEnableContentBrowserIntegration = false;
		bool bApplied = false;
		UObject* Container = nullptr;
		FEnumProperty* EnablePythonOverrideProperty = nullptr;
		FEnumProperty* TypeHintingModeProperty = nullptr;
		FBoolProperty* EnableContentBrowserIntegrationProperty = nullptr;
	};

	FPythonRemoteExecutionOverride RemoteExecutionOverride;
	FPythonEditorPreferencesOverride EditorPreferencesOverride;
};
