// The lowest layer of every object: class, name, outer, flags and its slot in the object array.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;

/**
 * The data every object carries. Objects are created only by the object system
 * (NewObject, StaticConstructObject_Internal), which hands the constructor its class, outer,
 * name and flags through the object initializer being run.
 */
class COREUOBJECT_API UObjectBase
{
	friend class UObjectBaseUtility;
	friend class FUObjectArray;
	friend COREUOBJECT_API UObject* StaticConstructObject_Internal(const struct FStaticConstructObjectParameters& Params);
	friend COREUOBJECT_API void GetPrivateStaticClassBody(const TCHAR*, const TCHAR*, UClass*&, void (*)(), uint32, uint32, EClassFlags, EClassCastFlags, const TCHAR*, void (*)(const FObjectInitializer&), UClass* (*)(), UClass* (*)());

protected:
	/** Takes class, outer, name and flags from the object initializer that is constructing this object. */
	UObjectBase();

public:
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;
	virtual ~UObjectBase();

	/** Checks that this pointer is an object the object system knows and that its class is sane. */
	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const;

	/** The index of this object in the object array; unique among live objects. */
	FORCEINLINE uint32 GetUniqueID() const { return (uint32)InternalIndex; }
	FORCEINLINE UClass* GetClass() const { return ClassPrivate; }
	FORCEINLINE UObject* GetOuter() const { return OuterPrivate; }
	FORCEINLINE FName GetFName() const { return NamePrivate; }
	FORCEINLINE EObjectFlags GetFlags() const { return ObjectFlags; }

	FORCEINLINE void AtomicallySetFlags(EObjectFlags FlagsToAdd) { ObjectFlags |= FlagsToAdd; }
	FORCEINLINE void AtomicallyClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }

protected:
	FORCEINLINE void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

	/** Changes name and outer, keeping the name lookup up to date. */
	void LowLevelRename(FName NewName, UObject* NewOuter = nullptr);

	/** Sets the class pointer; used while the object system boots its own classes. */
	void SetClass(UClass* NewClass) { ClassPrivate = NewClass; }

private:
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};

/** Constructs and registers every class, structure, enum and package compiled in since the last call. */
COREUOBJECT_API void ProcessNewlyLoadedUObjects(FName Package = NAME_None, bool bCanProcessNewlyLoadedObjects = true);

/** True once the object system has registered its own classes. */
COREUOBJECT_API bool UObjectInitialized();
