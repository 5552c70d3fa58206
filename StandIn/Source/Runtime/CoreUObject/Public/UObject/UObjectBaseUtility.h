// Flag, name, path and class queries shared by all objects.
#pragma once

#include "UObject/UObjectBase.h"

class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	using UObjectBase::UObjectBase;

	/*----- Flags -----*/

	FORCEINLINE void SetFlags(EObjectFlags NewFlags) { AtomicallySetFlags(NewFlags); }
	FORCEINLINE void ClearFlags(EObjectFlags FlagsToClear) { AtomicallyClearFlags(FlagsToClear); }
	FORCEINLINE bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }
	FORCEINLINE EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return EObjectFlags(GetFlags() & Mask); }

	/** True for class default objects and archetypes. */
	bool IsTemplate(EObjectFlags TemplateTypes = EObjectFlags(RF_ArchetypeObject | RF_ClassDefaultObject)) const;

	/*----- Garbage and root set -----*/

	void MarkAsGarbage();
	void ClearGarbage();
	bool IsUnreachable() const;
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const { return HasAnyFlags(RF_MarkAsRootSet); }

	/*----- Names and paths -----*/

	FString GetName() const { return GetFName().ToString(); }
	void GetName(FString& ResultString) const { ResultString = GetName(); }

	/** The path of this object: "/Script/Pkg.Class", "/Game/A/B.B", "/Game/A/B.B:Sub", up to StopOuter. */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	void GetPathName(const UObject* StopOuter, FString& ResultString) const;

	/** "ClassName PathName", for example "Class /Script/CoreUObject.Object". */
	FString GetFullName(const UObject* StopOuter = nullptr) const;

	/** The outermost object of the outer chain (the package). */
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	UObject* GetOutermostObject() const;

	/** True when SomeOuter is on this object's outer chain. */
	bool IsIn(const UObject* SomeOuter) const;
	bool IsInOuter(const UObject* SomeOuter) const { return IsIn(SomeOuter); }

	/** The first outer of the given class. */
	UObject* GetTypedOuter(UClass* Target) const;
	template<typename T>
	T* GetTypedOuter() const
	{
		return (T*)GetTypedOuter(T::StaticClass());
	}

	/*----- Class -----*/

	/** True when this object's class is SomeBase or derives from it. */
	bool IsA(const UClass* SomeBase) const;

	template<typename OtherClassType>
	FORCEINLINE bool IsA() const
	{
		return IsA(OtherClassType::StaticClass());
	}
};
