/*
 * Gathers the matching objects from one snapshot at construction; a null class matches nothing,
 * because IsA rejects it.
 */
#include "UObject/UObjectIterator.h"
#include "UObject/UObjectArray.h"

FObjectIterator::FObjectIterator(UClass* InClass, bool bOnlyGCedObjects, EObjectFlags AdditionalExclusionFlags)
{
	TArray<UObject*> All;
	FUObjectArray::Get().GetAllObjects(All);
	for (UObject* Object : All)
	{
		if (Object->IsA(InClass) && !Object->HasAnyFlags(AdditionalExclusionFlags))
		{
			Objects.Add(Object);
		}
	}
}
