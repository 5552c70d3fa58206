// TObjectIterator: every live object of a class.
#pragma once

#include "UObject/Object.h"
#include "UObject/Class.h"

/** Iterates over every live object whose class is (or derives from) the given class. */
class COREUOBJECT_API FObjectIterator
{
public:
	explicit FObjectIterator(UClass* InClass = UObject::StaticClass(), bool bOnlyGCedObjects = false, EObjectFlags AdditionalExclusionFlags = RF_NoFlags);

	FORCEINLINE void operator++() { Advance(); }
	FORCEINLINE explicit operator bool() const { return Index < Objects.Num(); }
	FORCEINLINE bool operator!() const { return !(bool)*this; }
	FORCEINLINE UObject* operator*() const { return Objects[Index]; }
	FORCEINLINE UObject* operator->() const { return Objects[Index]; }

protected:
	void Advance() { ++Index; }

	/** A snapshot taken at construction, so objects created while iterating are not visited. */
	TArray<UObject*> Objects;
	int32 Index = 0;
};

template<class T>
class TObjectIterator : public FObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true)
		: FObjectIterator(T::StaticClass(), false, AdditionalExclusionFlags)
	{
		if (!bIncludeDerivedClasses)
		{
			UClass* ExactClass = T::StaticClass();
			Objects.RemoveAll([ExactClass](UObject* Object) { return Object->GetClass() != ExactClass; });
		}
	}

	FORCEINLINE T* operator*() const { return (T*)FObjectIterator::operator*(); }
	FORCEINLINE T* operator->() const { return (T*)FObjectIterator::operator->(); }
};
