// Included first by every .gen.cpp the header tool writes: the object system and the
// registration entry points the generated code calls.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/EnumProperty.h"
#include "UObject/TextProperty.h"
#include "UObject/ScriptMacros.h"
#include "UObject/ScriptContainerOps.h"
#include "UObject/UObjectGlobals.h"
#include "Templates/SubclassOf.h"

#include <cstddef>
#include <type_traits>

#ifndef STRUCT_OFFSET
	#define STRUCT_OFFSET(struc, member) offsetof(struc, member)
#endif

/** Constructs an object of class T for the object system. */
template<class T>
void InternalConstructor(const FObjectInitializer& X)
{
	T::__DefaultConstructor(X);
}

/**
 * Creates (once) the class object of a C++ class: name, size, flags, constructor, super and
 * within classes. Properties and functions are added later by the class's Z_Construct function.
 */
COREUOBJECT_API void GetPrivateStaticClassBody(
	const TCHAR* PackageName,
	const TCHAR* Name,
	UClass*& ReturnClass,
	void (*RegisterNativeFunc)(),
	uint32 InSize,
	uint32 InAlignment,
	EClassFlags InClassFlags,
	EClassCastFlags InClassCastFlags,
	const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor,
	UClass* (*InSuperClassFn)(),
	UClass* (*InWithinClassFn)());

/*-----------------------------------------------------------------------------
	Compiled-in registration
-----------------------------------------------------------------------------*/

struct FClassRegisterCompiledInInfo
{
	/** Fully constructs the class (Z_Construct_UClass_X). */
	UClass* (*OuterRegister)();
	/** Creates the class object only (X::StaticClass). */
	UClass* (*InnerRegister)();
	const TCHAR* Name;
};

struct FStructRegisterCompiledInInfo
{
	UScriptStruct* (*OuterRegister)();
	const TCHAR* Name;
};

struct FEnumRegisterCompiledInInfo
{
	UEnum* (*OuterRegister)();
	const TCHAR* Name;
};

/** Queues the types of one generated file for construction by ProcessNewlyLoadedUObjects. */
COREUOBJECT_API void RegisterCompiledInInfo(const TCHAR* PackageName,
	const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo,
	const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo);

/** Queues the script package of a module. */
COREUOBJECT_API void RegisterCompiledInPackage(const TCHAR* PackageName, UPackage* (*OuterRegister)());

/** Static registrar objects of the generated files. */
struct FRegisterCompiledInInfo
{
	template<size_t NClass, size_t NStruct, size_t NEnum>
	FRegisterCompiledInInfo(const TCHAR* PackageName,
		const FClassRegisterCompiledInInfo (&ClassInfo)[NClass],
		const FStructRegisterCompiledInInfo (&StructInfo)[NStruct],
		const FEnumRegisterCompiledInInfo (&EnumInfo)[NEnum])
	{
		RegisterCompiledInInfo(PackageName, ClassInfo, NClass, StructInfo, NStruct, EnumInfo, NEnum);
	}

	FRegisterCompiledInInfo(const TCHAR* PackageName,
		const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
		const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo,
		const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
	{
		RegisterCompiledInInfo(PackageName, ClassInfo, NumClassInfo, StructInfo, NumStructInfo, EnumInfo, NumEnumInfo);
	}

	FRegisterCompiledInInfo(const TCHAR* PackageName, UPackage* (*OuterRegister)())
	{
		RegisterCompiledInPackage(PackageName, OuterRegister);
	}
};

/*-----------------------------------------------------------------------------
	Construction helpers called by the generated Z_Construct functions.
-----------------------------------------------------------------------------*/

namespace UECodeGen_Private
{
	/** Object flags of every compiled-in field object and property. */
	inline constexpr EObjectFlags CompiledInFlags = EObjectFlags(RF_Public | RF_Transient | RF_MarkAsNative);

