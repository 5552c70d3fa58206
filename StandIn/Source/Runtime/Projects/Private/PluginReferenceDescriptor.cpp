/*
 * Reads and writes the entries with which a project or plug-in names other plug-ins. ReadArray()
 * walks a JSON array and has Read() fill one descriptor for each element; WriteArray() and Write()
 * produce the same layout, leaving out optional fields that are empty or false.
 * IsEnabledForPlatform() evaluates just the platform lists, so callers have to check bEnabled
 * themselves.
 */
#include "PluginReferenceDescriptor.h"

#include "Dom/JsonObject.h"
#include "ProjectsGlobals.h"

using namespace UE::Projects::Private;

FPluginReferenceDescriptor::FPluginReferenceDescriptor(const FString& InName, bool bInEnabled)
	: Name(InName)
	, bEnabled(bInEnabled)
{
}

// An empty allow list admits every platform, and the deny list wins over the allow list. With
// Win64 and Linux allowed and "linux" denied, "Linux" passes the first test but the second returns
// false, as case is ignored.
bool FPluginReferenceDescriptor::IsEnabledForPlatform(const FString& Platform) const
{
	if (PlatformAllowList.Num() > 0 && !ContainsIgnoreCase(PlatformAllowList, Platform))
	{
		return false;
	}
	return !ContainsIgnoreCase(PlatformDenyList, Platform);
}

// Name and Enabled are mandatory, and their absence ends the read; the other fields may be missing
// without an error. Name is assigned before Enabled is checked, so a failed read can leave the
// object partly filled.
bool FPluginReferenceDescriptor::Read(const FJsonObject& Object, FText* OutFailReason)
{
	if (!Object.TryGetStringField(TEXT("Name"), Name) || Name.IsEmpty())
	{
		SetFailReason(OutFailReason, TEXT("Plugin references must have a 'Name' field"));
		return false;
	}
	if (!Object.TryGetBoolField(TEXT("Enabled"), bEnabled))
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("Plugin reference '%s' must have an 'Enabled' field"), *Name));
		return false;
	}
	Object.TryGetBoolField(TEXT("Optional"), bOptional);
	Object.TryGetStringField(TEXT("Description"), Description);
	Object.TryGetStringField(TEXT("MarketplaceURL"), MarketplaceURL);
	if (!Object.TryGetStringArrayField(TEXT("PlatformAllowList"), PlatformAllowList))
	{
		// The second spelling is tried only when the first can't be read. Write() emits just the
		// first, so saving renames the key.
		Object.TryGetStringArrayField(TEXT("WhitelistPlatforms"), PlatformAllowList);
	}
	if (!Object.TryGetStringArrayField(TEXT("PlatformDenyList"), PlatformDenyList))
	{
		Object.TryGetStringArrayField(TEXT("BlacklistPlatforms"), PlatformDenyList);
	}
	Object.TryGetStringArrayField(TEXT("TargetAllowList"), TargetAllowList);
	Object.TryGetStringArrayField(TEXT("TargetDenyList"), TargetDenyList);
	return true;
}

// A missing array counts as success and adds nothing. Entries are appended to OutPlugins, and
// those read before a bad one stay there: if the second of three lacks Enabled, the result is
// false with one entry added.
bool FPluginReferenceDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* ArrayName, TArray<FPluginReferenceDescriptor>& OutPlugins, FText* OutFailReason)
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!Object.TryGetArrayField(ArrayName, Array))
	{
		return true;
	}
	for (const TSharedPtr<FJsonValue>& Element : *Array)
	{
		const TSharedPtr<FJsonObject>* ElementObject = nullptr;
		if (!Element.IsValid() || !Element->TryGetObject(ElementObject) || !ElementObject->IsValid())
		{
			SetFailReason(OutFailReason, FString::Printf(TEXT("'%s' array has an entry that is not an object"), ArrayName));
			return false;
		}
		// A new object for each element keeps optional values of one entry from carrying over into
		// the next.
		FPluginReferenceDescriptor Reference;
		if (!Reference.Read(**ElementObject, OutFailReason))
		{
			return false;
		}
		OutPlugins.Add(Reference);
	}
	return true;
}

void FPluginReferenceDescriptor::Write(TJsonWriter<>& Writer) const
{
	Writer.WriteObjectStart();
	Writer.WriteValue(TEXT("Name"), Name);
	Writer.WriteValue(TEXT("Enabled"), bEnabled);
	if (bOptional)
	{
		Writer.WriteValue(TEXT("Optional"), true);
	}
	if (!Description.IsEmpty())
	{
		Writer.WriteValue(TEXT("Description"), Description);
	}
	if (!MarketplaceURL.IsEmpty())
	{
		Writer.WriteValue(TEXT("MarketplaceURL"), MarketplaceURL);
	}
	if (PlatformAllowList.Num() > 0)
	{
		Writer.WriteValue(TEXT("PlatformAllowList"), PlatformAllowList);
	}
	if (PlatformDenyList.Num() > 0)
	{
		Writer.WriteValue(TEXT("PlatformDenyList"), PlatformDenyList);
	}
	if (TargetAllowList.Num() > 0)
	{
		Writer.WriteValue(TEXT("TargetAllowList"), TargetAllowList);
	}
	if (TargetDenyList.Num() > 0)
	{
		Writer.WriteValue(TEXT("TargetDenyList"), TargetDenyList);
	}
	Writer.WriteObjectEnd();
}

// Writes no key at all for an empty list, which ReadArray() accepts as an empty list. The writer
// must be inside an open object, because the array is written under a name.
void FPluginReferenceDescriptor::WriteArray(TJsonWriter<>& Writer, const TCHAR* ArrayName, const TArray<FPluginReferenceDescriptor>& Plugins)
{
	if (Plugins.Num() == 0)
	{
		return;
	}
	Writer.WriteArrayStart(ArrayName);
	for (const FPluginReferenceDescriptor& Reference : Plugins)
	{
		Reference.Write(Writer);
	}
	Writer.WriteArrayEnd();
}
