// The contents of a .uplugin file.
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

class FJsonObject;

// Three states let a descriptor leave the choice open, which is different from saying no.
enum class EPluginEnabledByDefault : uint8
{
	Unspecified,
	Enabled,
	Disabled,
};

namespace EPluginDescriptorVersion
{
	enum Type
	{
		Invalid = 0,
		Initial = 1,
		NameHash = 2,
		ProjectPluginUnification = 3,
		// Takes the value after the last version, here 4, which makes Latest 3. Add a new version
		// directly above this line and Latest follows by itself.
		LatestPlusOne,
		Latest = LatestPlusOne - 1
	};
}

// A new descriptor starts at the latest file version with every flag off and no default for
// enabling. Modules lists the plug-in's own modules, while Plugins refers to other plug-ins.
struct PROJECTS_API FPluginDescriptor
{
	int32 FileVersion = EPluginDescriptorVersion::Latest;
	int32 Version = 0;
	FString VersionName;
	FString FriendlyName;
	FString Description;
	FString Category;
	FString CreatedBy;
	FString CreatedByURL;
	FString DocsURL;
	FString MarketplaceURL;
	FString SupportURL;
	FString EngineVersion;
	FString EditorCustomVirtualPath;
	TArray<FString> SupportedTargetPlatforms;
	TArray<FModuleDescriptor> Modules;
	TArray<FPluginReferenceDescriptor> Plugins;
	EPluginEnabledByDefault EnabledByDefault = EPluginEnabledByDefault::Unspecified;
	bool bCanContainContent = false;
	bool bCanContainVerse = false;
	bool bIsBetaVersion = false;
	bool bIsExperimentalVersion = false;
	bool bInstalled = false;
	bool bRequiresBuildPlatform = false;
	bool bIsHidden = false;
	bool bExplicitlyLoaded = false;
	bool bIsPluginExtension = false;

	/** The whole descriptor as read, unknown fields included. */
	TSharedPtr<FJsonObject> CachedJson;

	FPluginDescriptor();

	/** Reads a descriptor file (UTF-8 with or without BOM, or UTF-16 with BOM). */
	bool Load(const FString& FileName, FText* OutFailReason = nullptr);
	bool Load(const FString& FileName, FText& OutFailReason);

	// Takes the JSON as text, while the overload below takes an object that is already parsed.
	bool Read(const FString& Text, FText* OutFailReason = nullptr);
	bool Read(const FJsonObject& Object, FText* OutFailReason = nullptr);

	bool Save(const FString& FileName, FText* OutFailReason = nullptr) const;
	void Write(FString& Text) const;
	void Write(TJsonWriter<>& Writer) const;
};
