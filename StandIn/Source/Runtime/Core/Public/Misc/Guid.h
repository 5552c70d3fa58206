// FGuid: a 128-bit globally unique identifier.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

// Holds a 128-bit identifier as four 32-bit words and converts it to and from text in the layouts
// listed here. The all-zero value, which default construction gives, stands for "no identifier".
// Equality, ordering and hashing use all four words, so it can serve as a key.
enum class EGuidFormats
{
	// "00000000000000000000000000000000"
	Digits,
	// "00000000-0000-0000-0000-000000000000"
	DigitsWithHyphens,
	// "{00000000-0000-0000-0000-000000000000}"
	DigitsWithHyphensInBraces,
	// "(00000000-0000-0000-0000-000000000000)"
	DigitsWithHyphensInParentheses,
	// "{0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}"
	HexValuesInBraces,
	// "00000000-00000000-00000000-00000000"
	UniqueObjectGuid,
	DigitsLower,
	DigitsWithHyphensLower,
};

struct CORE_API FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	static FGuid NewGuid();
	static bool Parse(const FString& GuidString, FGuid& OutGuid);

	bool IsValid() const { return (A | B | C | D) != 0; }
	void Invalidate() { A = B = C = D = 0; }
	FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;

	// XOR leaves 0 for equal words, and OR gathers any difference into one test.
	friend bool operator==(const FGuid& X, const FGuid& Y) { return ((X.A ^ Y.A) | (X.B ^ Y.B) | (X.C ^ Y.C) | (X.D ^ Y.D)) == 0; }
	friend bool operator!=(const FGuid& X, const FGuid& Y) { return !(X == Y); }
	// The first differing word decides, from A down to D, which gives a strict total order.
	friend bool operator<(const FGuid& X, const FGuid& Y)
	{
		return X.A != Y.A ? X.A < Y.A : X.B != Y.B ? X.B < Y.B : X.C != Y.C ? X.C < Y.C : X.D < Y.D;
	}
	friend uint32 GetTypeHash(const FGuid& Guid) { return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D)); }
	// Any index other than 0, 1 or 2 reaches D, so callers keep to 0 to 3.
	uint32& operator[](int32 Index) { return Index == 0 ? A : Index == 1 ? B : Index == 2 ? C : D; }
};

inline FString LexToString(const FGuid& Value) { return Value.ToString(); }
