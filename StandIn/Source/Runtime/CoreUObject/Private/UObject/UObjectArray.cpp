/*
 * Keeps a slot table of registered objects and a hash from name to objects. Adding fills a slot,
 * records its index in the object and hashes it; removal follows that index to undo all three.
 */
#include "UObject/UObjectArray.h"
#include "UObject/Object.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogUObjectArray);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogScript);

FUObjectArray& FUObjectArray::Get()
{
	// Never destroyed: objects outlive static destruction order.
	static FUObjectArray* Singleton = new FUObjectArray();
	return *Singleton;
}

void FUObjectArray::AddObject(UObjectBase* Object)
{
	int32 Index;
	if (FreeSlots.Num() > 0)
	{
		// Takes the last slot freed: after freeing 3, then 7, the next object gets 7.
		Index = FreeSlots.Pop();
	}
	else
	{
		Index = Items.AddDefaulted();
	}
	Items[Index].Object = Object;
	// A reused index gets a new serial, distinguishing its occupants.
	Items[Index].SerialNumber = NextSerialNumber++;
	Object->InternalIndex = Index;
	HashObject(Object);
}

void FUObjectArray::RemoveObject(UObjectBase* Object)
{
	const int32 Index = Object->InternalIndex;
	// Repeated removal stops here, because the first reset InternalIndex to INDEX_NONE.
	if (!Items.IsValidIndex(Index) || Items[Index].Object != Object)
	{
		return;
	}
	UnhashObject(Object);
	Items[Index].Object = nullptr;
	Items[Index].SerialNumber = 0;
	FreeSlots.Add(Index);
	Object->InternalIndex = INDEX_NONE;
}

void FUObjectArray::HashObject(UObjectBase* Object)
{
	NameHash.FindOrAdd(Object->GetFName()).Add(Object);
}

void FUObjectArray::UnhashObject(UObjectBase* Object)
{
	// The object must still bear the name it was hashed under, or its entry is missed.
	if (TArray<UObjectBase*>* Bucket = NameHash.Find(Object->GetFName()))
	{
		Bucket->Remove(Object);
		if (Bucket->Num() == 0)
		{
			NameHash.Remove(Object->GetFName());
		}
	}
}

const TArray<UObjectBase*>* FUObjectArray::FindByName(FName Name) const
{
	// Points into the map, so don't hold it across adds or removals.
	return NameHash.Find(Name);
}

void FUObjectArray::RenameObject(UObjectBase* Object, FName NewName, UObject* NewOuter)
{
	Object->LowLevelRename(NewName, NewOuter);
}

void FUObjectArray::GetAllObjects(TArray<UObject*>& OutObjects) const
{
	OutObjects.Reset();
	for (const FUObjectItem& Item : Items)
	{
		// Freed slots remain as null holes.
		if (Item.Object)
		{
			OutObjects.Add(static_cast<UObject*>(Item.Object));
		}
	}
}

FUObjectThreadContext& FUObjectThreadContext::Get()
{
	thread_local FUObjectThreadContext Context;
	return Context;
}
