// Creating, finding and naming objects; the object initializer; the object system's delegates.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Delegates/Delegate.h"

#include <type_traits>

class UObject;
class UClass;
class UPackage;
class UStruct;

/*-----------------------------------------------------------------------------
	Object initializer
-----------------------------------------------------------------------------*/

/**
 * What a constructor of an object is given: the memory, class, outer, name, flags and template of
 * the object being created. The innermost initializer being run is FObjectInitializer::Get().
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, UObject* InObjectArchetype);
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	/** The object being constructed. */
	FORCEINLINE UObject* GetObj() const { return Obj; }
	FORCEINLINE UClass* GetClass() const { return Class; }
	FORCEINLINE UObject* GetOuter() const { return Outer; }
	FORCEINLINE FName GetName() const { return Name; }
	FORCEINLINE EObjectFlags GetFlags() const { return Flags; }
	/** The object whose property values the new object starts from (its template or class default object). */
	FORCEINLINE UObject* GetArchetype() const { return ObjectArchetype; }

	/** Creates a sub-object of the object being constructed. */
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired = true, bool bIsTransient = false) const;

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ true, bTransient));
	}

	/** The initializer of the object being constructed on this thread; fatal outside construction. */
	static FObjectInitializer& Get();

private:
	friend COREUOBJECT_API UObject* StaticConstructObject_Internal(const struct FStaticConstructObjectParameters& Params);
	friend class UObjectBase;

	UObject* Obj = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	UObject* ObjectArchetype = nullptr;
};

/*-----------------------------------------------------------------------------
	Packages
-----------------------------------------------------------------------------*/

/** Finds or creates the package with a long package name ("/Game/Maps/Map"). */
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
/** Finds a package by name, or null. */
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
/** The package of objects that are never saved: "/Engine/Transient". */
COREUOBJECT_API UPackage* GetTransientPackage();

/*-----------------------------------------------------------------------------
	Construction
-----------------------------------------------------------------------------*/

struct FStaticConstructObjectParameters
{
	/** The class of the object to create. */
	const UClass* Class = nullptr;
	/** Its outer; only packages may have none. */
	UObject* Outer = nullptr;
	/** Its name; a unique name is made when None. */
	FName Name;
	/** Flags to set on it. */
	EObjectFlags SetFlags = RF_NoFlags;
	/** The object whose property values it starts from; the class default object when null. */
	UObject* Template = nullptr;
	/** Copy transient properties from the class default object too. */
	bool bCopyTransientsFromClassDefaults = false;

	FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}
};

namespace UECodeGen_Private
{
	/** Constructs a class that declares no constructor: default-constructed when it can be, else from the initializer. */
	template<class T>
	void ConstructWithDefaultOrInitializer(const FObjectInitializer& X)
	{
		if constexpr (std::is_default_constructible_v<T>)
		{
			new ((EInternal*)X.GetObj()) T;
		}
		else
		{
			new ((EInternal*)X.GetObj()) T(X);
		}
	}
}

/** Creates an object: the heart of NewObject. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

/** Creates an object of a class, or one of its subclasses given by Class. */
template<class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false)
{
	if (Name == NAME_None)
	{
		check(!(Flags & RF_ClassDefaultObject));
	}
	checkf(Class, TEXT("NewObject called with a null class"));
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

/** Creates an object of class T in the transient package, or in Outer. */
template<class T>
T* NewObject(UObject* Outer = (UObject*)GetTransientPackage())
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template<class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false)
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

/** A name no object in Outer has yet: "Base_0", "Base_1"... (the class name when BaseName is None). */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

/** Copies an object and its sub-objects into a new outer. */
COREUOBJECT_API UObject* StaticDuplicateObject(UObject const* SourceObject, UObject* DestOuter, const FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags, UClass* DestClass = nullptr);

template<class T>
T* DuplicateObject(T const* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	if (SourceObject != nullptr)
	{
		if (Outer == nullptr)
		{
			Outer = (UObject*)GetTransientPackage();
		}
		return (T*)StaticDuplicateObject(SourceObject, Outer, Name);
	}
	return nullptr;
}

/*-----------------------------------------------------------------------------
	Finding
-----------------------------------------------------------------------------*/

/**
 * Finds an object by name in an outer, or by path with a null outer ("/Script/Pkg.Name",
 * "/Game/A/B.B", "/Game/A/B.B:Sub"). With ExactClass, the object's class must be Class itself.
 */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
/** Finds an object by name directly in an outer (no path parsing). */
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false, EObjectFlags ExcludeFlags = RF_NoFlags);

template<class T>
inline T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}

