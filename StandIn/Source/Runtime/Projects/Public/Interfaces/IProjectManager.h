// The current project: its descriptor and its own modules.
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "ProjectDescriptor.h"

class IProjectManager
{
public:
	virtual ~IProjectManager() {}

	static PROJECTS_API IProjectManager& Get();

	/** The loaded project's descriptor; null before LoadProjectFile() succeeds. */
	virtual const FProjectDescriptor* GetCurrentProject() const = 0;

	/** Reads a .uproject file and makes it the current project; plug-ins are configured again from it. */
	virtual bool LoadProjectFile(const FString& ProjectFile) = 0;

	/** Loads the project's own modules of a phase; false when one failed. */
	virtual bool LoadModulesForProject(const ELoadingPhase::Type LoadingPhase) = 0;

	/** The file the current project was read from. */
	virtual const FString& GetProjectFile() const = 0;

	/** Whether the project names a plug-in with Enabled set (IsPluginEnabledByProject). */
	virtual bool IsPluginReferencedAndEnabled(const FString& PluginName) const = 0;
};
