/*
 * Provides the run-time class records, the owner handle and the base class for reflected fields
 * that are not UObjects. A class record registers itself in a global list when constructed, and
 * type tests walk its superclass links. A field's owner is either a UObject or another field, so
 * path and owner queries climb that chain through nested fields. Editor metadata lives in a map
 * that is allocated on the first write and freed with the field.
 */
#include "UObject/Field.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

/*-----------------------------------------------------------------------------
	FFieldClass
-----------------------------------------------------------------------------*/

FFieldClass::FFieldClass(const TCHAR* InCPPName, uint64 InId, uint64 InCastFlags, FFieldClass* InSuperClass, FField* (*ConstructFnPtr)(const FFieldVariant&, const FName&, EObjectFlags))
	: Id(InId)
	, CastFlags(InCastFlags)
	, SuperClass(InSuperClass)
	, ConstructFn(ConstructFnPtr)
{
	// "FBoolProperty" is known as "BoolProperty".
	FString CPPName(InCPPName);
	// Only one leading F is removed, so "FFloatProperty" becomes "FloatProperty".
	if (CPPName.StartsWith(TEXT("F"), ESearchCase::CaseSensitive))
	{
		CPPName.RightChopInline(1);
	}
	Name = FName(*CPPName);
	// The list keeps the raw pointer, so a class record must live as long as the list is used.
	GetAllFieldClasses().Add(this);
}

bool FFieldClass::IsChildOf(const FFieldClass* InClass) const
{
	// The walk starts at this class, so a class is a child of itself; a null InClass gives false.
	for (const FFieldClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class == InClass)
		{
			return true;
		}
	}
	return false;
}

TArray<FFieldClass*>& FFieldClass::GetAllFieldClasses()
{
	// Created on first use, so class records may register during static initialisation in whatever
	// order it runs. The array is not destroyed, which keeps it usable during shutdown.
	static TArray<FFieldClass*>* AllClasses = new TArray<FFieldClass*>();
	return *AllClasses;
}

/*-----------------------------------------------------------------------------
	FFieldVariant
-----------------------------------------------------------------------------*/

FName FFieldVariant::GetFName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetFName() : NAME_None;
	}
	return Field ? Field->GetFName() : NAME_None;
}

FString FFieldVariant::GetFullName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetFullName() : FString(TEXT("None"));
	}
	return Field ? Field->GetFullName() : FString(TEXT("None"));
}

FString FFieldVariant::GetPathName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetPathName() : FString(TEXT("None"));
	}
	return Field ? Field->GetPathName() : FString(TEXT("None"));
}

bool FFieldVariant::IsA(const UClass* InClass) const
{
	// Asking about the wrong kind of owner is no error; it simply gives false, as a null owner
	// does.
	return bIsUObject && Object && Object->IsA(InClass);
}

bool FFieldVariant::IsA(const FFieldClass* InClass) const
{
	return !bIsUObject && Field && Field->IsA(InClass);
}

/*-----------------------------------------------------------------------------
	FField
-----------------------------------------------------------------------------*/

FFieldClass* FField::StaticClass()
{
	// The root record has no superclass, which is what ends the walk in IsChildOf.
	static FFieldClass StaticFieldClass(TEXT("FField"), 0, CASTCLASS_None, nullptr, &FField::Construct);
	return &StaticFieldClass;
}

FField* FField::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InObjectFlags)
{
	return new FField(InOwner, InName, InObjectFlags);
}

FField::FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: Owner(InOwner)
	, NamePrivate(InName)
	, FlagsPrivate(InObjectFlags)
{
}

FField::~FField()
{
#if WITH_EDITORONLY_DATA
	delete MetaDataMap;
#endif
}

FString FField::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	// The step from object to field uses the subobject delimiter and steps between fields use a
	// dot, as in "/Script/Game.MyActor:Items.Inner". If the owner is StopOuter, only the field's
	// part remains.
	if (Owner.IsUObject())
	{
		UObject* OwnerObject = Owner.ToUObject();
		if (OwnerObject && OwnerObject != StopOuter)
		{
			Result = OwnerObject->GetPathName(StopOuter);
			Result += SUBOBJECT_DELIMITER;
		}
	}
	else if (FField* OwnerField = Owner.ToField())
	{
		Result = OwnerField->GetPathName(StopOuter);
		Result += TEXT(".");
	}
	Result += GetName();
	return Result;
}

