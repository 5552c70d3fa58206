// TWeakObjectPtr: a reference to an object that does not keep it alive and turns null once it is destroyed.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "UObject/ObjectPtr.h"

#include <type_traits>

class UObject;

/** Untyped weak reference: the object's index in the object array and the serial number of that slot. */
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR) {}
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }

	void operator=(const UObject* Object);
	void Reset() { ObjectIndex = -1; ObjectSerialNumber = 0; }

	/** The object, or null when it was destroyed or marked as garbage (unless bEvenIfPendingKill). */
	UObject* Get(bool bEvenIfPendingKill = false) const;
	bool IsValid(bool bEvenIfPendingKill = false) const { return Get(bEvenIfPendingKill) != nullptr; }
	/** True when this pointed at an object that is gone now. */
	bool IsStale(bool bIncludingIfPendingKill = true) const;
	bool IsExplicitlyNull() const { return ObjectIndex == -1; }

	bool operator==(const FWeakObjectPtr& Other) const { return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber; }
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return uint32(Ptr.ObjectIndex) ^ uint32(Ptr.ObjectSerialNumber); }

private:
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};

template<class T = UObject>
struct TWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR) {}
	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(U* Object) : WeakPtr((const UObject*)static_cast<const T*>(Object)) {}
	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TObjectPtr<U>& Object) : TWeakObjectPtr(Object.Get()) {}
	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : WeakPtr(Other.GetWeakPtr()) {}

	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = (const UObject*)static_cast<const T*>(Object);
		return *this;
	}
	TWeakObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		WeakPtr.Reset();
		return *this;
	}

	void Reset() { WeakPtr.Reset(); }
	T* Get(bool bEvenIfPendingKill = false) const { return (T*)WeakPtr.Get(bEvenIfPendingKill); }
	bool IsValid(bool bEvenIfPendingKill = false) const { return WeakPtr.IsValid(bEvenIfPendingKill); }
	bool IsStale(bool bIncludingIfPendingKill = true) const { return WeakPtr.IsStale(bIncludingIfPendingKill); }
	bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }

	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

	template<typename U>
	bool operator==(const TWeakObjectPtr<U>& Other) const { return WeakPtr == Other.GetWeakPtr(); }
	template<typename U>
	bool operator==(const U* Other) const { return Get() == Other; }
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }

	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	FWeakObjectPtr WeakPtr;
};

template<typename T>
FORCEINLINE TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
