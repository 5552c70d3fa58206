// The current project descriptor and loading of the project's modules.
#pragma once

#include "Interfaces/IProjectManager.h"

// Keeps one project at a time, and a successful load replaces both fields together.
class FProjectManager final : public IProjectManager
{
public:
	virtual const FProjectDescriptor* GetCurrentProject() const override { return CurrentProject.Get(); }
	virtual bool LoadProjectFile(const FString& ProjectFile) override;
	virtual bool LoadModulesForProject(const ELoadingPhase::Type LoadingPhase) override;
	virtual const FString& GetProjectFile() const override { return CurrentProjectFile; }
	virtual bool IsPluginReferencedAndEnabled(const FString& PluginName) const override;

private:
	// Null until a project has loaded. Replacing it can free the old descriptor, so don't keep the
	// pointer from GetCurrentProject() across a load.
	TSharedPtr<FProjectDescriptor> CurrentProject;
	FString CurrentProjectFile;
};
