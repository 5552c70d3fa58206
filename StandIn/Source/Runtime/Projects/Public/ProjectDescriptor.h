// The contents of a .uproject file.
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

class FJsonObject;

namespace EProjectDescriptorVersion
{
	enum Type
	{
		Invalid = 0,
		Initial = 1,
		NameHash = 2,
		ProjectPluginUnification = 3,
		LatestPlusOne,
		Latest = LatestPlusOne - 1
	};
}

struct PROJECTS_API FProjectDescriptor
{
	int32 FileVersion = EProjectDescriptorVersion::Latest;
	FString EngineAssociation;
	FString Category;
	FString Description;
	TArray<FModuleDescriptor> Modules;
	TArray<FPluginReferenceDescriptor> Plugins;
	TArray<FString> TargetPlatforms;
	uint32 EpicSampleNameHash = 0;
	bool bIsEnterpriseProject = false;
	bool bDisableEnginePluginsByDefault = false;

	FProjectDescriptor();

	/** Reads a project file (UTF-8 with or without BOM, or UTF-16 with BOM). */
	bool Load(const FString& FileName, FText& OutFailReason);
	bool Read(const FJsonObject& Object, const FString& PathToProject, FText& OutFailReason);

	bool Save(const FString& FileName, FText& OutFailReason);
	void Write(TJsonWriter<>& Writer, const FString& PathToProject) const;

	/** Extra folders searched for plug-ins, as full paths. */
	const TArray<FString>& GetAdditionalPluginDirectories() const { return AdditionalPluginDirectories; }
	bool AddPluginDirectory(const FString& Dir);

	static FString GetExtension() { return TEXT("uproject"); }

private:
	TArray<FString> AdditionalPluginDirectories;
};
