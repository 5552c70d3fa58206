// TUniquePtr: single ownership.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

// Gives an object or array one owner at a time and destroys it when that owner goes away, is reset
// or is overwritten. Cleanup goes through Reset, which hands the old pointer to the deleter held
// as a private base. Moves take the raw pointer and null the source, so the object is not deleted
// twice, and copying is disabled. The MakeUnique functions pair new or new[] with the matching
// default deleter.
template <typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TDefaultDelete(const TDefaultDelete<U>&) {}
	void operator()(T* Ptr) const { delete Ptr; }
};

template <typename T>
struct TDefaultDelete<T[]>
{
	void operator()(T* Ptr) const { delete[] Ptr; }
};

template <typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr : private Deleter
{
	// Each instantiation is a separate class, so the converting moves need this to read and clear
	// the other pointer's Ptr.
	template <typename OtherT, typename OtherDeleter> friend class TUniquePtr;
public:
	typedef T ElementType;

	TUniquePtr(TYPE_OF_NULLPTR = nullptr) : Ptr(nullptr) {}
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	explicit TUniquePtr(U* InPtr) : Ptr(InPtr) {}
	TUniquePtr(T* InPtr, const Deleter& InDeleter) : Deleter(InDeleter), Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&& Other) noexcept : Deleter(MoveTemp(Other.GetDeleter())), Ptr(Other.Ptr) { Other.Ptr = nullptr; }
	template <typename OtherT, typename OtherDeleter>
		requires std::is_convertible_v<OtherT*, T*>
	TUniquePtr(TUniquePtr<OtherT, OtherDeleter>&& Other) : Deleter(MoveTemp(Other.GetDeleter())), Ptr(Other.Ptr) { Other.Ptr = nullptr; }
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	TUniquePtr& operator=(TUniquePtr&& Other) noexcept
	{
		if (this != &Other)
		{
			Reset(Other.Ptr);
			Other.Ptr = nullptr;
			// The deleter is replaced last because Reset above must destroy the old object with
			// the deleter that came with it.
			GetDeleter() = MoveTemp(Other.GetDeleter());
		}
		return *this;
	}
	template <typename OtherT, typename OtherDeleter>
		requires std::is_convertible_v<OtherT*, T*>
	TUniquePtr& operator=(TUniquePtr<OtherT, OtherDeleter>&& Other)
	{
		Reset(Other.Ptr);
		Other.Ptr = nullptr;
		return *this;
	}
	TUniquePtr& operator=(TYPE_OF_NULLPTR) { Reset(); return *this; }

	~TUniquePtr() { Reset(); }

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return IsValid(); }
	bool operator!() const { return !IsValid(); }
	T* operator->() const { return Ptr; }
	T& operator*() const { return *Ptr; }
	T* Get() const { return Ptr; }
	// Gives up ownership without running the deleter, so the caller must destroy the returned
	// object.
	[[nodiscard]] T* Release() { T* Result = Ptr; Ptr = nullptr; return Result; }
	void Reset(T* InPtr = nullptr)
	{
		// Resetting to the pointer already held does nothing; otherwise the object would be
		// deleted while still owned.
		if (Ptr != InPtr)
		{
			T* Old = Ptr;
			// Ptr is updated before the deleter runs, so a destructor that reaches back to this
			// owner sees the new value, not the dying object.
			Ptr = InPtr;
			if (Old)
			{
				GetDeleter()(Old);
			}
		}
	}
	Deleter& GetDeleter() { return static_cast<Deleter&>(*this); }
	const Deleter& GetDeleter() const { return static_cast<const Deleter&>(*this); }

	friend bool operator==(const TUniquePtr& A, const TUniquePtr& B) { return A.Ptr == B.Ptr; }
	friend bool operator==(const TUniquePtr& A, TYPE_OF_NULLPTR) { return A.Ptr == nullptr; }
	friend bool operator!=(const TUniquePtr& A, TYPE_OF_NULLPTR) { return A.Ptr != nullptr; }
	friend uint32 GetTypeHash(const TUniquePtr& A) { return ::PointerHash(A.Ptr); }

private:
	T* Ptr;
};

template <typename T, typename Deleter>
class TUniquePtr<T[], Deleter> : private Deleter
{
public:
	TUniquePtr(TYPE_OF_NULLPTR = nullptr) : Ptr(nullptr) {}
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&& Other) noexcept : Ptr(Other.Ptr) { Other.Ptr = nullptr; }
	TUniquePtr& operator=(TUniquePtr&& Other) noexcept { if (this != &Other) { Reset(Other.Ptr); Other.Ptr = nullptr; } return *this; }
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;
	~TUniquePtr() { Reset(); }
	// The array length is not stored, so the caller must keep Index below the allocated size.
	T& operator[](SIZE_T Index) const { return Ptr[Index]; }
	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return IsValid(); }
	T* Get() const { return Ptr; }
	[[nodiscard]] T* Release() { T* Result = Ptr; Ptr = nullptr; return Result; }
	void Reset(T* InPtr = nullptr) { if (Ptr != InPtr) { T* Old = Ptr; Ptr = InPtr; if (Old) { static_cast<Deleter&>(*this)(Old); } } }
private:
	T* Ptr;
};

template <typename T, typename... TArgs>
	requires (!std::is_array_v<T>)
[[nodiscard]] FORCEINLINE TUniquePtr<T> MakeUnique(TArgs&&... Args)
{
	return TUniquePtr<T>(new T(Forward<TArgs>(Args)...));
}

// Takes an element count for T[] only; a fixed bound such as int32[4] matches neither overload.
template <typename T>
	requires std::is_unbounded_array_v<T>
[[nodiscard]] FORCEINLINE TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	// The trailing parentheses value-initialise the elements, so MakeUnique<int32[]>(4) yields
	// four zeros.
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}