FString FField::GetFullName() const
{
	return GetClass()->GetName() + TEXT(" ") + GetPathName();
}

UStruct* FField::GetOwnerStruct() const
{
	return GetOwner<UStruct>();
}

UClass* FField::GetOwnerClass() const
{
	UStruct* OwnerStruct = GetOwnerStruct();
	if (!OwnerStruct)
	{
		return nullptr;
	}
	if (UClass* Class = Cast<UClass>(OwnerStruct))
	{
		return Class;
	}
	// The owner is a struct but not a class, for example a function, so the question is passed on
	// to it.
	return OwnerStruct->GetOwnerClass();
}

UObject* FField::GetOwnerUObject() const
{
	FFieldVariant Current = Owner;
	// Climbs from a nested field through its owning fields until an object or an empty owner is
	// reached.
	while (Current.IsValid() && !Current.IsUObject())
	{
		Current = Current.ToField()->GetOwnerVariant();
	}
	return Current.ToUObject();
}

void FField::AddCppProperty(FProperty* Property)
{
	// The FProperty constructor calls this on its owner, so a field type that holds inner
	// properties has to override it.
	checkf(false, TEXT("%s cannot hold inner properties"), *GetFullName());
}

#if WITH_EDITORONLY_DATA
FText FField::GetDisplayNameText() const
{
	if (const FString* DisplayName = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(GetName());
}

FText FField::GetToolTipText(bool bShortTooltip) const
{
	if (const FString* ToolTip = FindMetaData(TEXT("ToolTip")))
	{
		return FText::FromString(*ToolTip);
	}
	return GetDisplayNameText();
}

const FString* FField::FindMetaData(const TCHAR* Key) const
{
	return FindMetaData(FName(Key));
}

const FString* FField::FindMetaData(const FName& Key) const
{
	// The pointer leads into the map, so adding or removing metadata can make it stale.
	return MetaDataMap ? MetaDataMap->Find(Key) : nullptr;
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

const FString& FField::GetMetaData(const FName& Key) const
{
	// A static, so the returned reference stays valid when the key is missing. An absent key and
	// an empty value look alike here; FindMetaData tells them apart.
	static const FString Empty;
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : Empty;
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	SetMetaData(FName(Key), FString(InValue));
}

void FField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	SetMetaData(Key, FString(InValue));
}

void FField::SetMetaData(const FName& Key, FString&& InValue)
{
	// The other overloads end here, the one place that allocates the map. Setting an existing key
	// replaces its value.
	if (!MetaDataMap)
	{
		MetaDataMap = new TMap<FName, FString>();
	}
	MetaDataMap->Add(Key, MoveTemp(InValue));
}

void FField::RemoveMetaData(const TCHAR* Key)
{
	if (MetaDataMap)
	{
		MetaDataMap->Remove(FName(Key));
	}
}

bool FField::GetBoolMetaData(const TCHAR* Key) const
{
	// Only "true" in any letter case counts; "1", "yes" and a missing key give false.
	return GetMetaData(Key).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

bool FField::GetBoolMetaData(const FName& Key) const
{
	return GetMetaData(Key).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

int32 FField::GetIntMetaData(const TCHAR* Key) const
{
	return FCString::Atoi(*GetMetaData(Key));
}

float FField::GetFloatMetaData(const TCHAR* Key) const
{
	return (float)FCString::Atod(*GetMetaData(Key));
}

void FField::CopyMetaData(const FField* InSourceField, FField* InDestField)
{
	if (InSourceField && InDestField && InSourceField->MetaDataMap)
	{
		for (const TPair<FName, FString>& Pair : *InSourceField->MetaDataMap)
		{
			// Merges into the destination: matching keys are overwritten, its other keys stay, and
			// the strings are copied so that the two maps remain independent.
			InDestField->SetMetaData(Pair.Key, *Pair.Value);
		}
	}
}
#endif
