// The property types (FProperty and its subclasses), the container script helpers and the
// field iterator.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/ScriptContainerOps.h"
#include "Misc/OutputDevice.h"
#include "Misc/FeedbackContext.h"
#include "Templates/SubclassOf.h"

#include <new>
#include <type_traits>

class UEnum;
class UScriptStruct;
class FOutputDevice;

/** The property is a TObjectPtr (not a raw pointer). */
#define CPF_TObjectPtr ((EPropertyFlags)0x0100000000000000ull)
#define CPF_TObjectPtrWrapper ((EPropertyFlags)(CPF_UObjectWrapper | CPF_TObjectPtr))

/*-----------------------------------------------------------------------------
	FProperty
-----------------------------------------------------------------------------*/

/** A reflected member of a struct or class, or a parameter of a function. */
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	/** Number of elements of a C-style array member; 1 otherwise. */
	int32 ArrayDim = 1;
	/** Size of one element. */
	int32 ElementSize = 0;
	EPropertyFlags PropertyFlags = CPF_None;
	uint16 RepIndex = 0;
	FName RepNotifyFunc;

	/** Next property of the owner's PropertyLink chain (own properties first, then the super's). */
	FProperty* PropertyLinkNext = nullptr;
	/** Next property that needs a destructor. */
	FProperty* DestructorLinkNext = nullptr;

	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	/** Creates a property at an offset in its owner; the owner takes it into its list. */
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags);

	/*----- Layout -----*/

	FORCEINLINE int32 GetSize() const { return ArrayDim * ElementSize; }
	FORCEINLINE int32 GetOffset_ForInternal() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForDebug() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForGC() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ReplaceWith_ContainerPtrToValuePtr() const { return Offset_Internal; }
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	virtual int32 GetMinAlignment() const { return 1; }

	/*----- Flags -----*/

	FORCEINLINE bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0 || FlagsToCheck == CPF_AllFlags; }
	FORCEINLINE bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	FORCEINLINE EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	FORCEINLINE void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	FORCEINLINE void ClearPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags &= ~NewFlags; }

	/** Whether this is a parameter the function writes (an out parameter that is not const). */
	bool IsOutParm() const { return HasAnyPropertyFlags(CPF_OutParm) && !HasAnyPropertyFlags(CPF_ConstParm); }

	/*----- Value addresses -----*/

	/**
	 * The address of the value inside a container (a struct instance, an object or a parameter
	 * block). For a property of a class, the container must be an object of that class.
	 */
	template<typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (ValueType*)ContainerVoidPtrToValuePtrInternal(ContainerPtr, ArrayIndex);
	}
	template<typename ValueType>
	FORCEINLINE const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (const ValueType*)ContainerVoidPtrToValuePtrInternal(const_cast<void*>(ContainerPtr), ArrayIndex);
	}
	template<typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtr(UObject* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (ValueType*)ContainerUObjectPtrToValuePtrInternal(ContainerPtr, ArrayIndex);
	}
	template<typename ValueType>
	FORCEINLINE const ValueType* ContainerPtrToValuePtr(const UObject* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (const ValueType*)ContainerUObjectPtrToValuePtrInternal(const_cast<UObject*>(ContainerPtr), ArrayIndex);
	}
	template<typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtrForDefaults(UStruct* ContainerClass, void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return ContainerPtrToValuePtr<ValueType>(ContainerPtr, ArrayIndex);
	}

	/** Whether the property is in the given struct (or its supers). */
	bool IsInContainer(const UStruct* ContainerClass) const;

	/*----- Value operations -----*/

	/** Whether two values are equal. */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;

	/** Constructs the value (all ArrayDim elements) in uninitialised memory. */
	FORCEINLINE void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	FORCEINLINE void InitializeValue_InContainer(void* Dest) const { InitializeValueInternal(ContainerPtrToValuePtr<uint8>(Dest)); }
	/** Destroys the value (all ArrayDim elements). */
	FORCEINLINE void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	FORCEINLINE void DestroyValue_InContainer(void* Dest) const { DestroyValueInternal(ContainerPtrToValuePtr<uint8>(Dest)); }
	/** Resets the value to its default. */
	FORCEINLINE void ClearValue(void* Data) const { ClearValueInternal(Data); }
	FORCEINLINE void ClearValue_InContainer(void* Data, int32 ArrayIndex = 0) const { ClearValueInternal(ContainerPtrToValuePtr<uint8>(Data, ArrayIndex)); }
	/** Copies one element. */
	FORCEINLINE void CopySingleValue(void* Dest, void const* Src) const
	{
		if (Src != Dest)
		{
			CopyValuesInternal(Dest, Src, 1);
		}
	}
	/** Copies all ArrayDim elements. */
	FORCEINLINE void CopyCompleteValue(void* Dest, void const* Src) const
	{
		if (Src != Dest)
		{
			CopyValuesInternal(Dest, Src, ArrayDim);
		}
	}
	FORCEINLINE void CopyCompleteValue_InContainer(void* Dest, void const* Src) const
	{
		CopyCompleteValue(ContainerPtrToValuePtr<uint8>(Dest), ContainerPtrToValuePtr<uint8>(Src));
	}
	FORCEINLINE void CopySingleValue_InContainer(void* Dest, void const* Src, int32 ArrayIndex = 0) const
	{
		CopySingleValue(ContainerPtrToValuePtr<uint8>(Dest, ArrayIndex), ContainerPtrToValuePtr<uint8>(Src, ArrayIndex));
	}

	/** The hash of a value, for properties that are keys of maps and sets. */
	virtual uint32 GetValueTypeHash(const void* Src) const;

	/*----- Text -----*/

	/** Writes one element as text, appended to ValueStr. */
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const
	{
		ExportValueText(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
	}
	void ExportTextItem_InContainer(FString& ValueStr, const void* Container, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const
	{
		ExportValueText(ValueStr, ContainerPtrToValuePtr<uint8>(Container), DefaultValue, Parent, PortFlags, ExportRootScope);
	}
	/** Writes one element as text when it differs from Delta (always when Delta is null or the same). */
	bool ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;

	/**
	 * Reads one element from text. Returns the position after what was read, or null when the
	 * text could not be read (or the import flags are not allowed for this property), in which
	 * case the value is unchanged and a warning went to ErrorText.
	 */
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = (FOutputDevice*)GWarn) const;
	const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = (FOutputDevice*)GWarn) const;

	/** Whether text may be imported into this property with these port flags. */
	bool ValidateImportFlags(uint32 PortFlags, FOutputDevice* ErrorHandler = nullptr) const;

	/*----- Types -----*/

	/** The C++ type: "bool", "int32", "FString", "TArray" (with "<FString>" as extended text)... */
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;
	/** Whether Other is a property of the same kind and type. */
	virtual bool SameType(const FProperty* Other) const;
	/** Whether the value needs its destructor run. */
	virtual bool HasDestructor() const { return false; }

	/** The name shown for this property in the editor. */
	FString GetAuthoredName() const { return GetName(); }

