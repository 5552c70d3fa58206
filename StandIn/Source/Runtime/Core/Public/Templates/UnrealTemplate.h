// Move, forward, swap and small type helpers.
#pragma once

#include "CoreTypes.h"
#include <type_traits>
#include <utility>

// Reference casts that let values be moved or passed on without copying, small helpers built on
// them, trait wrappers, a base that blocks copying, and a scope guard. Swap and Exchange rely on
// MoveTemp, so their variables must not be const.
template <typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

// Accepts a const object, which MoveTemp rejects; the result is then a const rvalue, so a normal
// move constructor cannot bind to it and a copy is usually made.
template <typename T>
FORCEINLINE constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
	return static_cast<std::remove_reference_t<T>&&>(Obj);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template <typename T>
FORCEINLINE constexpr T&& Forward(std::remove_reference_t<T>&& Obj) noexcept
{
	return static_cast<T&&>(Obj);
}

template <typename T>
FORCEINLINE void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

// With Value at 3, Exchange(Value, 7) returns 3 and leaves 7.
template <typename T, typename U = T>
FORCEINLINE T Exchange(T& Value, U&& NewValue)
{
	T Old = MoveTemp(Value);
	Value = Forward<U>(NewValue);
	return Old;
}

template <typename T>
FORCEINLINE T CopyTemp(const T& Value)
{
	return Value;
}

template <typename T>
struct TRemoveReference { typedef std::remove_reference_t<T> Type; };
template <typename T>
struct TDecay { typedef std::decay_t<T> Type; };
template <typename T>
struct TIsPointer { enum { Value = std::is_pointer_v<T> }; };

// Non-copyable base, as the engine's.
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;
private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

// Restores a variable to its old value at scope exit.
template <typename T>
class TGuardValue
{
public:
	// OldValue is copied before Ref is overwritten. The guard holds a reference, so the variable
	// must outlive it.
	TGuardValue(T& InRef, const T& NewValue) : Ref(InRef), OldValue(InRef) { Ref = NewValue; }
	~TGuardValue() { Ref = OldValue; }
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;
private:
	T& Ref;
	T OldValue;
};
