// TEnumAsByte: an old-style enum stored in one byte.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>

// Stores an enum value in a single uint8, casting on the way in and back out. Comparison and
// hashing both work on that byte, so equal values hash alike.
template <class InEnumType>
class TEnumAsByte
{
public:
	typedef InEnumType EnumType;

	TEnumAsByte() = default;
	TEnumAsByte(const TEnumAsByte&) = default;
	TEnumAsByte& operator=(const TEnumAsByte&) = default;
	// Implicit, so a plain enum value can be assigned directly; the integer constructors are
	// explicit.
	FORCEINLINE TEnumAsByte(EnumType InValue) : Value(static_cast<uint8>(InValue)) {}
	// The cast keeps only the low eight bits: 300 is stored as 44, and 256 as 0.
	explicit FORCEINLINE TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit FORCEINLINE TEnumAsByte(uint8 InValue) : Value(InValue) {}

	bool operator==(EnumType InValue) const { return static_cast<EnumType>(Value) == InValue; }
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	bool operator!=(EnumType InValue) const { return !(*this == InValue); }
	operator EnumType() const { return static_cast<EnumType>(Value); }
	EnumType GetValue() const { return static_cast<EnumType>(Value); }
	uint8 GetIntValue() const { return Value; }

	friend uint32 GetTypeHash(const TEnumAsByte& Enum) { return GetTypeHash(Enum.Value); }

private:
	uint8 Value = 0;
};

template <typename T>
struct TIsTEnumAsByte { static constexpr bool Value = false; };
template <typename T>
struct TIsTEnumAsByte<TEnumAsByte<T>> { static constexpr bool Value = true; };