protected:
	virtual void InitializeValueInternal(void* Dest) const;
	virtual void DestroyValueInternal(void* Dest) const {}
	virtual void ClearValueInternal(void* Data) const;
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const;
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const = 0;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const = 0;

	void* ContainerVoidPtrToValuePtrInternal(void* ContainerPtr, int32 ArrayIndex) const;
	void* ContainerUObjectPtrToValuePtrInternal(UObject* ContainerPtr, int32 ArrayIndex) const;

private:
	int32 Offset_Internal = 0;
};

/*-----------------------------------------------------------------------------
	TProperty: value operations for a property whose value is one C++ type.
-----------------------------------------------------------------------------*/

template<typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	typedef InTCppType TCppType;
	typedef TInPropertyBaseClass Super;

	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
		: Super(InOwner, InName, InObjectFlags)
	{
		this->ElementSize = sizeof(TCppType);
	}
	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
		: Super(InOwner, InName, InObjectFlags, InOffset, InFlags)
	{
		this->ElementSize = sizeof(TCppType);
	}

	virtual int32 GetMinAlignment() const override { return alignof(TCppType); }
	virtual bool HasDestructor() const override { return !std::is_trivially_destructible_v<TCppType>; }

	static FORCEINLINE TCppType* GetPropertyValuePtr(void* A) { return (TCppType*)A; }
	static FORCEINLINE TCppType const* GetPropertyValuePtr(void const* A) { return (TCppType const*)A; }
	static FORCEINLINE TCppType const& GetPropertyValue(void const* A) { return *GetPropertyValuePtr(A); }
	static FORCEINLINE TCppType GetDefaultPropertyValue() { return TCppType(); }
	static FORCEINLINE void SetPropertyValue(void* A, TCppType const& Value) { *GetPropertyValuePtr(A) = Value; }

	FORCEINLINE TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE TCppType const* GetPropertyValuePtr_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE TCppType GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return *GetPropertyValuePtr_InContainer(A, ArrayIndex);
	}
	FORCEINLINE void SetPropertyValue_InContainer(void* A, TCppType const& Value, int32 ArrayIndex = 0) const
	{
		*GetPropertyValuePtr_InContainer(A, ArrayIndex) = Value;
	}

	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		if constexpr (requires(const TCppType& V) { { V == V } -> std::convertible_to<bool>; })
		{
			const TCppType Default = TCppType();
			return GetPropertyValue(A) == (B ? GetPropertyValue(B) : Default);
		}
		else
		{
			return false;
		}
	}

	virtual uint32 GetValueTypeHash(const void* Src) const override
	{
		if constexpr (requires(const TCppType& V) { GetTypeHash(V); })
		{
			return GetTypeHash(GetPropertyValue(Src));
		}
		else
		{
			return 0;
		}
	}

