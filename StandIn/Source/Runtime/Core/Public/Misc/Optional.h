// TOptional: a value that may be unset.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <optional>
#include <type_traits>

// Wraps std::optional so that reading an unset value fails a check. NullOpt is the tag for the
// unset state, in construction and assignment alike. Callers test IsSet, or use Get or
// GetPtrOrNull, which accept an unset object.
struct FNullOpt
{
	// Takes an int so that the tag has no default constructor and empty braces cannot turn into
	// it.
	explicit constexpr FNullOpt(int) {}
};
inline constexpr FNullOpt NullOpt{0};

// Moving from a set optional leaves it set, holding the moved-from value; call Reset to empty it.
template <typename OptionalType>
class TOptional
{
public:
	typedef OptionalType ElementType;

	TOptional() = default;
	TOptional(FNullOpt) {}
	TOptional(const OptionalType& InValue) : Value(InValue) {}
	TOptional(OptionalType&& InValue) : Value(MoveTemp(InValue)) {}
	template <typename... ArgTypes>
	explicit TOptional(EInPlace, ArgTypes&&... Args) : Value(std::in_place, Forward<ArgTypes>(Args)...) {}

	TOptional& operator=(const OptionalType& InValue) { Value = InValue; return *this; }
	TOptional& operator=(OptionalType&& InValue) { Value = MoveTemp(InValue); return *this; }
	TOptional& operator=(FNullOpt) { Value.reset(); return *this; }

	// Destroys the current value before building the new one, so the arguments must not refer into
	// the old value.
	template <typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args) { return Value.emplace(Forward<ArgTypes>(Args)...); }
	void Reset() { Value.reset(); }

	bool IsSet() const { return Value.has_value(); }
	explicit operator bool() const { return IsSet(); }

	OptionalType& GetValue() { checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead.")); return *Value; }
	const OptionalType& GetValue() const { checkf(IsSet(), TEXT("It is an error to call GetValue() on an unset TOptional. Please either check IsSet() or use Get(DefaultValue) instead.")); return *Value; }
	// Both operators go through GetValue and so share its check.
	OptionalType* operator->() { return &GetValue(); }
	const OptionalType* operator->() const { return &GetValue(); }
	OptionalType& operator*() { return GetValue(); }
	const OptionalType& operator*() const { return GetValue(); }
	// Returns a reference, possibly to DefaultValue itself; with a temporary default, copy the
	// result within the same expression.
	const OptionalType& Get(const OptionalType& DefaultValue) const { return IsSet() ? *Value : DefaultValue; }
	OptionalType* GetPtrOrNull() { return IsSet() ? &*Value : nullptr; }
	const OptionalType* GetPtrOrNull() const { return IsSet() ? &*Value : nullptr; }

	// Two unset optionals are equal, and an unset one never equals a set one.
	friend bool operator==(const TOptional& A, const TOptional& B) { return A.Value == B.Value; }
	friend bool operator!=(const TOptional& A, const TOptional& B) { return !(A == B); }
	// A set value whose hash is 0 collides with the unset state, but equality still tells them
	// apart.
	friend uint32 GetTypeHash(const TOptional& Optional) { return Optional.IsSet() ? GetTypeHash(*Optional.Value) : 0; }

private:
	std::optional<OptionalType> Value;
};

// Decaying strips references and const, so passing a const int variable yields TOptional<int>.
template <typename T>
TOptional<std::decay_t<T>> MakeOptional(T&& Value)
{
	return TOptional<std::decay_t<T>>(Forward<T>(Value));
}
