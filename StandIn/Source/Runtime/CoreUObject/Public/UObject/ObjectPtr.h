// TObjectPtr: the engine's wrapper for object references in reflected properties.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>

// Wraps one raw object pointer and converts implicitly from and to it, so wrapped and raw pointers
// mix in assignments, calls and comparisons. Copying a wrapper copies only the address, and
// nothing here counts references. ToRawPtr accepts either form, which lets generic code get a
// plain pointer without knowing which one it holds.
class UObject;

/** A thin wrapper around an object pointer, laid out exactly as T*. */
template<typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(TYPE_OF_NULLPTR) {}
	TObjectPtr(const TObjectPtr&) = default;
	TObjectPtr& operator=(const TObjectPtr&) = default;

	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr(U* InObject)
		: Ptr(InObject)
	{
	}

	// Goes through Get() because TObjectPtr<U> is a different class, whose private Ptr is out of
	// reach here.
	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Ptr(Other.Get())
	{
	}

	TObjectPtr& operator=(TYPE_OF_NULLPTR) { Ptr = nullptr; return *this; }

	template<typename U>
		requires std::is_convertible_v<U*, T*>
	TObjectPtr& operator=(U* InObject)
	{
		Ptr = InObject;
		return *this;
	}

	FORCEINLINE T* Get() const { return Ptr; }
	FORCEINLINE operator T*() const { return Ptr; }
	FORCEINLINE T* operator->() const { return Ptr; }
	// Does not test for null, so the caller must know that the pointer is set.
	FORCEINLINE T& operator*() const { return *Ptr; }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	FORCEINLINE bool operator!() const { return Ptr == nullptr; }

	template<typename U>
	FORCEINLINE bool operator==(const TObjectPtr<U>& Other) const { return Ptr == Other.Get(); }
	template<typename U>
	FORCEINLINE bool operator==(const U* Other) const { return Ptr == Other; }
	FORCEINLINE bool operator==(TYPE_OF_NULLPTR) const { return Ptr == nullptr; }

	// Hashes the address, not the object's contents, so two distinct objects with equal contents
	// remain different keys.
	friend uint32 GetTypeHash(const TObjectPtr& Object) { return GetTypeHash(static_cast<const void*>(Object.Ptr)); }

private:
	T* Ptr = nullptr;
};

static_assert(sizeof(TObjectPtr<UObject>) == sizeof(UObject*), "TObjectPtr must be laid out as a raw pointer");

template<typename T>
FORCEINLINE T* ToRawPtr(const TObjectPtr<T>& Ptr) { return Ptr.Get(); }
template<typename T>
FORCEINLINE T* ToRawPtr(T* Ptr) { return Ptr; }