protected:
	virtual void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			::new ((uint8*)Dest + Index * sizeof(TCppType)) TCppType();
		}
	}
	virtual void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			((TCppType*)Dest + Index)->~TCppType();
		}
	}
	virtual void ClearValueInternal(void* Data) const override
	{
		*GetPropertyValuePtr(Data) = TCppType();
	}
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			GetPropertyValuePtr(Dest)[Index] = GetPropertyValuePtr(Src)[Index];
		}
	}
};

/*-----------------------------------------------------------------------------
	Numeric properties
-----------------------------------------------------------------------------*/

class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

public:
	using FProperty::FProperty;

	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	/** The enum of a byte property that holds one, else null. */
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }
	/** Whether the value fits this property's type. */
	virtual bool CanHoldValue(int64 Value) const { return false; }
	virtual bool CanHoldValue(uint64 Value) const { return false; }
	virtual bool CanHoldValue(double Value) const { return false; }

	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	/** Parses a number (integer or floating point, as this property is) into the value. */
	virtual void SetNumericPropertyValueFromString(void* Data, TCHAR const* Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(void const* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(void const* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(void const* Data) const = 0;
	virtual FString GetNumericPropertyValueToString(void const* Data) const = 0;

	int64 GetSignedIntPropertyValue_InContainer(void const* Container) const { return GetSignedIntPropertyValue(ContainerPtrToValuePtr<void>(Container)); }
	void SetIntPropertyValue_InContainer(void* Container, int64 Value) const { SetIntPropertyValue(ContainerPtrToValuePtr<void>(Container), Value); }
};

/** A numeric property of one C++ arithmetic type. */
template<typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, FNumericProperty>
{
public:
	typedef TProperty<InTCppType, FNumericProperty> Super;
	typedef InTCppType TCppType;
	using Super::Super;

	virtual bool IsFloatingPoint() const override { return std::is_floating_point_v<TCppType>; }
	virtual bool IsInteger() const override { return std::is_integral_v<TCppType>; }

	virtual bool CanHoldValue(int64 Value) const override
	{
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			return true;
		}
		else if constexpr (std::is_signed_v<TCppType>)
		{
			return Value >= (int64)std::numeric_limits<TCppType>::min() && Value <= (int64)std::numeric_limits<TCppType>::max();
		}
		else
		{
			return Value >= 0 && (uint64)Value <= (uint64)std::numeric_limits<TCppType>::max();
		}
	}
	virtual bool CanHoldValue(uint64 Value) const override
	{
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			return true;
		}
		else
		{
			return Value <= (uint64)std::numeric_limits<TCppType>::max();
		}
	}
	virtual bool CanHoldValue(double Value) const override
	{
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			return true;
		}
		else
		{
			return Value >= (double)std::numeric_limits<TCppType>::min() && Value <= (double)std::numeric_limits<TCppType>::max();
		}
	}

	virtual void SetIntPropertyValue(void* Data, uint64 Value) const override { *(TCppType*)Data = (TCppType)Value; }
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override { *(TCppType*)Data = (TCppType)Value; }
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override { *(TCppType*)Data = (TCppType)Value; }
	virtual void SetNumericPropertyValueFromString(void* Data, TCHAR const* Value) const override
	{
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			*(TCppType*)Data = (TCppType)FCString::Atod(Value);
		}
		else if constexpr (std::is_signed_v<TCppType>)
		{
			*(TCppType*)Data = (TCppType)FCString::Atoi64(Value);
		}
		else
		{
			*(TCppType*)Data = (TCppType)FCString::Strtoui64(Value, nullptr, 10);
		}
	}
	virtual int64 GetSignedIntPropertyValue(void const* Data) const override { return (int64)*(const TCppType*)Data; }
	virtual uint64 GetUnsignedIntPropertyValue(void const* Data) const override { return (uint64)*(const TCppType*)Data; }
	virtual double GetFloatingPointPropertyValue(void const* Data) const override { return (double)*(const TCppType*)Data; }
	virtual FString GetNumericPropertyValueToString(void const* Data) const override
	{
		if constexpr (std::is_floating_point_v<TCppType>)
		{
			return FString::Printf(TEXT("%f"), (double)*(const TCppType*)Data);
		}
		else if constexpr (std::is_signed_v<TCppType>)
		{
			return FString::Printf(TEXT("%lld"), (long long)*(const TCppType*)Data);
		}
		else
		{
			return FString::Printf(TEXT("%llu"), (unsigned long long)*(const TCppType*)Data);
		}
	}

