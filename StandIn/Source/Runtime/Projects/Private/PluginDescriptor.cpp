/*
 * Turns the JSON text of a plug-in descriptor into an FPluginDescriptor and back. Loading goes
 * from file to text, from text to a JSON object and from there into the members, and a stage that
 * fails stops the chain with a reason. Saving runs the other way and builds its output from the
 * members alone, so CachedJson plays no part in it. Both directions must agree on the field names
 * and on what an absent field means, so a field added to one side needs its counterpart on the
 * other.
 */
#include "PluginDescriptor.h"

#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "ProjectsGlobals.h"
#include "Serialization/JsonSerializer.h"

using namespace UE::Projects::Private;

FPluginDescriptor::FPluginDescriptor() = default;

bool FPluginDescriptor::Load(const FString& FileName, FText* OutFailReason)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("Failed to open descriptor file '%s'"), *FileName));
		return false;
	}
	return Read(Text, OutFailReason);
}

bool FPluginDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	return Load(FileName, &OutFailReason);
}

bool FPluginDescriptor::Read(const FString& Text, FText* OutFailReason)
{
	TSharedPtr<FJsonObject> Object;
	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
	if (!FJsonSerializer::Deserialize(Reader, Object) || !Object.IsValid())
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("Failed to read file. %s"), *Reader->GetErrorMessage()));
		return false;
	}
	if (!Read(*Object, OutFailReason))
	{
		return false;
	}
	// Kept only after the members were read, so a failed read leaves the earlier JSON in place.
	// The overload that takes an FJsonObject doesn't touch it.
	CachedJson = Object;
	return true;
}

// Fills the members in place, so a false return can leave some of them already changed. AddPlugin
// therefore loads into a local descriptor that it drops on failure.
bool FPluginDescriptor::Read(const FJsonObject& Object, FText* OutFailReason)
{
	// 'PluginFileVersion' is tried only when 'FileVersion' can't be read; with neither, no other
	// field is looked at.
	if (!Object.TryGetNumberField(TEXT("FileVersion"), FileVersion) && !Object.TryGetNumberField(TEXT("PluginFileVersion"), FileVersion))
	{
		SetFailReason(OutFailReason, TEXT("File is missing a 'FileVersion' field."));
		return false;
	}
	// Invalid is outside the accepted range and Latest is inside it, so Latest passes and Latest +
	// 1 is refused before any other field is interpreted.
	if (FileVersion <= EPluginDescriptorVersion::Invalid || FileVersion > EPluginDescriptorVersion::Latest)
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("File appears to be in a newer version (%d) of the file format that we can load (max version: %d)."),
			FileVersion, int32(EPluginDescriptorVersion::Latest)));
		return false;
	}

	// Results are ignored for these fields because they are optional: a missing one leaves its
	// member as it was, which on a fresh descriptor is the default.
	Object.TryGetNumberField(TEXT("Version"), Version);
	Object.TryGetStringField(TEXT("VersionName"), VersionName);
	Object.TryGetStringField(TEXT("FriendlyName"), FriendlyName);
	Object.TryGetStringField(TEXT("Description"), Description);
	if (!Object.TryGetStringField(TEXT("Category"), Category))
	{
		// Category used to be spelled "Categories", as an array.
		TArray<FString> Categories;
		// Only the first entry is used: an array of "A" and "B" gives Category "A", and an empty
		// array leaves Category alone.
		if (Object.TryGetStringArrayField(TEXT("Categories"), Categories) && Categories.Num() > 0)
		{
			Category = Categories[0];
		}
	}
	Object.TryGetStringField(TEXT("CreatedBy"), CreatedBy);
	Object.TryGetStringField(TEXT("CreatedByURL"), CreatedByURL);
	Object.TryGetStringField(TEXT("DocsURL"), DocsURL);
	Object.TryGetStringField(TEXT("MarketplaceURL"), MarketplaceURL);
	Object.TryGetStringField(TEXT("SupportURL"), SupportURL);
	Object.TryGetStringField(TEXT("EngineVersion"), EngineVersion);
	Object.TryGetStringField(TEXT("EditorCustomVirtualPath"), EditorCustomVirtualPath);
	Object.TryGetStringArrayField(TEXT("SupportedTargetPlatforms"), SupportedTargetPlatforms);

	// Emptied first so that entries from an earlier read into the same descriptor can't remain.
	Modules.Empty();
	if (!FModuleDescriptor::ReadArray(Object, TEXT("Modules"), Modules, OutFailReason))
	{
		return false;
	}
	Plugins.Empty();
	if (!FPluginReferenceDescriptor::ReadArray(Object, TEXT("Plugins"), Plugins, OutFailReason))
	{
		return false;
	}

	// This field has three states: true gives Enabled, false gives Disabled and absence gives
	// Unspecified, which FPlugin::IsEnabledByDefault settles by where the plug-in was loaded from.
	bool bEnabledByDefault = false;
	EnabledByDefault = Object.TryGetBoolField(TEXT("EnabledByDefault"), bEnabledByDefault)
		? (bEnabledByDefault ? EPluginEnabledByDefault::Enabled : EPluginEnabledByDefault::Disabled)
		: EPluginEnabledByDefault::Unspecified;

	Object.TryGetBoolField(TEXT("CanContainContent"), bCanContainContent);
	Object.TryGetBoolField(TEXT("CanContainVerse"), bCanContainVerse);
	Object.TryGetBoolField(TEXT("IsBetaVersion"), bIsBetaVersion);
	Object.TryGetBoolField(TEXT("IsExperimentalVersion"), bIsExperimentalVersion);
	Object.TryGetBoolField(TEXT("Installed"), bInstalled);
	Object.TryGetBoolField(TEXT("RequiresBuildPlatform"), bRequiresBuildPlatform);
	Object.TryGetBoolField(TEXT("Hidden"), bIsHidden);
	Object.TryGetBoolField(TEXT("ExplicitlyLoaded"), bExplicitlyLoaded);
	Object.TryGetBoolField(TEXT("IsPluginExtension"), bIsPluginExtension);
	return true;
}

