// FStringFormatArg: one argument of FString::Format ("{0}" or "{Name}").
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"

// Tagged value that lets one list mix numbers and strings for FString::Format. The argument's C++
// type picks the constructor, which sets Type and the member that goes with it, so a reader must
// check Type before touching the union. Narrower integers and floats are widened, so one tag
// serves both sizes.
struct CORE_API FStringFormatArg
{
	enum EType
	{
		Int,
		UInt,
		Double,
		String,
		StringLiteralANSI,
		StringLiteralWIDE,
		StringLiteralUCS2,
		StringLiteralUTF8,
	};

	EType Type;
	union
	{
		int64 IntValue;
		uint64 UIntValue;
		double DoubleValue;
		const TCHAR* StringLiteralWIDEValue;
	};
	FString StringValue;

	FStringFormatArg(const int32 Value) : Type(Int), IntValue(Value) {}
	FStringFormatArg(const uint32 Value) : Type(UInt), UIntValue(Value) {}
	FStringFormatArg(const int64 Value) : Type(Int), IntValue(Value) {}
	FStringFormatArg(const uint64 Value) : Type(UInt), UIntValue(Value) {}
	FStringFormatArg(const float Value) : Type(Double), DoubleValue(Value) {}
	FStringFormatArg(const double Value) : Type(Double), DoubleValue(Value) {}
	FStringFormatArg(FString Value) : Type(String), IntValue(0), StringValue(MoveTemp(Value)) {}
	// Keeps only the pointer, so the characters must outlive this argument.
	FStringFormatArg(const TCHAR* Value) : Type(StringLiteralWIDE), StringLiteralWIDEValue(Value) {}
	// Decoded into StringValue straight away, hence the String tag and not StringLiteralANSI.
	FStringFormatArg(const ANSICHAR* Value) : Type(String), IntValue(0), StringValue(Value) {}
	FStringFormatArg(const FStringFormatArg&) = default;
	FStringFormatArg& operator=(const FStringFormatArg&) = default;

	// The text the argument expands to.
	FString ToString() const;
};

typedef TMap<FString, FStringFormatArg> FStringFormatNamedArguments;
typedef TArray<FStringFormatArg> FStringFormatOrderedArguments;
