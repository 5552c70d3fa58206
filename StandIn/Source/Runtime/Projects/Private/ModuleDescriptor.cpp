/*
 * Converts module entries of project and plug-in descriptors between JSON and FModuleDescriptor,
 * and loads the modules they name. ReadArray builds each descriptor through Read, which turns type
 * and phase texts into enum values by way of the name tables; Write uses the same tables in the
 * other direction. LoadModulesForPhase then picks the descriptors of one phase, filters them by
 * platform, target and host type, and hands the rest to the module manager.
 */
#include "ModuleDescriptor.h"

#include "Dom/JsonObject.h"
#include "ProjectsGlobals.h"

using namespace UE::Projects::Private;

namespace
{
	// Indexed by the enum value, so the names must stand in the order of the enumerators. The
	// assertion below checks only their number, not their order.
	const TCHAR* const HostTypeNames[] = {
		TEXT("Runtime"), TEXT("RuntimeNoCommandlet"), TEXT("RuntimeAndProgram"), TEXT("CookedOnly"), TEXT("UncookedOnly"),
		TEXT("Developer"), TEXT("DeveloperTool"), TEXT("Editor"), TEXT("EditorNoCommandlet"), TEXT("EditorAndProgram"),
		TEXT("Program"), TEXT("ServerOnly"), TEXT("ClientOnly"), TEXT("ClientOnlyNoCommandlet"),
	};
	static_assert(UE_ARRAY_COUNT(HostTypeNames) == EHostType::Max, "Every host type needs a name");

	// Also indexed by enum value: a new phase needs its name at the matching position.
	const TCHAR* const LoadingPhaseNames[] = {
		TEXT("EarliestPossible"), TEXT("PostConfigInit"), TEXT("PostSplashScreen"), TEXT("PreEarlyLoadingScreen"),
		TEXT("PreLoadingScreen"), TEXT("PreDefault"), TEXT("Default"), TEXT("PostDefault"), TEXT("PostEngineInit"), TEXT("None"),
	};
	static_assert(UE_ARRAY_COUNT(LoadingPhaseNames) == ELoadingPhase::Max, "Every loading phase needs a name");

	// The legacy name is tried only when the current one yields no list, so the current name wins
	// if both are present. A null LegacyName means there is no second name to try.
	void ReadStringArray(const FJsonObject& Object, const TCHAR* Name, const TCHAR* LegacyName, TArray<FString>& OutList)
	{
		if (!Object.TryGetStringArrayField(Name, OutList) && LegacyName)
		{
			Object.TryGetStringArrayField(LegacyName, OutList);
		}
	}

	void WriteStringArrayIfAny(TJsonWriter<>& Writer, const TCHAR* Name, const TArray<FString>& List)
	{
		if (List.Num() > 0)
		{
			Writer.WriteValue(FString(Name), List);
		}
	}
}

// Ignores case, so "editor" gives Editor. Max stands for an unknown name, and callers have to
// check for it.
EHostType::Type EHostType::FromString(const TCHAR* Text)
{
	for (int32 Index = 0; Index < EHostType::Max; ++Index)
	{
		if (FString(Text).Equals(HostTypeNames[Index], ESearchCase::IgnoreCase))
		{
			return EHostType::Type(Index);
		}
	}
	return EHostType::Max;
}

const TCHAR* EHostType::ToString(const EHostType::Type Value)
{
	// Max has no table entry; the range check keeps it and stray values from reading outside the
	// table.
	return (Value >= 0 && Value < EHostType::Max) ? HostTypeNames[Value] : TEXT("");
}

// "None" is a phase of its own, so only Max reports an unknown name.
ELoadingPhase::Type ELoadingPhase::FromString(const TCHAR* Text)
{
	for (int32 Index = 0; Index < ELoadingPhase::Max; ++Index)
	{
		if (FString(Text).Equals(LoadingPhaseNames[Index], ESearchCase::IgnoreCase))
		{
			return ELoadingPhase::Type(Index);
		}
	}
	return ELoadingPhase::Max;
}

