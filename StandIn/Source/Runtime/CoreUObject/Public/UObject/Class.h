// The reflected types: UField, UStruct, UScriptStruct, UClass, UFunction and UEnum.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Field.h"
#include "UObject/Script.h"

#include <new>
#include <type_traits>

class FProperty;
class FObjectInitializer;

/*-----------------------------------------------------------------------------
	UField
-----------------------------------------------------------------------------*/

/** Base of the reflected types that are objects (structs, classes, functions, enums). */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UField, UObject, CLASS_Abstract, TEXT("/Script/CoreUObject"), CASTCLASS_UField, COREUOBJECT_API)

	UField(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The next field in the owner's list of children. */
	UField* Next = nullptr;

	/** The class this field is in (itself for a class). */
	UClass* GetOwnerClass() const;
	/** The struct this field is in (itself for a struct). */
	UStruct* GetOwnerStruct() const;

	/** Adds a property to this field (structs and functions hold properties). */
	virtual void AddCppProperty(FProperty* Property);

#if WITH_EDITORONLY_DATA
	/** The display name: "DisplayName" metadata, or the name made readable. */
	FText GetDisplayNameText() const;
	/** The tool tip: "ToolTip" metadata (its first paragraph when short), or the display name. */
	FText GetToolTipText(bool bShortTooltip = false) const;

	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	/** The value of a metadata key, or an empty string. */
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const { return FindMetaData(Key) != nullptr; }
	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const TCHAR* InValue);
	void RemoveMetaData(const TCHAR* Key);
	bool GetBoolMetaData(const TCHAR* Key) const;
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetIntMetaData(const TCHAR* Key) const;
	float GetFloatMetaData(const TCHAR* Key) const;
	/** Every metadata pair of this field. */
	const TMap<FName, FString>& GetMetaDataMap() const { return MetaDataMap; }

protected:
	TMap<FName, FString> MetaDataMap;
#endif
};

/*-----------------------------------------------------------------------------
	UStruct
-----------------------------------------------------------------------------*/

/** A reflected type with properties: the base of script structs, classes and functions. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UStruct, UField, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UStruct, COREUOBJECT_API)

	UStruct(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Child objects (functions of a class). */
	UField* Children = nullptr;
	/** Properties declared by this struct itself, in declaration order. */
	FField* ChildProperties = nullptr;
	/** Size of an instance in bytes. */
	int32 PropertiesSize = 0;
	/** Alignment of an instance in bytes. */
	int32 MinAlignment = 1;
	/** All properties, this struct's first, then the super struct's: built by Link. */
	FProperty* PropertyLink = nullptr;
	/** Properties that need destruction: built by Link. */
	FProperty* DestructorLink = nullptr;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct);

	/** True when this is SomeBase or derives from it. */
	bool IsChildOf(const UStruct* SomeBase) const;
	template<class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	/** The property with that name, searching the super structs too; null when none. */
	FProperty* FindPropertyByName(FName InName) const;

	int32 GetPropertiesSize() const { return PropertiesSize; }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	int32 GetStructureSize() const;

	/** Appends a property to ChildProperties. */
	virtual void AddCppProperty(FProperty* Property) override;

	/** Builds the property chains after all properties were added. */
	virtual void Link(bool bRelinkExistingProperties = false);
	void StaticLink(bool bRelinkExistingProperties = false) { Link(bRelinkExistingProperties); }

	/** Constructs ArrayDim instances in place: C++ constructor where known, else each property. */
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	/** Destroys ArrayDim instances in place. */
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	/** "F" for script structs, "U" or "A" for classes. */
	virtual const TCHAR* GetPrefixCPP() const { return TEXT("F"); }
	/** The C++ name: prefix and name. */
	FString GetStructCPPName(uint32 CPPExportFlags = 0) const;

private:
	UStruct* SuperStruct = nullptr;
};

/*-----------------------------------------------------------------------------
	UScriptStruct
-----------------------------------------------------------------------------*/