protected:
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override
	{
		ValueStr += GetNumericPropertyValueToString(PropertyValue);
	}
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/** Reads a number token for TProperty_Numeric::ImportValueText; null when the text holds no number. */
COREUOBJECT_API const TCHAR* ReadNumericToken(const TCHAR* Buffer, bool bAllowFloat, FString& OutToken);

template<typename InTCppType>
const TCHAR* TProperty_Numeric<InTCppType>::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadNumericToken(Buffer, std::is_floating_point_v<TCppType>, Token);
	if (!End)
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: '%s' is not a valid number"), *this->GetName(), Buffer);
		}
		return nullptr;
	}
	SetNumericPropertyValueFromString(PropertyValue, *Token);
	return End;
}

#define DECLARE_NUMERIC_PROPERTY(TClass, TCppType, TCastFlags) \
class COREUOBJECT_API TClass : public TProperty_Numeric<TCppType> \
{ \
	DECLARE_FIELD(TClass, TProperty_Numeric<TCppType>, TCastFlags) \
public: \
	using TProperty_Numeric<TCppType>::TProperty_Numeric; \
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT(#TCppType); } \
};

DECLARE_NUMERIC_PROPERTY(FInt8Property, int8, CASTCLASS_FInt8Property)
DECLARE_NUMERIC_PROPERTY(FInt16Property, int16, CASTCLASS_FInt16Property)
DECLARE_NUMERIC_PROPERTY(FIntProperty, int32, CASTCLASS_FIntProperty)
DECLARE_NUMERIC_PROPERTY(FInt64Property, int64, CASTCLASS_FInt64Property)
DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16, CASTCLASS_FUInt16Property)
DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32, CASTCLASS_FUInt32Property)
DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64, CASTCLASS_FUInt64Property)
DECLARE_NUMERIC_PROPERTY(FFloatProperty, float, CASTCLASS_FFloatProperty)
DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double, CASTCLASS_FDoubleProperty)

#undef DECLARE_NUMERIC_PROPERTY

/** A uint8 property, optionally holding the values of an enum (TEnumAsByte). */
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, TProperty_Numeric<uint8>, CASTCLASS_FByteProperty)