template<class T>
inline T* FindObjectFast(UObject* Outer, FName Name, bool ExactClass = false, EObjectFlags ExclusiveFlags = RF_NoFlags)
{
	return (T*)StaticFindObjectFast(T::StaticClass(), Outer, Name, ExactClass, ExclusiveFlags);
}

template<class T>
inline T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	T* Result = FindObject<T>(Outer, Name, ExactClass);
	checkf(Result, TEXT("Failed to find object"));
	return Result;
}

enum class EFindFirstObjectOptions
{
	None = 0,
	ExactClass = 1 << 1,
	NativeFirst = 1 << 2,
	EnsureIfAmbiguous = 1 << 3
};
ENUM_CLASS_FLAGS(EFindFirstObjectOptions);

/** Finds the first object with a short name in any package (or by path). */
COREUOBJECT_API UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None, ELogVerbosity::Type AmbiguousMessageVerbosity = ELogVerbosity::NoLogging, const TCHAR* InCurrentOperation = nullptr);

template<class T>
inline T* FindFirstObject(const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None, ELogVerbosity::Type AmbiguousMessageVerbosity = ELogVerbosity::NoLogging, const TCHAR* InCurrentOperation = nullptr)
{
	return (T*)StaticFindFirstObject(T::StaticClass(), Name, Options, AmbiguousMessageVerbosity, InCurrentOperation);
}

/** Finds an object by path; the stand-in loads nothing that is not in memory already. */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0);

template<class T>
inline T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = 0)
{
	return (T*)StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

/** Calls a function for every object whose outer is Outer (and, when asked, their inners). */
COREUOBJECT_API void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags);
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true, EObjectFlags ExclusionFlags = RF_NoFlags);
/** Every object of a class (and, when asked, of its subclasses). */
COREUOBJECT_API void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses = true, EObjectFlags ExcludeFlags = RF_ClassDefaultObject);
COREUOBJECT_API void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses = true, EObjectFlags ExcludeFlags = RF_ClassDefaultObject);
/** Every class derived from a class (not the class itself). */
COREUOBJECT_API void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive = true);

/*-----------------------------------------------------------------------------
	Defaults
-----------------------------------------------------------------------------*/

/** The class default object of T. */
template<class T>
inline const T* GetDefault()
{
	return (const T*)T::StaticClass()->GetDefaultObject();
}

/** The class default object of Class, as T (defined in UObject/Class.h). */
template<class T>
inline const T* GetDefault(UClass* Class);

template<class T>
inline T* GetMutableDefault()
{
	return (T*)T::StaticClass()->GetDefaultObject();
}

template<class T>
inline T* GetMutableDefault(UClass* Class);

/*-----------------------------------------------------------------------------
	Garbage and transactions
-----------------------------------------------------------------------------*/

#define GARBAGE_COLLECTION_KEEPFLAGS RF_NoFlags

/**
 * Destroys every object marked as garbage that is not rooted or standalone (RF_Standalone objects
 * too when KeepFlags does not hold it): BeginDestroy, FinishDestroy, then gone from all look-ups.
 * The memory stays allocated, so stale raw pointers do not crash; weak pointers turn invalid.
 */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = GARBAGE_COLLECTION_KEEPFLAGS, bool bPerformFullPurge = true);

/** Records an object in the open transaction, if any; marks its package dirty when asked. */
COREUOBJECT_API bool SaveToTransactionBuffer(UObject* Object, bool bMarkDirty);

/*-----------------------------------------------------------------------------
	Delegates
-----------------------------------------------------------------------------*/

struct FPropertyChangedEvent;

/** Events of the object system. */
struct COREUOBJECT_API FCoreUObjectDelegates
{
	/** Broadcast with the package name ("/Script/Module") after the types compiled into a module were registered. */
	DECLARE_MULTICAST_DELEGATE_OneParam(FCompiledInUObjectsRegisteredDelegate, FName /*Package*/);
	static FCompiledInUObjectsRegisteredDelegate CompiledInUObjectsRegisteredDelegate;

#if WITH_EDITOR
	/** Broadcast after a property of an object was changed in the editor. */
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnObjectPropertyChanged, UObject*, struct FPropertyChangedEvent&);
	static FOnObjectPropertyChanged OnObjectPropertyChanged;

	/** Broadcast when Modify was called on an object. */
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnObjectModified, UObject*);
	static FOnObjectModified OnObjectModified;
#endif

	/** Broadcast before garbage is collected. */
	static FSimpleMulticastDelegate& GetPreGarbageCollectDelegate();
	/** Broadcast after garbage was collected. */
	static FSimpleMulticastDelegate& GetPostGarbageCollect();
};