/** A reflected C++ struct (USTRUCT). */
class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UScriptStruct, UStruct, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UScriptStruct, COREUOBJECT_API)

	/** The C++ operations of the struct type, written by the header tool for each USTRUCT. */
	struct ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment) : Size(InSize), Alignment(InAlignment) {}
		virtual ~ICppStructOps() = default;

		virtual bool HasNoopConstructor() const = 0;
		virtual bool HasZeroConstructor() const = 0;
		virtual void Construct(void* Dest) = 0;
		virtual bool HasDestructor() const = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual bool HasCopy() const = 0;
		virtual bool Copy(void* Dest, void const* Src, int32 ArrayDim) = 0;
		virtual bool HasIdentical() const = 0;
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;
		virtual bool HasGetTypeHash() const = 0;
		virtual uint32 GetStructTypeHash(const void* Src) = 0;

		FORCEINLINE int32 GetSize() const { return Size; }
		FORCEINLINE int32 GetAlignment() const { return Alignment; }

	private:
		const int32 Size;
		const int32 Alignment;
	};

	/** ICppStructOps for one C++ struct type. */
	template<class CPPSTRUCT>
	struct TCppStructOps final : public ICppStructOps
	{
		TCppStructOps() : ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT)) {}

		virtual bool HasNoopConstructor() const override { return false; }
		virtual bool HasZeroConstructor() const override { return false; }
		virtual void Construct(void* Dest) override { ::new (Dest) CPPSTRUCT(); }
		virtual bool HasDestructor() const override { return !std::is_trivially_destructible_v<CPPSTRUCT>; }
		virtual void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		virtual bool HasCopy() const override { return std::is_copy_assignable_v<CPPSTRUCT>; }
		virtual bool Copy(void* Dest, void const* Src, int32 ArrayDim) override
		{
			if constexpr (std::is_copy_assignable_v<CPPSTRUCT>)
			{
				CPPSTRUCT* TypedDest = static_cast<CPPSTRUCT*>(Dest);
				const CPPSTRUCT* TypedSrc = static_cast<const CPPSTRUCT*>(Src);
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					TypedDest[Index] = TypedSrc[Index];
				}
				return true;
			}
			else
			{
				return false;
			}
		}
		virtual bool HasIdentical() const override { return requires(const CPPSTRUCT& A) { { A == A } -> std::convertible_to<bool>; }; }
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) override
		{
			if constexpr (requires(const CPPSTRUCT& X) { { X == X } -> std::convertible_to<bool>; })
			{
				bOutResult = (*static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B));
				return true;
			}
			else
			{
				return false;
			}
		}
		virtual bool HasGetTypeHash() const override { return requires(const CPPSTRUCT& X) { GetTypeHash(X); }; }
		virtual uint32 GetStructTypeHash(const void* Src) override
		{
			if constexpr (requires(const CPPSTRUCT& X) { GetTypeHash(X); })
			{
				return GetTypeHash(*static_cast<const CPPSTRUCT*>(Src));
			}
			else
			{
				return 0;
			}
		}
	};

	UScriptStruct(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	virtual ~UScriptStruct();

	EStructFlags StructFlags = STRUCT_NoFlags;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	/** Takes ownership of the struct's C++ operations. */
	void SetCppStructOps(ICppStructOps* InCppStructOps);
	bool HasStructOps() const { return CppStructOps != nullptr; }

	virtual void Link(bool bRelinkExistingProperties = false) override;
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;

	/** Copies ArrayDim instances: the C++ assignment where there is one, else each property. */
	void CopyScriptStruct(void* Dest, void const* Src, int32 ArrayDim = 1) const;
	/** Resets an instance to its default state. */
	void ClearScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	/** True when both instances are equal: the C++ operator== where there is one, else each property. */
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;
	uint32 GetStructTypeHash(const void* Src) const;

private:
	ICppStructOps* CppStructOps = nullptr;
};

/*-----------------------------------------------------------------------------
	UFunction
-----------------------------------------------------------------------------*/

/** A reflected function (UFUNCTION); its parameters are its properties, the return value last. */
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UFunction, UStruct, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UFunction, COREUOBJECT_API)

	UFunction(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	EFunctionFlags FunctionFlags = FUNC_None;
	/** Number of parameters, the return value included. */
	uint8 NumParms = 0;
	/** Size of the parameter block. */
	uint16 ParmsSize = 0;
	/** Offset of the return value in the parameter block, MAX_uint16 when there is none. */
	uint16 ReturnValueOffset = 0xFFFF;
	uint16 RPCId = 0;
	uint16 RPCResponseId = 0;

	UClass* GetOwnerClass() const;
	UFunction* GetSuperFunction() const;
	/** The property of the return value, or null. */
	FProperty* GetReturnProperty() const;

	FORCEINLINE bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0 || FlagsToCheck == FUNC_AllFlags; }
	FORCEINLINE bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

	/** Runs the native thunk of this function on the frame. */
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);

	/** Computes NumParms, ParmsSize and ReturnValueOffset from the parameter properties. */
	virtual void Link(bool bRelinkExistingProperties = false) override;

	/** Constructs the parameter values in a block of ParmsSize bytes. */
	void InitializeParms(void* Parms) const;
	/** Destroys the parameter values of a block. */
	void DestroyParms(void* Parms) const;

