// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class FBoolProperty;
class FEnumProperty;
class FExtender;
class FUICommandList;
class UObject;

class FzelToolsUeModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** The Window-menu entry's action. */
	void PluginButtonClicked();

private:
	void RegisterMenus();
	void RegisterLayersPanelExtender();
	void UnregisterLayersPanelExtender();

	/** The Layers panel asks for this on every right-click. */
	TSharedRef<FExtender> ExtendLayersPanelMenu(const TSharedRef<FUICommandList> CommandList);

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

	TSharedPtr<FUICommandList> PluginCommands;
	FPythonRemoteExecutionOverride RemoteExecutionOverride;
	FPythonEditorPreferencesOverride EditorPreferencesOverride;
};
