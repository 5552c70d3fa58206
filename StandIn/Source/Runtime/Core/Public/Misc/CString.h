// C-string helpers over any character type (TCString<CharType> / FCString).
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

#include <cstdlib>

// Measures, compares, searches, copies and parses null-terminated strings in place, with one body
// of code for every character type. Comparisons and integer parsing read characters through TChar,
// which gives unsigned values and ASCII-only case folding. The substring searches rest on the
// bounded comparisons, the integer parsers all end in Strtoi64, and floating-point text goes to
// the C library. Only Strlen tests its string for null. The copying functions write into buffers
// the caller has to size.
template <typename T>
struct TCString
{
	typedef T CharType;

	static int32 Strlen(const CharType* String)
	{
		int32 Length = 0;
		if (String)
		{
			while (String[Length])
			{
				++Length;
			}
		}
		return Length;
	}

	// Returns -1, 0 or 1, not a difference. Comparing unsigned values puts characters above 127
	// after ASCII even where the character type is signed.
	static int32 Strcmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(*A);
			const uint32 CB = TChar<CharType>::ToUnsigned(*B);
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (CA == 0)
			{
				return 0;
			}
		}
	}

	// Also stops at a terminator both strings share, so Count may exceed their lengths. A Count of
	// 0 compares equal.
	static int32 Strncmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(*A);
			const uint32 CB = TChar<CharType>::ToUnsigned(*B);
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (CA == 0)
			{
				return 0;
			}
		}
		return 0;
	}

	// Folding to lower case also decides the order: '_' (95) sorts before 'A', which is compared
	// as 'a' (97).
	static int32 Stricmp(const CharType* A, const CharType* B)
	{
		for (;; ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*A));
			const uint32 CB = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*B));
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (CA == 0)
			{
				return 0;
			}
		}
	}

	static int32 Strnicmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*A));
			const uint32 CB = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*B));
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (CA == 0)
			{
				return 0;
			}
		}
		return 0;
	}

	// Tries Find at each position in turn. An empty Find matches at the start; the last return
	// covers an empty String as well.
	static const CharType* Strstr(const CharType* String, const CharType* Find)
	{
		const int32 FindLen = Strlen(Find);
		for (; *String; ++String)
		{
			if (Strncmp(String, Find, FindLen) == 0)
			{
				return String;
			}
		}
		return FindLen == 0 ? String : nullptr;
	}
	// The inner cast selects the const overload, without which this would call itself. Casting the
	// result back is valid because it points into the caller's mutable String.
	static CharType* Strstr(CharType* String, const CharType* Find) { return const_cast<CharType*>(Strstr(const_cast<const CharType*>(String), Find)); }

	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		const int32 FindLen = Strlen(Find);
		for (; *String; ++String)
		{
			if (Strnicmp(String, Find, FindLen) == 0)
			{
				return String;
			}
		}
		return FindLen == 0 ? String : nullptr;
	}
	static CharType* Stristr(CharType* String, const CharType* Find) { return const_cast<CharType*>(Stristr(const_cast<const CharType*>(String), Find)); }

	// The match is tested before the end, so searching for 0 returns the terminator's address and
	// not null. Strrchr keeps the same order.
	static const CharType* Strchr(const CharType* String, CharType C)
	{
		for (;; ++String)
		{
			if (*String == C)
			{
				return String;
			}
			if (*String == 0)
			{
				return nullptr;
			}
		}
	}

	static const CharType* Strrchr(const CharType* String, CharType C)
	{
		const CharType* Last = nullptr;
		for (;; ++String)
		{
			if (*String == C)
			{
				Last = String;
			}
			if (*String == 0)
			{
				return Last;
			}
		}
	}

	static CharType* Strcpy(CharType* Dest, const CharType* Src)
	{
		CharType* Out = Dest;
		while ((*Out++ = *Src++) != 0)
		{
		}
		return Dest;
	}

	// MaxLen counts the terminator: with 4, "hello" becomes "hel" plus 0. Unlike C's strncpy, it
	// does not pad the rest with zeros. A MaxLen of 0 or less leaves Dest untouched.
	static CharType* Strncpy(CharType* Dest, const CharType* Src, int32 MaxLen)
	{
		if (MaxLen <= 0)
		{
			return Dest;
		}
		int32 I = 0;
		for (; I < MaxLen - 1 && Src[I]; ++I)
		{
			Dest[I] = Src[I];
		}
		Dest[I] = 0;
		return Dest;
	}

	static CharType* Strcat(CharType* Dest, const CharType* Src)
	{
		Strcpy(Dest + Strlen(Dest), Src);
		return Dest;
	}

	// strtoll-like: optional whitespace and sign, then digits in Base (0 picks 8/10/16 from the prefix).
	static int64 Strtoi64(const CharType* Start, CharType** End, int32 Base)
	{
		const CharType* P = Start;
		while (TChar<CharType>::IsWhitespace(*P))
		{
			++P;
		}
		bool bNegative = false;
		if (*P == CharType('-') || *P == CharType('+'))
		{
			bNegative = *P == CharType('-');
			++P;
		}
		// The prefix is skipped only when a hex digit follows. "0x1F" gives 31, while "0xZ" parses
		// as "0" and stops at the 'x'.
		if ((Base == 0 || Base == 16) && P[0] == CharType('0') && (P[1] == CharType('x') || P[1] == CharType('X')) && TChar<CharType>::IsHexDigit(P[2]))
		{
			P += 2;
			Base = 16;
		}
		else if (Base == 0)
		{
			Base = (P[0] == CharType('0')) ? 8 : 10;
		}
		uint64 Value = 0;
		const CharType* DigitsStart = P;
		for (;; ++P)
		{
			int32 Digit;
			const uint32 C = TChar<CharType>::ToUnsigned(*P);
			if (C >= '0' && C <= '9') { Digit = int32(C - '0'); }
			else if (C >= 'a' && C <= 'z') { Digit = int32(C - 'a' + 10); }
			else if (C >= 'A' && C <= 'Z') { Digit = int32(C - 'A' + 10); }
			else { break; }
			// Letters map to 10 to 35 whatever the base, so this test is what ends the number: in
			// base 10, "12a" stops at 'a' and gives 12.
			if (Digit >= Base)
			{
				break;
			}
			Value = Value * uint64(Base) + uint64(Digit);
		}
		// Without a single digit, End goes back to Start, before any skipped whitespace or sign,
		// so the caller can tell "no number" from 0.
		if (End)
		{
			*End = const_cast<CharType*>(P == DigitsStart ? Start : P);
		}
		return bNegative ? -int64(Value) : int64(Value);
	}

	static int32 Strtoi(const CharType* Start, CharType** End, int32 Base) { return int32(Strtoi64(Start, End, Base)); }
	// Value accumulates as uint64, so results above the int64 maximum survive the round trip
	// through the signed type; "-1" gives the uint64 maximum.
	static uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base) { return uint64(Strtoi64(Start, End, Base)); }
	static int32 Atoi(const CharType* String) { return int32(Strtoi64(String, nullptr, 10)); }
	static int64 Atoi64(const CharType* String) { return Strtoi64(String, nullptr, 10); }
	static double Atod(const CharType* String);
	static float Atof(const CharType* String) { return float(Atod(String)); }

	static bool ToBool(const CharType* String);

	// Accepts an optional sign, digits and at most one dot, with at least one digit: "-1.5" and
	// "5." pass, while "", "." and "1e5" do not.
	static bool IsNumeric(const CharType* Str)
	{
		if (*Str == CharType('-') || *Str == CharType('+'))
		{
			++Str;
		}
		bool bHasDot = false;
		bool bHasDigit = false;
		for (; *Str; ++Str)
		{
			if (*Str == CharType('.'))
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (TChar<CharType>::IsDigit(*Str))
			{
				bHasDigit = true;
			}
			else
			{
				return false;
			}
		}
		return bHasDigit;
	}

	static CharType* Strupr(CharType* Dest)
	{
		for (CharType* P = Dest; *P; ++P)
		{
			*P = TChar<CharType>::ToUpper(*P);
		}
		return Dest;
	}

	static const CharType* Spc(int32 NumSpaces);
};