	/** Guards one Z_Construct function against running twice or re-entering itself. */
	struct FConstructState
	{
		bool bInProgress = false;
		bool bDone = false;
	};

	/**
	 * Completes a class: makes sure its super class is complete, then runs Build (metadata,
	 * properties, functions) and links it. A class under construction is returned as it is.
	 */
	COREUOBJECT_API UClass* ConstructUClass(FConstructState& State, UClass* (*InnerRegister)(), UClass* (*SuperOuterRegister)(), void (*Build)(UClass*));

	/** Creates (once) a script struct: its C++ operations, super struct and properties. */
	COREUOBJECT_API UScriptStruct* ConstructUScriptStruct(UScriptStruct*& Singleton, const TCHAR* PackageName, const TCHAR* Name,
		UScriptStruct::ICppStructOps* (*NewStructOps)(), UScriptStruct* (*SuperStructFn)(), EStructFlags StructFlags, void (*Build)(UScriptStruct*));

	/** Creates (once) an enum from its full enumerator names and values. */
	COREUOBJECT_API UEnum* ConstructUEnum(UEnum*& Singleton, const TCHAR* PackageName, const TCHAR* Name, const TCHAR* CppType,
		UEnum::ECppForm CppForm, EEnumFlags EnumFlags, const TCHAR* const* EnumeratorNames, const int64* EnumeratorValues, int32 NumEnumerators,
		void (*Build)(UEnum*));

	/** Creates a native function of a class, with its parameter block layout and thunk. */
	COREUOBJECT_API UFunction* NewFunction(UClass* Outer, const TCHAR* Name, EFunctionFlags FunctionFlags, int32 ParmsSize, int32 ParmsAlignment, FNativeFuncPtr Thunk);

	/** Finishes a function after its parameters were added. */
	COREUOBJECT_API void FinishFunction(UFunction* Function);

	/** Creates (once) the script package of a module. */
	COREUOBJECT_API UPackage* ConstructUPackage(UPackage*& Singleton, const TCHAR* PackageName, uint32 PackageFlags);

	template<typename TEnum>
	FNumericProperty* NewEnumUnderlyingPropertyOfType(FEnumProperty* Owner);

	/** Adds the integer property that stores the values of an enum property. */
	template<typename TEnum>
	FNumericProperty* NewEnumUnderlyingProperty(FEnumProperty* Owner)
	{
		FNumericProperty* Underlying = NewEnumUnderlyingPropertyOfType<TEnum>(Owner);
		Owner->ElementSize = sizeof(TEnum);
		return Underlying;
	}

	template<typename TEnum>
	FNumericProperty* NewEnumUnderlyingPropertyOfType(FEnumProperty* Owner)
	{
		using U = std::underlying_type_t<TEnum>;
		const FName Name(TEXT("UnderlyingType"));
		if constexpr (sizeof(U) == 1)
		{
			if constexpr (std::is_signed_v<U>)
			{
				return new FInt8Property(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
			else
			{
				return new FByteProperty(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
		}
		else if constexpr (sizeof(U) == 2)
		{
			if constexpr (std::is_signed_v<U>)
			{
				return new FInt16Property(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
			else
			{
				return new FUInt16Property(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
		}
		else if constexpr (sizeof(U) == 4)
		{
			if constexpr (std::is_signed_v<U>)
			{
				return new FIntProperty(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
			else
			{
				return new FUInt32Property(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
		}
		else
		{
			if constexpr (std::is_signed_v<U>)
			{
				return new FInt64Property(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
			else
			{
				return new FUInt64Property(Owner, Name, CompiledInFlags, 0, CPF_None);
			}
		}
	}

	/** Sets one metadata pair on a field object or a property (editor builds only). */
	template<typename FieldType>
	FORCEINLINE void SetMetaData(FieldType* Field, const TCHAR* Key, const TCHAR* Value)
	{
#if WITH_EDITORONLY_DATA
		Field->SetMetaData(Key, Value);
#endif
	}
}