public:
	/** The enum whose values the byte holds, or null for a plain uint8. */
	UEnum* Enum = nullptr;

	FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum = nullptr);

	virtual UEnum* GetIntPropertyEnum() const override { return Enum; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;

protected:
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/*-----------------------------------------------------------------------------
	Bool
-----------------------------------------------------------------------------*/

/** A native bool member (bitfield bools are not modelled). */
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, uint32 InBitMask = 0xFF, uint32 InElementSize = sizeof(bool), bool bIsNativeBool = true);

	FORCEINLINE bool GetPropertyValue(void const* A) const { return *(const bool*)A; }
	FORCEINLINE bool GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	FORCEINLINE static bool GetDefaultPropertyValue() { return false; }
	FORCEINLINE void SetPropertyValue(void* A, bool Value) const { *(bool*)A = Value; }
	FORCEINLINE void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value); }

	FORCEINLINE bool IsNativeBool() const { return true; }
	FORCEINLINE uint8 GetFieldSize() const { return sizeof(bool); }
	FORCEINLINE uint8 GetByteOffset() const { return 0; }
	FORCEINLINE uint8 GetByteMask() const { return 0xFF; }
	FORCEINLINE uint8 GetFieldMask() const { return 0xFF; }

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("bool"); }
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual uint32 GetValueTypeHash(const void* Src) const override { return GetPropertyValue(Src) ? 1u : 0u; }
	virtual int32 GetMinAlignment() const override { return alignof(bool); }

protected:
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/*-----------------------------------------------------------------------------
	Strings, names, texts
-----------------------------------------------------------------------------*/

class COREUOBJECT_API FStrProperty : public TProperty<FString, FProperty>
{
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)

public:
	using TProperty<FString, FProperty>::TProperty;

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FString"); }
	/** Strings compare with their case, as the engine's string property does. */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

protected:
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

class COREUOBJECT_API FNameProperty : public TProperty<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)

public:
	using TProperty<FName, FProperty>::TProperty;

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override { return TEXT("FName"); }

protected:
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/*-----------------------------------------------------------------------------
	Objects and classes
-----------------------------------------------------------------------------*/

/** Base of the object reference properties. */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	/** The class the referenced objects must be of. */
	UClass* PropertyClass = nullptr;

	FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UClass* InClass = nullptr);

	void SetPropertyClass(UClass* NewPropertyClass) { PropertyClass = NewPropertyClass; }

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const { return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex)); }
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value); }

	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;

protected:
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
	/** The class a value must be of to be accepted; the meta class for class properties. */
	virtual bool AllowObjectValue(UObject* Value) const;
};

/** A reference to an object: UFoo* or TObjectPtr<UFoo>. */
class COREUOBJECT_API FObjectProperty : public TProperty<UObject*, FObjectPropertyBase>
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)

public:
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UClass* InClass);

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return *(UObject* const*)PropertyValueAddress; }
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { *(UObject**)PropertyValueAddress = Value; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override { return FObjectPropertyBase::Identical(A, B, PortFlags); }
};

/** A reference to a class: UClass* or TSubclassOf<UFoo>. */
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

public:
	/** The class the referenced classes must derive from. */
	UClass* MetaClass = nullptr;

	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UClass* InMetaClass, UClass* InClassType = nullptr);

	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;

protected:
	virtual bool AllowObjectValue(UObject* Value) const override;
};

/*-----------------------------------------------------------------------------
	Structs
-----------------------------------------------------------------------------*/

/** A struct member of a reflected struct type. */
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	UScriptStruct* Struct = nullptr;

	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UScriptStruct* InStruct);

	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;
	virtual bool HasDestructor() const override;
	virtual int32 GetMinAlignment() const override;
	virtual uint32 GetValueTypeHash(const void* Src) const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void ClearValueInternal(void* Data) const override;
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/*-----------------------------------------------------------------------------
	Containers
-----------------------------------------------------------------------------*/

/** A TArray member; its elements are described by Inner. */
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

public:
	FProperty* Inner = nullptr;
	/** The operations of the TArray type, made by the generated code. */
	const FScriptArrayOps* ArrayOps = nullptr;

	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, const FScriptArrayOps* InArrayOps);
	virtual ~FArrayProperty();

	virtual void AddCppProperty(FProperty* Property) override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;
	virtual bool HasDestructor() const override { return true; }
	virtual int32 GetMinAlignment() const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void ClearValueInternal(void* Data) const override;
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/** A TMap member; KeyProp and ValueProp describe its pairs. */
class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)