template <typename T>
double TCString<T>::Atod(const CharType* String)
{
	// Narrow to ASCII and let the C library parse the number.
	char Buffer[128];
	int32 Len = 0;
	while (String[Len] && Len < 127)
	{
		// Replacing non-ASCII with '?' ends the number there. Plain narrowing could invent digits:
		// 0x131 would become 0x31, which is '1'.
		const uint32 C = TChar<CharType>::ToUnsigned(String[Len]);
		Buffer[Len] = C < 128 ? char(C) : '?';
		++Len;
	}
	Buffer[Len] = 0;
	return std::strtod(Buffer, nullptr);
}

template <typename T>
bool TCString<T>::ToBool(const CharType* String)
{
	// The words are spelled out character by character because a string literal would fix the
	// character type.
	const CharType True[] = {'t', 'r', 'u', 'e', 0};
	const CharType Yes[] = {'y', 'e', 's', 0};
	const CharType On[] = {'o', 'n', 0};
	if (Stricmp(String, True) == 0 || Stricmp(String, Yes) == 0 || Stricmp(String, On) == 0)
	{
		return true;
	}
	// Anything else counts as a decimal number: "2" is true, while "off" has no digits, gives 0
	// and is false.
	return Atoi(String) != 0;
}

template <typename T>
const typename TCString<T>::CharType* TCString<T>::Spc(int32 NumSpaces)
{
	static CharType Spaces[256] = {};
	if (Spaces[0] == 0)
	{
		for (int32 I = 0; I < 255; ++I)
		{
			Spaces[I] = CharType(' ');
		}
	}
	// The result is a suffix of one shared buffer whose last element stays 0: Spc(3) points at
	// index 252, three spaces before the terminator. Requests above 255 are cut to 255.
	NumSpaces = NumSpaces < 0 ? 0 : (NumSpaces > 255 ? 255 : NumSpaces);
	return Spaces + 255 - NumSpaces;
}

typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
typedef TCString<WIDECHAR> FCStringWide;
typedef TCString<UTF8CHAR> FCStringUtf8;

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}
