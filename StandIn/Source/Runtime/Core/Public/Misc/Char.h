// Character classification and case mapping (TChar<CharType> / FChar).
#pragma once

#include "CoreTypes.h"
#include <type_traits>

// Classifies and case-maps single characters without locale tables, as constexpr functions for any
// character type. The range tests work on the unsigned value from ToUnsigned. Letters and digits
// are ASCII only, while whitespace and line breaks include some Unicode code points.
template <typename CharType>
struct TChar
{
	static constexpr CharType LineFeed = CharType('\n');
	static constexpr CharType CarriageReturn = CharType('\r');

	// Goes through the unsigned type of the same width first; a signed char of -23 would otherwise
	// widen to 0xFFFFFFE9 instead of 233.
	static constexpr uint32 ToUnsigned(CharType Char) { return uint32(std::make_unsigned_t<CharType>(Char)); }

	// Case mapping covers ASCII, as the engine's.
	static constexpr CharType ToUpper(CharType Char)
	{
		// One unsigned comparison checks both bounds, since values below 'a' wrap to huge numbers.
		// 'q' gives 113 - 97 = 16, so it maps to 81, 'Q'.
		return (ToUnsigned(Char) - 'a' < 26u) ? CharType(ToUnsigned(Char) - 32) : Char;
	}
	static constexpr CharType ToLower(CharType Char)
	{
		return (ToUnsigned(Char) - 'A' < 26u) ? CharType(ToUnsigned(Char) + 32) : Char;
	}
	static constexpr bool IsUpper(CharType Char) { return ToUnsigned(Char) - 'A' < 26u; }
	static constexpr bool IsLower(CharType Char) { return ToUnsigned(Char) - 'a' < 26u; }
	static constexpr bool IsAlpha(CharType Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(CharType Char) { return ToUnsigned(Char) - '0' < 10u; }
	static constexpr bool IsAlnum(CharType Char) { return IsAlpha(Char) || IsDigit(Char); }
	static constexpr bool IsHexDigit(CharType Char)
	{
		return IsDigit(Char) || ToUnsigned(Char) - 'a' < 6u || ToUnsigned(Char) - 'A' < 6u;
	}
	static constexpr bool IsOctDigit(CharType Char) { return ToUnsigned(Char) - '0' < 8u; }
	static constexpr bool IsPunct(CharType Char)
	{
		const uint32 C = ToUnsigned(Char);
		// These ranges are all the visible ASCII characters that are not alphanumeric, so '$', '+'
		// and '_' count too.
		return (C >= 33 && C <= 47) || (C >= 58 && C <= 64) || (C >= 91 && C <= 96) || (C >= 123 && C <= 126);
	}
	static constexpr bool IsPrint(CharType Char) { return ToUnsigned(Char) >= 32 && ToUnsigned(Char) != 127; }
	static constexpr bool IsGraph(CharType Char) { return IsPrint(Char) && ToUnsigned(Char) != 32; }
	static constexpr bool IsUnderscore(CharType Char) { return Char == CharType('_'); }
	static constexpr bool IsIdentifier(CharType Char) { return IsAlnum(Char) || IsUnderscore(Char); }
	static constexpr bool IsLinebreak(CharType Char)
	{
		const uint32 C = ToUnsigned(Char);
		return (C >= 0x0a && C <= 0x0d) || C == 0x85 || C == 0x2028 || C == 0x2029;
	}
	static constexpr bool IsWhitespace(CharType Char)
	{
		// Contains every character IsLinebreak accepts.
		const uint32 C = ToUnsigned(Char);
		return C == ' ' || (C >= 0x09 && C <= 0x0d) || C == 0x85 || C == 0xa0 || C == 0x1680
			|| (C >= 0x2000 && C <= 0x200a) || C == 0x2028 || C == 0x2029 || C == 0x202f || C == 0x205f || C == 0x3000;
	}
	// Does no range check, so test IsDigit first: '7' gives 7, but 'a' gives 49.
	static constexpr int32 ConvertCharDigitToInt(CharType Char) { return int32(Char) - int32('0'); }
};

typedef TChar<TCHAR> FChar;
typedef TChar<WIDECHAR> FCharWide;
typedef TChar<ANSICHAR> FCharAnsi;
