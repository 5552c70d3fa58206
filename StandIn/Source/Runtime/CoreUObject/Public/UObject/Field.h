// FField: the light-weight reflected fields (properties) that are not objects.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UStruct;
class UField;
class FField;
class FProperty;

/** The class of a field, such as "BoolProperty"; fields are not objects, so they have their own class type. */
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InCPPName, uint64 InId, uint64 InCastFlags, FFieldClass* InSuperClass, FField* (*ConstructFnPtr)(const class FFieldVariant&, const FName&, EObjectFlags));
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	/** The name without the F prefix, for example "BoolProperty". */
	FString GetName() const { return Name.ToString(); }
	FName GetFName() const { return Name; }
	uint64 GetId() const { return Id; }
	uint64 GetCastFlags() const { return CastFlags; }
	bool HasAnyCastFlags(const uint64 InCastFlags) const { return !!(CastFlags & InCastFlags); }
	bool HasAllCastFlags(const uint64 InCastFlags) const { return (CastFlags & InCastFlags) == InCastFlags; }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	bool IsChildOf(const FFieldClass* InClass) const;

	/** Creates a field of this class. */
	FField* Construct(const class FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags = RF_NoFlags) const
	{
		return ConstructFn(InOwner, InName, InFlags);
	}

	/** Every field class registered so far. */
	static TArray<FFieldClass*>& GetAllFieldClasses();

private:
	FName Name;
	uint64 Id;
	uint64 CastFlags;
	FFieldClass* SuperClass;
	FField* (*ConstructFn)(const class FFieldVariant&, const FName&, EObjectFlags);
};

/** The owner of a field: an object (a struct, class or function) or another field (a container). */
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(TYPE_OF_NULLPTR) {}
	FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)) {}
	FFieldVariant(const UObject* InObject) : Object(const_cast<UObject*>(InObject)), bIsUObject(InObject != nullptr) {}
	template<typename T>
		requires std::is_base_of_v<UObject, T>
	FFieldVariant(const T* InObject) : FFieldVariant(static_cast<const UObject*>(InObject)) {}
	template<typename T>
		requires std::is_base_of_v<FField, T>
	FFieldVariant(const T* InField) : FFieldVariant(static_cast<const FField*>(InField)) {}

	bool IsUObject() const { return bIsUObject; }
	bool IsValid() const { return bIsUObject ? Object != nullptr : Field != nullptr; }
	explicit operator bool() const { return IsValid(); }

	FField* ToField() const { return bIsUObject ? nullptr : Field; }
	UObject* ToUObject() const { return bIsUObject ? Object : nullptr; }

	FName GetFName() const;
	FString GetName() const { return GetFName().ToString(); }
	FString GetFullName() const;
	FString GetPathName() const;
	bool IsA(const UClass* InClass) const;
	bool IsA(const FFieldClass* InClass) const;

	template<typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	template<typename T>
	T* Get() const;

	bool operator==(const FFieldVariant& Other) const { return bIsUObject == Other.bIsUObject && (bIsUObject ? Object == Other.Object : Field == Other.Field); }

private:
	FField* Field = nullptr;
	UObject* Object = nullptr;
	bool bIsUObject = false;
};

namespace UE::CoreUObject::Private
{
	/** Creates a field of a concrete field type; abstract field types cannot be created. */
	template<typename TClass>
	FField* NewFieldOfType(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags)
	{
		if constexpr (std::is_abstract_v<TClass>)
		{
			return nullptr;
		}
		else
		{
			return new TClass(InOwner, InName, InFlags);
		}
	}
}

/** Declares the field class plumbing of one FField subclass. */
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags) \
private: \
	TClass& operator=(TClass&&) = delete; \
	TClass& operator=(const TClass&) = delete; \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static constexpr uint64 StaticClassCastFlagsPrivate() { return uint64(TStaticFlags); } \
	static constexpr uint64 StaticClassCastFlags() { return uint64(TStaticFlags) | Super::StaticClassCastFlags(); } \
	static FFieldClass* StaticClass(); \
	static FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InObjectFlags); \
	virtual FFieldClass* GetFieldClassPrivate() const override { return StaticClass(); } \
	inline void* operator new(const size_t InSize) { return ::operator new(InSize); } \
	inline void operator delete(void* InMem) noexcept { ::operator delete(InMem); }

