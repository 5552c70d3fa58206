/*
 * Holds the current project and answers questions about it. LoadProjectFile() has to succeed
 * before the module and plug-in queries have anything to work on; until then they return true and
 * false respectively.
 */
#include "ProjectManager.h"

#include "HAL/PlatformProcess.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "PluginManager.h"
#include "ProjectsGlobals.h"

using namespace UE::Projects::Private;

// Created on the first call and not deleted, so the reference stays valid until the process ends.
IProjectManager& IProjectManager::Get()
{
	static FProjectManager* Singleton = new FProjectManager();
	return *Singleton;
}

bool FProjectManager::LoadProjectFile(const FString& ProjectFile)
{
	// Loading into a separate descriptor leaves the current project untouched when the file can't
	// be read.
	TSharedPtr<FProjectDescriptor> Descriptor = MakeShared<FProjectDescriptor>();
	FText FailReason;
	if (!Descriptor->Load(ProjectFile, FailReason))
	{
		UE_LOG(LogProjectManager, Error, TEXT("%s"), *FailReason.ToString());
		return false;
	}
	CurrentProject = Descriptor;
	CurrentProjectFile = FPaths::ConvertRelativePathToFull(ProjectFile);
	// Comes after the new project is in place, so that plug-ins are configured from it and not
	// from the previous one.
	FPluginManager::GetInternal().InvalidateConfiguration();
	return true;
}

bool FProjectManager::LoadModulesForProject(const ELoadingPhase::Type LoadingPhase)
{
	if (!CurrentProject.IsValid())
	{
		return true;
	}
	if (CurrentProject->Modules.Num() > 0)
	{
		const FString BinariesDir = FPaths::GetPath(CurrentProjectFile) / TEXT("Binaries") / FPlatformProcess::GetBinariesSubdirectory();
		// The project's binaries folder must be known before its modules are looked up below.
		FModuleManager::Get().AddBinariesDirectory(*BinariesDir, true);
	}
	TMap<FName, EModuleLoadResult> ModuleLoadErrors;
	FModuleDescriptor::LoadModulesForPhase(LoadingPhase, CurrentProject->Modules, ModuleLoadErrors);
	for (const auto& Error : ModuleLoadErrors)
	{
		UE_LOG(LogProjectManager, Error, TEXT("The game module '%s' could not be loaded."), *Error.Key.ToString());
	}
	return ModuleLoadErrors.Num() == 0;
}

bool FProjectManager::IsPluginReferencedAndEnabled(const FString& PluginName) const
{
	if (!CurrentProject.IsValid())
	{
		return false;
	}
	for (const FPluginReferenceDescriptor& Reference : CurrentProject->Plugins)
	{
		// The first entry with this name decides; later duplicates are not consulted.
		if (Reference.Name.Equals(PluginName, ESearchCase::IgnoreCase))
		{
			return Reference.bEnabled && Reference.IsEnabledForPlatform(PlatformName());
		}
	}
	return false;
}