public:
	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	const FScriptMapOps* MapOps = nullptr;

	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, const FScriptMapOps* InMapOps);
	virtual ~FMapProperty();

	/** Takes the key property first, then the value property. */
	virtual void AddCppProperty(FProperty* Property) override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;
	virtual bool HasDestructor() const override { return true; }
	virtual int32 GetMinAlignment() const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void ClearValueInternal(void* Data) const override;
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/** A TSet member; ElementProp describes its elements. */
class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, CASTCLASS_FSetProperty)

public:
	FProperty* ElementProp = nullptr;
	const FScriptSetOps* SetOps = nullptr;

	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, const FScriptSetOps* InSetOps);
	virtual ~FSetProperty();

	virtual void AddCppProperty(FProperty* Property) override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	virtual bool SameType(const FProperty* Other) const override;
	virtual bool HasDestructor() const override { return true; }
	virtual int32 GetMinAlignment() const override;

protected:
	virtual void InitializeValueInternal(void* Dest) const override;
	virtual void DestroyValueInternal(void* Dest) const override;
	virtual void ClearValueInternal(void* Data) const override;
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	virtual void ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override;
	virtual const TCHAR* ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const override;
};

/** Index-based access to the TArray value of an array property. */
class COREUOBJECT_API FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	static FScriptArrayHelper CreateHelperFormInnerProperty(const FArrayProperty* InProperty, const void* InArray) { return FScriptArrayHelper(InProperty, InArray); }

	FORCEINLINE int32 Num() const { return Ops->Num(Array); }
	FORCEINLINE int32 NumUnchecked() const { return Num(); }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	/** The address of an element (Index == Num() is allowed for an empty array's end). */
	uint8* GetRawPtr(int32 Index = 0);
	const uint8* GetRawPtr(int32 Index = 0) const { return const_cast<FScriptArrayHelper*>(this)->GetRawPtr(Index); }
	uint8* GetElementPtr(int32 Index = 0) { return GetRawPtr(Index); }

	/** Appends a default element; returns its index. */
	int32 AddValue();
	/** Appends Count default elements; returns the index of the first. */
	int32 AddValues(int32 Count);
	int32 AddUninitializedValue() { return AddValue(); }
	int32 AddUninitializedValues(int32 Count) { return AddValues(Count); }
	void InsertValues(int32 Index, int32 Count = 1);
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);
	void EmptyAndAddValues(int32 Count);
	void EmptyAndAddUninitializedValues(int32 Count) { EmptyAndAddValues(Count); }
	/** Grows with default elements or shrinks to NewNum. */
	void Resize(int32 NewNum);
	void SwapValues(int32 A, int32 B);
	/** Takes the elements of another array of the same type, leaving it empty. */
	void MoveAssign(void* InOtherArray);

	int32 GetElementSize() const { return ElementSize; }

private:
	const FScriptArrayOps* Ops;
	void* Array;
	const FProperty* InnerProperty;
	int32 ElementSize;
};

/**
 * Index-based access to the TMap value of a map property. Indices are positions in iteration
 * order; they stay valid until the map is changed.
 */
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap);

	int32 Num() const;
	int32 NumUnchecked() const { return Num(); }
	/** One past the largest valid index. */
	int32 GetMaxIndex() const { return Num(); }
	bool IsValidIndex(int32 Index) const;

	/** The address of the pair at an index: the key's address (the value follows in the pair). */
	uint8* GetPairPtr(int32 Index) { return GetKeyPtr(Index); }
	uint8* GetKeyPtr(int32 Index);
	uint8* GetValuePtr(int32 Index);
	const uint8* GetKeyPtr(int32 Index) const { return const_cast<FScriptMapHelper*>(this)->GetKeyPtr(Index); }
	const uint8* GetValuePtr(int32 Index) const { return const_cast<FScriptMapHelper*>(this)->GetValuePtr(Index); }

	FProperty* GetKeyProperty() const { return KeyProp; }
	FProperty* GetValueProperty() const { return ValueProp; }

	/** Adds a pair; an existing pair with an equal key is replaced, key included. */
	void AddPair(const void* KeyPtr, const void* ValuePtr);
	/** The value under a key, default-constructed and added when missing. */
	uint8* FindOrAdd(const void* KeyPtr);
	/** The value under a key (the key type's own equality and hash), or null. */
	uint8* FindValueFromHash(const void* KeyPtr) const;
	/** The index of the pair with a key equal to KeyPtr, INDEX_NONE when none. */
	int32 FindMapIndexWithKey(const void* KeyPtr, int32 IndexHint = 0) const;
	uint8* FindMapPairPtrWithKey(const void* KeyPtr, int32 IndexHint = 0);
	/** Removes the pair with that key; returns whether there was one. */
	bool RemovePair(const void* KeyPtr);
	/** Removes Count pairs starting at an index. */
	void RemoveAt(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);
	/** Rebuilds the hash after keys were changed through GetKeyPtr. */
	void Rehash();

