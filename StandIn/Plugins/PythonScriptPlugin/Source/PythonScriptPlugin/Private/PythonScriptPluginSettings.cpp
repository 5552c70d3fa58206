/*
 * Places the project-wide and the per-user Python settings together under Plugins, Python.
 */
#include "PythonScriptPluginSettings.h"

UPythonScriptPluginSettings::UPythonScriptPluginSettings()
{
	CategoryName = TEXT("Plugins");
	SectionName = TEXT("Python");
}

UPythonScriptPluginUserSettings::UPythonScriptPluginUserSettings()
{
	CategoryName = TEXT("Plugins");
	SectionName = TEXT("Python");
}