private:
	FNativeFuncPtr Func = nullptr;
};

/*-----------------------------------------------------------------------------
	UClass
-----------------------------------------------------------------------------*/

/** A reflected C++ class (UCLASS). */
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UClass, UStruct, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UClass, COREUOBJECT_API)

	typedef void (*ClassConstructorType)(const FObjectInitializer&);

	UClass(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** Constructs an instance in memory allocated by the object system. */
	ClassConstructorType ClassConstructor = nullptr;
	/** Counter used by MakeUniqueObjectName. */
	int32 ClassUnique = 0;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	/** Instances of this class must have an outer of this class. */
	UClass* ClassWithin = nullptr;
	/** The configuration file of the class ("Engine", "Editor", "EditorPerProjectUserSettings"...). */
	FName ClassConfigName;

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }

	FORCEINLINE bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	FORCEINLINE EClassFlags GetClassFlags() const { return ClassFlags; }
	FORCEINLINE bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	FORCEINLINE bool HasAllCastFlags(EClassCastFlags FlagsToCheck) const { return (ClassCastFlags & FlagsToCheck) == FlagsToCheck; }

	/** The class default object; created now (RF_ClassDefaultObject | RF_Public) when needed and asked for. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template<class T>
	T* GetDefaultObject() const
	{
		UObject* Ret = GetDefaultObject();
		check(Ret->IsA(T::StaticClass()));
		return (T*)Ret;
	}
	/** The name of the default object: "Default__ClassName". */
	FName GetDefaultObjectName() const;

	/** The function of this class (and, when asked, of its super classes) with that name. */
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	/** Adds a function to the class's children and to its name lookup. */
	void AddFunction(UFunction* Function);
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);

	/** "A" for actor classes, "U" otherwise. */
	virtual const TCHAR* GetPrefixCPP() const override;
	/** The configuration file name of this class. */
	const FString GetConfigName() const { return ClassConfigName.ToString(); }

	/** Takes the inherited class flags of the super class and links the properties. */
	virtual void Link(bool bRelinkExistingProperties = false) override;

protected:
	UObject* CreateDefaultObject();

	friend COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

private:
	UObject* ClassDefaultObject = nullptr;
	TMap<FName, UFunction*> FuncMap;
};

/*-----------------------------------------------------------------------------
	UEnum
-----------------------------------------------------------------------------*/

/** Options of the enumerator look-ups by name. */
enum class EGetByNameFlags
{
	None = 0,
	/** Logs an error when the name is not found. */
	ErrorIfNotFound = 0x01,
	/** Compares names with their case. */
	CaseSensitive = 0x02,
	/** Also compares with the name as authored in C++. */
	CheckAuthoredName = 0x04,
};
ENUM_CLASS_FLAGS(EGetByNameFlags);

enum class EEnumFlags
{
	None,
	Flags = 0x00000001,
	NewerVersionExists = 0x00000002,
};
ENUM_CLASS_FLAGS(EEnumFlags);