const TCHAR* ELoadingPhase::ToString(const ELoadingPhase::Type Value)
{
	return (Value >= 0 && Value < ELoadingPhase::Max) ? LoadingPhaseNames[Value] : TEXT("");
}

FModuleDescriptor::FModuleDescriptor(const FName InName, EHostType::Type InType, ELoadingPhase::Type InLoadingPhase)
	: Name(InName)
	, Type(InType)
	, LoadingPhase(InLoadingPhase)
{
}

// Name and Type are required, the rest is optional. Members are filled in along the way, so after
// a false result the descriptor may be half set and should be discarded.
bool FModuleDescriptor::Read(const FJsonObject& Object, FText* OutFailReason)
{
	FString ModuleName;
	// The name is read first because the later failure messages quote it.
	if (!Object.TryGetStringField(TEXT("Name"), ModuleName) || ModuleName.IsEmpty())
	{
		SetFailReason(OutFailReason, TEXT("Module descriptor does not have a 'Name' field"));
		return false;
	}
	Name = FName(*ModuleName);

	FString TypeName;
	if (!Object.TryGetStringField(TEXT("Type"), TypeName))
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("Module '%s' does not have a 'Type' field"), *ModuleName));
		return false;
	}
	Type = EHostType::FromString(*TypeName);
	if (Type == EHostType::Max)
	{
		SetFailReason(OutFailReason, FString::Printf(TEXT("Module '%s' has an invalid type '%s'"), *ModuleName, *TypeName));
		return false;
	}

	FString PhaseName;
	// A missing phase means Default, but a phase that is present and unknown fails the read
	// instead of falling back.
	LoadingPhase = ELoadingPhase::Default;
	if (Object.TryGetStringField(TEXT("LoadingPhase"), PhaseName))
	{
		LoadingPhase = ELoadingPhase::FromString(*PhaseName);
		if (LoadingPhase == ELoadingPhase::Max)
		{
			SetFailReason(OutFailReason, FString::Printf(TEXT("Module '%s' has an invalid loading phase '%s'"), *ModuleName, *PhaseName));
			return false;
		}
	}

	ReadStringArray(Object, TEXT("PlatformAllowList"), TEXT("WhitelistPlatforms"), PlatformAllowList);
	ReadStringArray(Object, TEXT("PlatformDenyList"), TEXT("BlacklistPlatforms"), PlatformDenyList);
	ReadStringArray(Object, TEXT("TargetAllowList"), TEXT("WhitelistTargets"), TargetAllowList);
	ReadStringArray(Object, TEXT("TargetDenyList"), TEXT("BlacklistTargets"), TargetDenyList);
	ReadStringArray(Object, TEXT("AdditionalDependencies"), nullptr, AdditionalDependencies);
	// Without the field the flag keeps the value it had.
	Object.TryGetBoolField(TEXT("HasExplicitPlatforms"), bHasExplicitPlatforms);
	return true;
}

bool FModuleDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	return Read(Object, &OutFailReason);
}

// A missing array counts as success with no modules. Entries are appended to OutModules, and those
// before a bad one stay: if the second of three is invalid, the first has been added and the third
// is not looked at.
bool FModuleDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FModuleDescriptor>& OutModules, FText* OutFailReason)
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!Object.TryGetArrayField(Name, Array))
	{
		return true;
	}
	for (const TSharedPtr<FJsonValue>& Element : *Array)
	{
		const TSharedPtr<FJsonObject>* ElementObject = nullptr;
		if (!Element.IsValid() || !Element->TryGetObject(ElementObject) || !ElementObject->IsValid())
		{
			SetFailReason(OutFailReason, FString::Printf(TEXT("'%s' array has an entry that is not an object"), Name));
			return false;
		}
		FModuleDescriptor Descriptor;
		if (!Descriptor.Read(**ElementObject, OutFailReason))
		{
			return false;
		}
		OutModules.Add(Descriptor);
	}
	return true;
}

bool FModuleDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason)
{
	return ReadArray(Object, Name, OutModules, &OutFailReason);
}

