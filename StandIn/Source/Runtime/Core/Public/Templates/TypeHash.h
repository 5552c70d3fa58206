// GetTypeHash for the fundamental types, and HashCombine.
#pragma once

#include "CoreTypes.h"
#include <type_traits>

// Reduces integers, enums, floats and pointers to 32-bit hashes and mixes hashes together, with
// equal values of one type hashing alike. Neither combiner is symmetric, so parts must be combined
// in a fixed order.
FORCEINLINE constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9e3779b9;
	A += B;
	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);
	return C;
}

FORCEINLINE constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2));
}

FORCEINLINE uint32 PointerHash(const void* Key)
{
	// Dropping four bits makes addresses in one 16-byte block collide: 0x1000 and 0x1008 both
	// become 0x100.
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	return uint32(PtrInt) ^ uint32(PtrInt >> 32);
}

template <typename T>
	requires std::is_integral_v<T>
FORCEINLINE constexpr uint32 GetTypeHash(T Value)
{
	if constexpr (sizeof(T) <= 4)
	{
		return uint32(Value);
	}
	else
	{
		// For 0x0000000200000005 this gives 5 + 2 * 23 = 51.
		return uint32(uint64(Value)) + (uint32(uint64(Value) >> 32) * 23);
	}
}

template <typename T>
	requires std::is_enum_v<T>
FORCEINLINE constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(std::underlying_type_t<T>(Value));
}

FORCEINLINE uint32 GetTypeHash(float Value)
{
	// Negative zero equals zero but has different bits, so both are stored as 0.0f to hash alike.
	union { float F; uint32 U; } Bits{Value == 0.0f ? 0.0f : Value};
	return Bits.U;
}

FORCEINLINE uint32 GetTypeHash(double Value)
{
	union { double D; uint64 U; } Bits{Value == 0.0 ? 0.0 : Value};
	return GetTypeHash(Bits.U);
}

template <typename T>
FORCEINLINE uint32 GetTypeHash(T* Value)
{
	return PointerHash(Value);
}

FORCEINLINE uint32 GetTypeHash(TYPE_OF_NULLPTR)
{
	return 0;
}