bool FPluginDescriptor::Save(const FString& FileName, FText* OutFailReason) const
{
	FString Text;
	Write(Text);
	// The whole text is built before the file is touched, so a failed write is the only failure
	// that Save reports.
	if (!FFileHelper::SaveStringToFile(Text, *FileName, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("Failed to write plugin descriptor file '%s'. Perhaps the file is Read-Only?"), *FileName));
		return false;
	}
	return true;
}

void FPluginDescriptor::Write(FString& Text) const
{
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Text);
	Write(*Writer);
	// The writer fills Text through the pointer given above, so the text counts as finished only
	// once the object has ended and the writer is closed.
	Writer->Close();
}

// Writes one whole object and leaves the writer open; closing it is up to the caller, as in the
// overload above.
void FPluginDescriptor::Write(TJsonWriter<>& Writer) const
{
	Writer.WriteObjectStart();
	// Stamps the current format version, not the FileVersion that was read, because the fields
	// below follow the current layout.
	Writer.WriteValue(TEXT("FileVersion"), int32(EPluginDescriptorVersion::Latest));
	Writer.WriteValue(TEXT("Version"), Version);
	Writer.WriteValue(TEXT("VersionName"), VersionName);
	Writer.WriteValue(TEXT("FriendlyName"), FriendlyName);
	Writer.WriteValue(TEXT("Description"), Description);
	Writer.WriteValue(TEXT("Category"), Category);
	Writer.WriteValue(TEXT("CreatedBy"), CreatedBy);
	Writer.WriteValue(TEXT("CreatedByURL"), CreatedByURL);
	Writer.WriteValue(TEXT("DocsURL"), DocsURL);
	Writer.WriteValue(TEXT("MarketplaceURL"), MarketplaceURL);
	Writer.WriteValue(TEXT("SupportURL"), SupportURL);
	if (!EngineVersion.IsEmpty())
	{
		Writer.WriteValue(TEXT("EngineVersion"), EngineVersion);
	}
	if (!EditorCustomVirtualPath.IsEmpty())
	{
		Writer.WriteValue(TEXT("EditorCustomVirtualPath"), EditorCustomVirtualPath);
	}
	// Unspecified has no JSON value. Leaving the field out makes the next Read give Unspecified
	// again, whereas writing false would turn it into Disabled.
	if (EnabledByDefault != EPluginEnabledByDefault::Unspecified)
	{
		Writer.WriteValue(TEXT("EnabledByDefault"), EnabledByDefault == EPluginEnabledByDefault::Enabled);
	}
	Writer.WriteValue(TEXT("CanContainContent"), bCanContainContent);
	// Flags guarded like this one appear in the file only when true. Their absence leaves the
	// member at its default on reading, so that default has to be false for the value to survive a
	// round trip.
	if (bCanContainVerse)
	{
		Writer.WriteValue(TEXT("CanContainVerse"), true);
	}
	Writer.WriteValue(TEXT("IsBetaVersion"), bIsBetaVersion);
	Writer.WriteValue(TEXT("IsExperimentalVersion"), bIsExperimentalVersion);
	Writer.WriteValue(TEXT("Installed"), bInstalled);
	if (SupportedTargetPlatforms.Num() > 0)
	{
		Writer.WriteValue(TEXT("SupportedTargetPlatforms"), SupportedTargetPlatforms);
	}
	if (bRequiresBuildPlatform)
	{
		Writer.WriteValue(TEXT("RequiresBuildPlatform"), true);
	}
	if (bIsHidden)
	{
		Writer.WriteValue(TEXT("Hidden"), true);
	}
	if (bExplicitlyLoaded)
	{
		Writer.WriteValue(TEXT("ExplicitlyLoaded"), true);
	}
	if (bIsPluginExtension)
	{
		Writer.WriteValue(TEXT("IsPluginExtension"), true);
	}
	FModuleDescriptor::WriteArray(Writer, TEXT("Modules"), Modules);
	FPluginReferenceDescriptor::WriteArray(Writer, TEXT("Plugins"), Plugins);
	Writer.WriteObjectEnd();
}
