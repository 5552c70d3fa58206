// A reference from a project or plug-in to another plug-in, enabling or disabling it.
#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonWriter.h"

class FJsonObject;

struct PROJECTS_API FPluginReferenceDescriptor
{
	FString Name;
	bool bEnabled;
	bool bOptional = false;
	FString Description;
	FString MarketplaceURL;
	TArray<FString> PlatformAllowList;
	TArray<FString> PlatformDenyList;
	TArray<FString> TargetAllowList;
	TArray<FString> TargetDenyList;

	FPluginReferenceDescriptor(const FString& InName = TEXT(""), bool bInEnabled = false);

	/** Whether the reference applies on a platform ("Linux", "Win64", ...). */
	bool IsEnabledForPlatform(const FString& Platform) const;

	bool Read(const FJsonObject& Object, FText* OutFailReason = nullptr);
	static bool ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FPluginReferenceDescriptor>& OutPlugins, FText* OutFailReason = nullptr);

	void Write(TJsonWriter<>& Writer) const;
	static void WriteArray(TJsonWriter<>& Writer, const TCHAR* ArrayName, const TArray<FPluginReferenceDescriptor>& Plugins);
};