private:
	void Refresh() const;
	void Invalidate() { bPairsValid = false; }

	const FScriptMapOps* Ops;
	void* Map;
	FProperty* KeyProp;
	FProperty* ValueProp;
	mutable TArray<TPair<void*, void*>> Pairs;
	mutable bool bPairsValid = false;
};

/**
 * Index-based access to the TSet value of a set property. Indices are positions in iteration
 * order; they stay valid until the set is changed.
 */
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet);

	int32 Num() const;
	int32 NumUnchecked() const { return Num(); }
	int32 GetMaxIndex() const { return Num(); }
	bool IsValidIndex(int32 Index) const;
	uint8* GetElementPtr(int32 Index);
	const uint8* GetElementPtr(int32 Index) const { return const_cast<FScriptSetHelper*>(this)->GetElementPtr(Index); }
	FProperty* GetElementProperty() const { return ElementProp; }

	/** Adds an element, replacing an equal one. */
	void AddElement(const void* ElementToAdd);
	/** The index of the element equal to ElementToFind, INDEX_NONE when none. */
	int32 FindElementIndex(const void* ElementToFind, int32 IndexHint = 0) const;
	int32 FindElementIndexFromHash(const void* ElementToFind) const { return FindElementIndex(ElementToFind); }
	bool RemoveElement(const void* ElementToRemove);
	void RemoveAt(int32 Index, int32 Count = 1);
	void EmptyElements(int32 Slack = 0);
	void Rehash();

private:
	void Refresh() const;
	void Invalidate() { bElementsValid = false; }

	const FScriptSetOps* Ops;
	void* Set;
	FProperty* ElementProp;
	mutable TArray<void*> Elements;
	mutable bool bElementsValid = false;
};

/*-----------------------------------------------------------------------------
	Field iteration
-----------------------------------------------------------------------------*/

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
	enum DeprecatedPropertyFlags
	{
		ExcludeDeprecated = 0,
		IncludeDeprecated
	};
	enum InterfaceClassFlags
	{
		ExcludeInterfaces = 0,
		IncludeInterfaces
	};
}

/**
 * Iterates over the fields of a struct that are T: properties (FProperty and subclasses) or
 * functions (UFunction). Own fields come first, then those of each super struct.
 */
template<class T>
class TFieldIterator
{
	static constexpr bool bIsFField = std::is_base_of_v<FField, T>;
	using BaseFieldType = std::conditional_t<bIsFField, FField, UField>;

public:
	explicit TFieldIterator(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
		, bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		Field = Struct ? FirstFieldOf(Struct) : nullptr;
		IterateToNext();
	}

	FORCEINLINE explicit operator bool() const { return Field != nullptr; }
	FORCEINLINE bool operator!() const { return Field == nullptr; }
	FORCEINLINE bool operator==(const TFieldIterator& Rhs) const { return Field == Rhs.Field; }
	FORCEINLINE bool operator!=(const TFieldIterator& Rhs) const { return Field != Rhs.Field; }

