// Copyright 青石鹤. All Rights Reserved.

// In-memory overrides of the Python plug-in's settings. The settings classes are found by object
// path so the module does not link against the Python plug-in; nothing is written to ini files.

#include "zelToolsUe.h"

#include "CoreGlobals.h"
#include "UObject/Class.h"
#include "UObject/EnumProperty.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Object paths name a class without its C++ "U" prefix.
	const TCHAR* const PythonSettingsClassPath = TEXT("/Script/PythonScriptPlugin.PythonScriptPluginSettings");
	const TCHAR* const PythonUserSettingsClassPath = TEXT("/Script/PythonScriptPlugin.PythonScriptPluginUserSettings");

	// Finds only classes already in memory and loads nothing, so it gives null when the Python
	// plug-in is not loaded; both callers then log a warning and skip their override.
	UClass* FindSettingsClass(const TCHAR* ClassPath)
	{
		return FindObject<UClass>(nullptr, ClassPath, /*ExactClass*/ false);
	}

	/** Finds a property of the given kind without adding its name to the name table. */
	template <typename PropertyType>
	PropertyType* FindTypedProperty(const UClass* Class, const TCHAR* PropertyName)
	{
		// FNAME_Find yields None for a name never registered. An existing property has registered
		// its name, so None already proves there is no such property.
		const FName Name(PropertyName, FNAME_Find);
		if (Name.IsNone())
		{
			return nullptr;
		}
		return FindFProperty<PropertyType>(Class, Name);
	}

	bool IsBeingDestroyed(const UObject* Object)
	{
		return Object->HasAnyFlags(RF_BeginDestroyed | RF_FinishDestroyed);
	}

	// Sets the enum from an enumerator's name, so the code does not depend on its numeric value.
	// OutOldValue is written before the import is tried, so it is right for a later restore even
	// if the import fails; with a null property or container it is left untouched.
	bool SetEnumPropertyByName(FEnumProperty* Property, UObject* Container, const TCHAR* EnumeratorName, int64& OutOldValue)
	{
		if (!Property || !Property->GetUnderlyingProperty() || !Container)
		{
			return false;
		}

		void* ValuePtr = Property->ContainerPtrToValuePtr<void>(Container);
		OutOldValue = Property->GetUnderlyingProperty()->GetSignedIntPropertyValue(ValuePtr);

		if (!EnumeratorName || !*EnumeratorName)
		{
			return false;
		}
		// The import returns null when the text names no enumerator of this enum.
		return Property->ImportText_Direct(EnumeratorName, ValuePtr, Container, PPF_None, GWarn) != nullptr;
	}

	// On failure OutValue keeps what the caller put there, which the logging code below relies on.
	bool GetEnumPropertyValue(const FEnumProperty* Property, const UObject* Container, int64& OutValue)
	{
		if (!Property || !Property->GetUnderlyingProperty() || !Container)
		{
			return false;
		}
		OutValue = Property->GetUnderlyingProperty()->GetSignedIntPropertyValue(Property->ContainerPtrToValuePtr<void>(Container));
		return true;
	}

	// Writes back the number saved by SetEnumPropertyByName, with no name lookup, so any earlier
	// value can be restored.
	void SetEnumPropertyValue(const FEnumProperty* Property, UObject* Container, int64 Value)
	{
		if (FNumericProperty* Underlying = Property->GetUnderlyingProperty())
		{
			Underlying->SetIntPropertyValue(Property->ContainerPtrToValuePtr<void>(Container), Value);
		}
	}
}

// Saves and forces one flag, or puts it back, with bApplied making both directions safe to repeat.
void FzelToolsUeModule::ApplyPythonRemoteExecution(bool bApply)
{
	FPythonRemoteExecutionOverride& Override = RemoteExecutionOverride;

	if (!bApply)
	{
		if (!Override.bApplied)
		{
			return;
		}
		// The container is a raw pointer to an object this module does not own, so the restore is
		// skipped when that object is being torn down or the engine is exiting.
		if (!IsEngineExitRequested() && Override.Property && Override.Container && !IsBeingDestroyed(Override.Container))
		{
			Override.Property->SetPropertyValue_InContainer(Override.Container, Override.bOldValue);
		}
		Override.bApplied = false;
		return;
	}

	// A second apply must not run: with an old value of false it would read back the forced true,
	// save that as the old value, and the restore could no longer return to false.
	if (Override.bApplied)
	{
		return;
	}

	UClass* SettingsClass = FindSettingsClass(PythonSettingsClassPath);
	if (!SettingsClass)
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: 未找到 PythonScriptPlugin 设置类，跳过远程执行设置"));
		return;
	}

	FBoolProperty* Property = FindTypedProperty<FBoolProperty>(SettingsClass, TEXT("bRemoteExecution"));
	if (!Property)
	{
		return;
	}

	// Settings classes keep their current values on the class default object, so changing that
	// object changes the setting for code that reads it from there.
	UObject* DefaultObject = SettingsClass->GetDefaultObject(true);
	if (!DefaultObject)
	{
		return;
	}

	Override.Property = Property;
	Override.Container = DefaultObject;
	// The old value has to be read before the next line overwrites it.
	Override.bOldValue = Property->GetPropertyValue_InContainer(DefaultObject);
	Property->SetPropertyValue_InContainer(DefaultObject, true);
	Override.bApplied = true;

	const bool bNewValue = Property->GetPropertyValue_InContainer(DefaultObject);
	UE_LOG(LogTemp, Display, TEXT("zelToolsUe: Python bRemoteExecution %d -> %d (临时生效，未修改 ini)"),
		Override.bOldValue ? 1 : 0, bNewValue ? 1 : 0);
}

