// The table of live objects and the name look-up of the object system.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UObjectBase;
class FObjectInitializer;

DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogUObjectArray, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogProperty, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogObj, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogScript, Log, All);

/** One slot of the object array; the serial number changes each time the slot is reused. */
struct FUObjectItem
{
	UObjectBase* Object = nullptr;
	int32 SerialNumber = 0;
};

class FUObjectArray
{
public:
	static FUObjectArray& Get();

	/** Gives an object a slot and makes it findable by outer and name. */
	void AddObject(UObjectBase* Object);
	/** Frees an object's slot and removes it from the name look-up. */
	void RemoveObject(UObjectBase* Object);

	void HashObject(UObjectBase* Object);
	void UnhashObject(UObjectBase* Object);

	/** The objects with a name (any outer). */
	const TArray<UObjectBase*>* FindByName(FName Name) const;

	int32 Num() const { return Items.Num(); }
	const FUObjectItem& GetItem(int32 Index) const { return Items[Index]; }
	bool IsValidIndex(int32 Index) const { return Items.IsValidIndex(Index); }

	/** Changes an object's name and outer (for the object system's own bookkeeping). */
	static void RenameObject(UObjectBase* Object, FName NewName, UObject* NewOuter);

	/** A snapshot of every live object. */
	void GetAllObjects(TArray<UObject*>& OutObjects) const;

private:
	TArray<FUObjectItem> Items;
	TArray<int32> FreeSlots;
	TMap<FName, TArray<UObjectBase*>> NameHash;
	int32 NextSerialNumber = 1;
};

/** The object initializers being run on this thread, innermost last. */
struct FUObjectThreadContext
{
	static FUObjectThreadContext& Get();

	TArray<FObjectInitializer*> InitializerStack;

	FObjectInitializer* TopInitializer() const { return InitializerStack.Num() ? InitializerStack.Last() : nullptr; }
};