/** Defines the field class of one FField subclass; its name is the C++ name without the F. */
#define IMPLEMENT_FIELD(TClass) \
	FField* TClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) \
	{ \
		return UE::CoreUObject::Private::NewFieldOfType<TClass>(InOwner, InName, InFlags); \
	} \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass StaticFieldClass(TEXT(#TClass), TClass::StaticClassCastFlagsPrivate(), TClass::StaticClassCastFlags(), TClass::Super::StaticClass(), &TClass::Construct); \
		return &StaticFieldClass; \
	}

/** The base of every property. Fields live in a linked list owned by their struct (or container property). */
class COREUOBJECT_API FField
{
public:
	typedef FField Super;
	typedef FField ThisClass;
	static constexpr uint64 StaticClassCastFlagsPrivate() { return uint64(CASTCLASS_None); }
	static constexpr uint64 StaticClassCastFlags() { return uint64(CASTCLASS_None); }
	static FFieldClass* StaticClass();
	static FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InObjectFlags);

	FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;
	virtual ~FField();

	/** The class of this field, for example the class named "BoolProperty". */
	FFieldClass* GetClass() const { return GetFieldClassPrivate(); }
	virtual FFieldClass* GetFieldClassPrivate() const { return StaticClass(); }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	void GetName(FString& OutName) const { OutName = GetName(); }
	/** "/Script/Pkg.Struct:Property". */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	/** "BoolProperty /Script/Pkg.Struct:Property". */
	FString GetFullName() const;
	/** The authored name shown in the editor: "DisplayName" metadata, or the name made readable. */
	FString GetAuthoredName() const { return GetName(); }
#if WITH_EDITORONLY_DATA
	FText GetDisplayNameText() const;
	FText GetToolTipText(bool bShortTooltip = false) const;
#endif

	EObjectFlags GetFlags() const { return FlagsPrivate; }
	void SetFlags(EObjectFlags NewFlags) { FlagsPrivate |= NewFlags; }
	void ClearFlags(EObjectFlags NewFlags) { FlagsPrivate &= ~NewFlags; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) == FlagsToCheck; }

	bool IsA(const FFieldClass* FieldType) const { return FieldType && GetClass()->IsChildOf(FieldType); }
	template<typename T>
	bool IsA() const
	{
		if constexpr (T::StaticClassCastFlagsPrivate() != 0)
		{
			return GetClass()->HasAnyCastFlags(T::StaticClassCastFlagsPrivate());
		}
		else
		{
			return IsA(T::StaticClass());
		}
	}

	/*----- Owner -----*/

	FFieldVariant GetOwnerVariant() const { return Owner; }
	/** The struct this field belongs to, looking through containers. */
	UStruct* GetOwnerStruct() const;
	/** The class this field belongs to, or null when it belongs to a script struct. */
	UClass* GetOwnerClass() const;
	/** The object this field belongs to, looking through containers. */
	UObject* GetOwnerUObject() const;
	/** The first owner that is (or derives from) T. */
	template<typename T>
	T* GetOwner() const;

	/*----- Metadata (editor only) -----*/

#if WITH_EDITORONLY_DATA
	bool HasMetaData(const TCHAR* Key) const { return FindMetaData(Key) != nullptr; }
	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	/** The value of a metadata key, or null. */
	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	/** The value of a metadata key, or an empty string. */
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, FString&& InValue);
	void RemoveMetaData(const TCHAR* Key);
	bool GetBoolMetaData(const TCHAR* Key) const;
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetIntMetaData(const TCHAR* Key) const;
	float GetFloatMetaData(const TCHAR* Key) const;
	/** Every metadata pair of this field, or null when it has none. */
	const TMap<FName, FString>* GetMetaDataMap() const { return MetaDataMap; }
	void CopyMetaData(const FField* InSourceField, FField* InDestField);
#endif

	/** Adds an inner property to a container property (array inner, map key and value, set element). */
	virtual void AddCppProperty(FProperty* Property);

	/** The next field of the owner's list. */
	FField* Next = nullptr;

protected:
	FFieldVariant Owner;
	FName NamePrivate;
	EObjectFlags FlagsPrivate;
#if WITH_EDITORONLY_DATA
	TMap<FName, FString>* MetaDataMap = nullptr;
#endif
};

template<typename T>
T* FFieldVariant::Get() const
{
	if constexpr (std::is_base_of_v<FField, T>)
	{
		return (!bIsUObject && Field && Field->IsA<T>()) ? static_cast<T*>(Field) : nullptr;
	}
	else
	{
		UObject* Obj = ToUObject();
		return (Obj && IsA(T::StaticClass())) ? static_cast<T*>(Obj) : nullptr;
	}
}

template<typename T>
T* FField::GetOwner() const
{
	FFieldVariant Current = Owner;
	while (Current.IsValid())
	{
		if (T* Found = Current.Get<T>())
		{
			return Found;
		}
		if (Current.IsUObject())
		{
			return nullptr;
		}
		Current = Current.ToField()->GetOwnerVariant();
	}
	return nullptr;
}

/** The field as T, or null when it is of another kind. */
template<typename FieldType>
FORCEINLINE FieldType* CastField(FField* Src)
{
	return (Src && Src->IsA<FieldType>()) ? static_cast<FieldType*>(Src) : nullptr;
}

template<typename FieldType>
FORCEINLINE const FieldType* CastField(const FField* Src)
{
	return (Src && Src->IsA<FieldType>()) ? static_cast<const FieldType*>(Src) : nullptr;
}

/** The field as T; a field of another kind is a fatal error. */
template<typename FieldType>
FORCEINLINE FieldType* CastFieldChecked(FField* Src)
{
	checkf(!Src || Src->IsA<FieldType>(), TEXT("CastFieldChecked failed"));
	return static_cast<FieldType*>(Src);
}

template<typename FieldType>
FORCEINLINE const FieldType* CastFieldChecked(const FField* Src)
{
	checkf(!Src || Src->IsA<FieldType>(), TEXT("CastFieldChecked failed"));
	return static_cast<const FieldType*>(Src);
}

/** The field as T, or null; a null source is accepted as in the engine. */
template<typename FieldType>
FORCEINLINE FieldType* CastFieldCheckedNullAllowed(FField* Src)
{
	return CastFieldChecked<FieldType>(Src);
}

/** The field class of a field type, named as in the engine. */
template<typename FieldType>
FORCEINLINE FFieldClass* GetFieldClass()
{
	return FieldType::StaticClass();
}