// Works like ApplyPythonRemoteExecution but for three properties. Each is looked up separately and
// may be null, in which case both apply and restore pass over it and still handle the others.
void FzelToolsUeModule::ApplyPythonEditorPreferences(bool bApply)
{
	FPythonEditorPreferencesOverride& Override = EditorPreferencesOverride;

	if (!bApply)
	{
		if (!Override.bApplied)
		{
			return;
		}
		// All three old values share one container, so a single check covers them.
		if (!IsEngineExitRequested() && Override.Container && !IsBeingDestroyed(Override.Container))
		{
			if (Override.EnablePythonOverrideProperty)
			{
				SetEnumPropertyValue(Override.EnablePythonOverrideProperty, Override.Container, Override.OldEnablePythonOverride);
			}
			if (Override.TypeHintingModeProperty)
			{
				SetEnumPropertyValue(Override.TypeHintingModeProperty, Override.Container, Override.OldTypeHintingMode);
			}
			if (Override.EnableContentBrowserIntegrationProperty)
			{
				Override.EnableContentBrowserIntegrationProperty->SetPropertyValue_InContainer(Override.Container, Override.bOldEnableContentBrowserIntegration);
			}
		}
		// Cleared even when the restore was skipped, so a later apply starts afresh and saves new
		// old values.
		Override.bApplied = false;
		return;
	}

	if (Override.bApplied)
	{
		return;
	}

	UClass* UserSettingsClass = FindSettingsClass(PythonUserSettingsClassPath);
	UObject* DefaultObject = UserSettingsClass ? UserSettingsClass->GetDefaultObject(true) : nullptr;
	if (!DefaultObject)
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: 未找到 UPythonScriptPluginUserSettings，跳过 Python 编辑器偏好设置调整"));
		return;
	}

	Override.Container = DefaultObject;
	Override.EnablePythonOverrideProperty = FindTypedProperty<FEnumProperty>(UserSettingsClass, TEXT("EnablePythonOverride"));
	Override.TypeHintingModeProperty = FindTypedProperty<FEnumProperty>(UserSettingsClass, TEXT("TypeHintingMode"));
	Override.EnableContentBrowserIntegrationProperty = FindTypedProperty<FBoolProperty>(UserSettingsClass, TEXT("bEnableContentBrowserIntegration"));
	// Set before any value is written, so that a partly failed apply is still undone by the
	// restore.
	Override.bApplied = true;

	// A missing property counts as set, and the short circuit keeps the null from being passed on.
	// The warning below is therefore about properties that exist but did not take the value.
	const bool bOverrideSet = !Override.EnablePythonOverrideProperty
		|| SetEnumPropertyByName(Override.EnablePythonOverrideProperty, DefaultObject, TEXT("Enable"), Override.OldEnablePythonOverride);
	const bool bHintingSet = !Override.TypeHintingModeProperty
		|| SetEnumPropertyByName(Override.TypeHintingModeProperty, DefaultObject, TEXT("AutoCompletion"), Override.OldTypeHintingMode);

	if (Override.EnableContentBrowserIntegrationProperty)
	{
		Override.bOldEnableContentBrowserIntegration = Override.EnableContentBrowserIntegrationProperty->GetPropertyValue_InContainer(DefaultObject);
		Override.EnableContentBrowserIntegrationProperty->SetPropertyValue_InContainer(DefaultObject, true);
	}

	if (!bOverrideSet || !bHintingSet)
	{
		UE_LOG(LogTemp, Warning, TEXT("zelToolsUe: Python 偏好设置部分未应用成功 (EnablePythonOverride=%d, TypeHintingMode=%d, ContentBrowserIntegration=%d)"),
			bOverrideSet ? 1 : 0, bHintingSet ? 1 : 0, 1);
	}

	// Starting from the old value makes a property that cannot be read show as unchanged in the
	// log, for example 0 -> 0, while the others show what was really stored.
	int64 NewEnablePythonOverride = Override.OldEnablePythonOverride;
	GetEnumPropertyValue(Override.EnablePythonOverrideProperty, DefaultObject, NewEnablePythonOverride);
	int64 NewTypeHintingMode = Override.OldTypeHintingMode;
	GetEnumPropertyValue(Override.TypeHintingModeProperty, DefaultObject, NewTypeHintingMode);
	const bool bNewEnableContentBrowserIntegration = Override.EnableContentBrowserIntegrationProperty
		&& Override.EnableContentBrowserIntegrationProperty->GetPropertyValue_InContainer(DefaultObject);

	UE_LOG(LogTemp, Display, TEXT("zelToolsUe: Python EnablePythonOverride %lld -> %lld, TypeHintingMode %lld -> %lld, bEnableContentBrowserIntegration %d -> %d (临时生效，未修改 ini)"),
		Override.OldEnablePythonOverride, NewEnablePythonOverride,
		Override.OldTypeHintingMode, NewTypeHintingMode,
		Override.bOldEnableContentBrowserIntegration ? 1 : 0, bNewEnableContentBrowserIntegration ? 1 : 0);
}