/** A reflected C++ enum (UENUM). */
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UEnum, UField, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UEnum, COREUOBJECT_API)

	/** How the enum is written in C++. */
	enum class ECppForm
	{
		/** enum E { A, B }; names are "A", "B". */
		Regular,
		/** namespace E { enum Type { A, B }; } names are "E::A". */
		Namespaced,
		/** enum class E { A, B }; names are "E::A". */
		EnumClass
	};

	UEnum(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The C++ type name, for example "EMyEnum" or "EMyEnum::Type". */
	FString CppType;

	ECppForm GetCppForm() const { return CppForm; }
	EEnumFlags GetEnumFlags() const { return EnumFlags; }
	bool HasAnyEnumFlags(EEnumFlags InFlags) const { return EnumHasAnyFlags(EnumFlags, InFlags); }

	/**
	 * Sets the enumerators: full names ("E::A" for enum class and namespaced forms). A hidden
	 * "<Enum>_MAX" entry one past the largest value is appended when asked and not present.
	 */
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None, bool bAddMaxKeyIfMissing = true);

	/** Number of enumerators, the _MAX entry included. */
	int32 NumEnums() const { return Names.Num(); }

	/** The full name of the enumerator at an index ("E::A"), NAME_None when out of range. */
	FName GetNameByIndex(int32 Index) const;
	/** The short name of the enumerator at an index ("A"), empty when out of range. */
	FString GetNameStringByIndex(int32 Index) const;
	/** The full name of the enumerator with a value. */
	FName GetNameByValue(int64 InValue) const;
	/** The short name of the enumerator with a value, empty when none has it. */
	FString GetNameStringByValue(int64 InValue) const;
	/** The full name of an enumerator as written in C++ ("E::A" or "A"). */
	FString GetAuthoredNameStringByIndex(int32 InIndex) const;
	int64 GetValueByIndex(int32 Index) const;

	/** The value of the enumerator with a full or short name, INDEX_NONE when none has it. */
	int64 GetValueByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int64 GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	/** The index of the enumerator with a full or short name, INDEX_NONE when none has it. */
	int32 GetIndexByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int32 GetIndexByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int32 GetIndexByValue(int64 Value) const;

	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	/** The largest value, the _MAX entry included. */
	int64 GetMaxEnumValue() const;
	/** Whether the name list holds the _MAX entry. */
	bool ContainsExistingMax() const;

	/** "DisplayName" metadata of the enumerator, or its short name. */
	FText GetDisplayNameTextByIndex(int32 InIndex) const;
	FText GetDisplayNameTextByValue(int64 InValue) const;
	FText GetToolTipTextByIndex(int32 InIndex) const;

	/** The enum's own prefix: "E" of "E::A", or the common prefix of the regular form. */
	FString GenerateEnumPrefix() const;

#if WITH_EDITORONLY_DATA
	using UField::GetMetaData;
	using UField::HasMetaData;
	using UField::SetMetaData;
	/** Metadata of one enumerator (Index >= 0) or of the enum (Index == INDEX_NONE). */
	FString GetMetaData(const TCHAR* Key, int32 NameIndex, bool bAllowRemap = true) const;
	bool HasMetaData(const TCHAR* Key, int32 NameIndex) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex);
#endif

private:
	FString ShortName(const FName& FullName) const;

	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
};

/*-----------------------------------------------------------------------------
	Typed look-ups written by the header tool.
-----------------------------------------------------------------------------*/

/** The reflected class of a C++ class. */
template<typename T>
UClass* StaticClass()
{
	return T::StaticClass();
}

/** The reflected struct of a C++ struct, for the engine's base structures as for generated ones. */
template<typename T>
struct TBaseStructure
{
	static UScriptStruct* Get()
	{
		return T::StaticStruct();
	}
};

/** Core's math structures, reflected in /Script/CoreUObject (unreal.Vector2D, unreal.LinearColor); defined
 * with the other reflection of Core's types in NoExportTypes.cpp. */
template<> struct TBaseStructure<FVector2D>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

template<> struct TBaseStructure<FLinearColor>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

// Core's math types as reflected structs in /Script/CoreUObject (unreal.Vector, unreal.Rotator, ...).
template<> struct TBaseStructure<FVector> { COREUOBJECT_API static UScriptStruct* Get(); };
template<> struct TBaseStructure<FRotator> { COREUOBJECT_API static UScriptStruct* Get(); };
template<> struct TBaseStructure<FQuat> { COREUOBJECT_API static UScriptStruct* Get(); };
template<> struct TBaseStructure<FTransform> { COREUOBJECT_API static UScriptStruct* Get(); };
template<> struct TBaseStructure<FBox> { COREUOBJECT_API static UScriptStruct* Get(); };
template<> struct TBaseStructure<FBoxSphereBounds> { COREUOBJECT_API static UScriptStruct* Get(); };

COREUOBJECT_API UClass* Z_Construct_UClass_UField_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UStruct_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UScriptStruct_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UFunction_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UClass_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UEnum_NoRegister();

template<class T>
inline const T* GetDefault(UClass* Class)
{
	check(Class->GetDefaultObject()->IsA(T::StaticClass()));
	return (const T*)Class->GetDefaultObject();
}

template<class T>
inline T* GetMutableDefault(UClass* Class)
{
	check(Class->GetDefaultObject()->IsA(T::StaticClass()));
	return (T*)Class->GetDefaultObject();
}
