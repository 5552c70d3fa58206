/*
 * Takes an object's identity from the running initializer and keeps the object registered in the
 * global array from construction to destruction. An object counts as live while its array slot
 * points back at it.
 */
#include "UObject/UObjectBase.h"
#include "UObject/UObjectArray.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"

UObjectBase::UObjectBase()
{
	FObjectInitializer* Initializer = FUObjectThreadContext::Get().TopInitializer();
	checkf(Initializer && (void*)Initializer->GetObj() == (void*)this,
		TEXT("Objects must be created with NewObject, never with new or on the stack"));
	ClassPrivate = Initializer->GetClass();
	OuterPrivate = Initializer->GetOuter();
	NamePrivate = Initializer->GetName();
	ObjectFlags = Initializer->GetFlags();
	// Registration comes last because the look-up uses the name and outer set above.
	FUObjectArray::Get().AddObject(this);
}

UObjectBase::~UObjectBase()
{
	FUObjectArray::Get().RemoveObject(this);
}

bool UObjectBase::IsValidLowLevel() const
{
	const FUObjectArray& Array = FUObjectArray::Get();
	if (!Array.IsValidIndex(InternalIndex) || Array.GetItem(InternalIndex).Object != this)
	{
		return false;
	}
	return ClassPrivate != nullptr;
}

bool UObjectBase::IsValidLowLevelFast(bool bRecursive) const
{
	if (!IsValidLowLevel())
	{
		return false;
	}
	return !bRecursive || ClassPrivate == (UClass*)this || ClassPrivate->IsValidLowLevelFast(false);
}

void UObjectBase::LowLevelRename(FName NewName, UObject* NewOuter)
{
	FUObjectArray& Array = FUObjectArray::Get();
	const bool bHashed = Array.IsValidIndex(InternalIndex) && Array.GetItem(InternalIndex).Object == this;
	if (bHashed)
	{
		// Must happen under the old name; after the change the old entry could no longer be found.
		Array.UnhashObject(this);
	}
	NamePrivate = NewName;
	// A null outer keeps the current one.
	if (NewOuter)
	{
		OuterPrivate = NewOuter;
	}
	if (bHashed)
	{
		Array.HashObject(this);
	}
}