	FORCEINLINE void operator++()
	{
		checkSlow(Field);
		Field = Field->Next;
		IterateToNext();
	}
	FORCEINLINE T* operator*() const { return (T*)Field; }
	FORCEINLINE T* operator->() const { return (T*)Field; }
	/** The struct whose fields are being visited. */
	FORCEINLINE const UStruct* GetStruct() const { return Struct; }

private:
	static BaseFieldType* FirstFieldOf(const UStruct* InStruct)
	{
		if constexpr (bIsFField)
		{
			return InStruct->ChildProperties;
		}
		else
		{
			return InStruct->Children;
		}
	}

	static bool IsWanted(BaseFieldType* InField)
	{
		if constexpr (bIsFField)
		{
			return InField->IsA(T::StaticClass());
		}
		else
		{
			return InField->IsA(T::StaticClass());
		}
	}

	void IterateToNext()
	{
		while (Struct)
		{
			while (Field)
			{
				if (IsWanted(Field) && (bIncludeDeprecated || !IsDeprecated(Field)))
				{
					return;
				}
				Field = Field->Next;
			}
			if (!bIncludeSuper)
			{
				Struct = nullptr;
				return;
			}
			Struct = Struct->GetSuperStruct();
			Field = Struct ? FirstFieldOf(Struct) : nullptr;
		}
	}

	static bool IsDeprecated(BaseFieldType* InField)
	{
		if constexpr (bIsFField)
		{
			const FProperty* Prop = CastField<FProperty>(InField);
			return Prop && Prop->HasAnyPropertyFlags(CPF_Deprecated);
		}
		else
		{
			return false;
		}
	}

	const UStruct* Struct;
	BaseFieldType* Field = nullptr;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

/** The property of Owner (or its supers) with that name, if it is a T; null otherwise. */
template<typename T>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	if (!Owner || FieldName.IsNone())
	{
		return nullptr;
	}
	for (TFieldIterator<FProperty> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return CastField<T>(*It);
		}
	}
	return nullptr;
}

/** The property at a path "/Script/Pkg.Struct:Property", if it is a T. */
template<typename T>
T* FindFProperty(const TCHAR* InFieldPath);

COREUOBJECT_API FProperty* FindFPropertyByPath(const TCHAR* InFieldPath);

template<typename T>
T* FindFProperty(const TCHAR* InFieldPath)
{
	return CastField<T>(FindFPropertyByPath(InFieldPath));
}

/** The child object (function) of Owner with that name, if it is a T. */
template<typename T>
T* FindUField(const UStruct* Owner, FName FieldName)
{
	if (!Owner || FieldName.IsNone())
	{
		return nullptr;
	}
	for (TFieldIterator<UField> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return Cast<T>(*It);
		}
	}
	return nullptr;
}

/*-----------------------------------------------------------------------------
	Property change notification
-----------------------------------------------------------------------------*/

namespace EPropertyChangeType
{
	typedef uint32 Type;

	inline const Type Unspecified = 1 << 0;
	inline const Type ArrayAdd = 1 << 1;
	inline const Type ArrayRemove = 1 << 2;
	inline const Type ArrayClear = 1 << 3;
	inline const Type ValueSet = 1 << 4;
	inline const Type Duplicate = 1 << 5;
	inline const Type Interactive = 1 << 6;
	inline const Type Redirected = 1 << 7;
	inline const Type ArrayMove = 1 << 8;
	inline const Type ToggleEditable = 1 << 9;
}

/** What changed: passed to UObject::PostEditChangeProperty. */
struct FPropertyChangedEvent
{
	FPropertyChangedEvent(FProperty* InProperty, EPropertyChangeType::Type InChangeType = EPropertyChangeType::Unspecified)
		: Property(InProperty)
		, MemberProperty(InProperty)
		, ChangeType(InChangeType)
	{
	}

	FName GetPropertyName() const { return Property ? Property->GetFName() : NAME_None; }
	FName GetMemberPropertyName() const { return MemberProperty ? MemberProperty->GetFName() : NAME_None; }

	/** The property that changed (an inner one for container elements). */
	FProperty* Property;
	/** The member of the object that holds the changed property. */
	FProperty* MemberProperty;
	EPropertyChangeType::Type ChangeType;
	int32 ObjectIteratorIndex = 0;
};

#include "UObject/EnumProperty.h"
#include "UObject/TextProperty.h"
