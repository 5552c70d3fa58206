/*
 * Remembers an object by slot index and serial number instead of by address, so a reused slot is
 * not mistaken for the original object.
 */
#include "UObject/WeakObjectPtrTemplates.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

void FWeakObjectPtr::operator=(const UObject* Object)
{
	if (Object && Object->IsValidLowLevel())
	{
		ObjectIndex = (int32)Object->GetUniqueID();
		ObjectSerialNumber = FUObjectArray::Get().GetItem(ObjectIndex).SerialNumber;
	}
	else
	{
		Reset();
	}
}

UObject* FWeakObjectPtr::Get(bool bEvenIfPendingKill) const
{
	const FUObjectArray& Array = FUObjectArray::Get();
	if (ObjectIndex < 0 || !Array.IsValidIndex(ObjectIndex))
	{
		return nullptr;
	}
	const FUObjectItem& Item = Array.GetItem(ObjectIndex);
	// A pointer stored with serial 9 stops resolving once its slot is empty or holds serial 12.
	if (!Item.Object || Item.SerialNumber != ObjectSerialNumber)
	{
		return nullptr;
	}
	UObject* Object = static_cast<UObject*>(Item.Object);
	if (!bEvenIfPendingKill && !::IsValid(Object))
	{
		return nullptr;
	}
	return Object;
}

bool FWeakObjectPtr::IsStale(bool bIncludingIfPendingKill) const
{
	// A negative index refers to no slot and is never stale.
	return ObjectIndex >= 0 && Get(!bIncludingIfPendingKill) == nullptr;
}