// Only the current field names are written, so a list read from "WhitelistPlatforms" is saved as
// "PlatformAllowList". Type and LoadingPhase are written even when the phase is the default; empty
// lists are left out.
void FModuleDescriptor::Write(TJsonWriter<>& Writer) const
{
	Writer.WriteObjectStart();
	Writer.WriteValue(TEXT("Name"), Name.ToString());
	Writer.WriteValue(TEXT("Type"), FString(EHostType::ToString(Type)));
	Writer.WriteValue(TEXT("LoadingPhase"), FString(ELoadingPhase::ToString(LoadingPhase)));
	WriteStringArrayIfAny(Writer, TEXT("PlatformAllowList"), PlatformAllowList);
	WriteStringArrayIfAny(Writer, TEXT("PlatformDenyList"), PlatformDenyList);
	WriteStringArrayIfAny(Writer, TEXT("TargetAllowList"), TargetAllowList);
	WriteStringArrayIfAny(Writer, TEXT("TargetDenyList"), TargetDenyList);
	WriteStringArrayIfAny(Writer, TEXT("AdditionalDependencies"), AdditionalDependencies);
	if (bHasExplicitPlatforms)
	{
		Writer.WriteValue(TEXT("HasExplicitPlatforms"), true);
	}
	Writer.WriteObjectEnd();
}

void FModuleDescriptor::WriteArray(TJsonWriter<>& Writer, const TCHAR* ArrayName, const TArray<FModuleDescriptor>& Modules)
{
	// No empty array is written; ReadArray accepts the missing field as an empty list.
	if (Modules.Num() == 0)
	{
		return;
	}
	Writer.WriteArrayStart(ArrayName);
	for (const FModuleDescriptor& Module : Modules)
	{
		Module.Write(Writer);
	}
	Writer.WriteArrayEnd();
}

// Each check can only rule the module out. An allow list restricts only when it has entries, and a
// deny list wins over an allow list: a platform named in both is rejected.
bool FModuleDescriptor::IsCompiledInCurrentConfiguration() const
{
	if (PlatformAllowList.Num() > 0 && !ContainsIgnoreCase(PlatformAllowList, PlatformName()))
	{
		return false;
	}
	// With explicit platforms an empty allow list means no platform at all, whereas without the
	// flag it means no restriction.
	if (bHasExplicitPlatforms && PlatformAllowList.Num() == 0)
	{
		return false;
	}
	if (ContainsIgnoreCase(PlatformDenyList, PlatformName()))
	{
		return false;
	}
	if (TargetAllowList.Num() > 0 && !ContainsIgnoreCase(TargetAllowList, TargetTypeName()))
	{
		return false;
	}
	if (ContainsIgnoreCase(TargetDenyList, TargetTypeName()))
	{
		return false;
	}
	// Program and CookedOnly modules are refused even when the lists let them through; for other
	// host types the lists alone decide.
	switch (Type)
	{
	case EHostType::Program:
	case EHostType::CookedOnly:
		return false;
	default:
		return true;
	}
}

// LoadModulesForPhase asks this method, so a rule that affects loading but not compiling belongs
// here.
bool FModuleDescriptor::IsLoadedInCurrentConfiguration() const
{
	return IsCompiledInCurrentConfiguration();
}

// Tries the matching modules in array order and carries on after a failure, so one call can report
// several. Failures are added to the caller's map, where a later result for the same name replaces
// the earlier one; an unchanged map means nothing failed.
void FModuleDescriptor::LoadModulesForPhase(ELoadingPhase::Type InLoadingPhase, const TArray<FModuleDescriptor>& Modules, TMap<FName, EModuleLoadResult>& ModuleLoadErrors)
{
	for (const FModuleDescriptor& Descriptor : Modules)
	{
		// A module is loaded only in the call for its own phase, so phases must be requested one
		// by one.
		if (Descriptor.LoadingPhase != InLoadingPhase || !Descriptor.IsLoadedInCurrentConfiguration())
		{
			continue;
		}
		EModuleLoadResult Result = EModuleLoadResult::Success;
		FModuleManager::Get().LoadModuleWithFailureReason(Descriptor.Name, Result, ELoadModuleFlags::LogFailures);
		if (Result != EModuleLoadResult::Success)
		{
			ModuleLoadErrors.Add(Descriptor.Name, Result);
		}
	}
}
