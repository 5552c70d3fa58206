// Conversions between TCHAR (UTF-16), UTF-8 and ANSI strings.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/CString.h"

#include <type_traits>

namespace UE::Core::Private
{
	// Decodes UTF-8 into UTF-16 (surrogate pairs for code points above U+FFFF). Malformed bytes become '?'.
	CORE_API void ConvertUtf8ToUtf16(const ANSICHAR* Source, int32 SourceLen, TArray<TCHAR>& Out);
	// Encodes UTF-16 as UTF-8. An unpaired surrogate becomes '?'.
	CORE_API void ConvertUtf16ToUtf8(const TCHAR* Source, int32 SourceLen, TArray<ANSICHAR>& Out);

	// Counts code units up to the first zero, so a surrogate pair counts as 2. A null pointer
	// gives 0.
	template <typename CharType>
	int32 StrlenAny(const CharType* Str)
	{
		int32 Len = 0;
		if (Str)
		{
			while (Str[Len])
			{
				++Len;
			}
		}
		return Len;
	}

	// ANSICHAR text is treated as UTF-8, so the ANSI conversions use the same code as the UTF-8
	// ones.
	template <typename CharType>
	inline constexpr bool TIsUtf8CharV = std::is_same_v<CharType, ANSICHAR> || std::is_same_v<CharType, UTF8CHAR>;
	template <typename CharType>
	inline constexpr bool TIsUtf16CharV = std::is_same_v<CharType, TCHAR>;
}

// Holds a converted, null-terminated copy of a string for as long as the object lives.
template <typename ToCharType, typename FromCharType>
class TStringConversion
{
public:
	typedef ToCharType ToType;
	typedef FromCharType FromType;

	explicit TStringConversion(const FromCharType* Source)
		: TStringConversion(Source, UE::Core::Private::StrlenAny(Source))
	{
	}

	// Source needs no terminator here, since SourceLen sets the end. A null Source gives an empty
	// string whatever the length.
	TStringConversion(const FromCharType* Source, int32 SourceLen)
	{
		using namespace UE::Core::Private;
		if constexpr (TIsUtf16CharV<ToCharType> && TIsUtf8CharV<FromCharType>)
		{
			ConvertUtf8ToUtf16(reinterpret_cast<const ANSICHAR*>(Source), Source ? SourceLen : 0, Buffer);
		}
		else if constexpr (TIsUtf8CharV<ToCharType> && TIsUtf16CharV<FromCharType>)
		{
			// The encoder writes ANSICHAR only, so its output goes through this array and is cast
			// unit by unit to the target type, which may be UTF8CHAR.
			TArray<ANSICHAR> Narrow;
			ConvertUtf16ToUtf8(Source, Source ? SourceLen : 0, Narrow);
			Buffer.Reserve(Narrow.Num() + 1);
			for (ANSICHAR C : Narrow)
			{
				Buffer.Add(ToCharType(C));
			}
		}
		else
		{
			static_assert(sizeof(ToCharType) == sizeof(FromCharType), "Unsupported string conversion");
			// Types of equal size are copied unit by unit without decoding; a pair of different
			// sizes stops the build above.
			for (int32 I = 0; Source && I < SourceLen; ++I)
			{
				Buffer.Add(ToCharType(Source[I]));
			}
		}
		// Added in every case, so even an empty result gives Get a valid string, and Length can
		// subtract one.
		Buffer.Add(ToCharType(0));
	}

	TStringConversion(const TStringConversion&) = delete;
	TStringConversion& operator=(const TStringConversion&) = delete;
	TStringConversion(TStringConversion&&) = default;

	FORCEINLINE const ToCharType* Get() const { return Buffer.GetData(); }
	// Length in code units, without the terminator.
	FORCEINLINE int32 Length() const { return Buffer.Num() - 1; }

private:
	TArray<ToCharType> Buffer;
};

typedef TStringConversion<ANSICHAR, TCHAR> FTCHARToUTF8;
typedef TStringConversion<TCHAR, ANSICHAR> FUTF8ToTCHAR;
// The same type as FTCHARToUTF8: a character outside ASCII becomes several bytes, so U+00E9 gives
// a Length of 2.
typedef TStringConversion<ANSICHAR, TCHAR> FTCHARToANSI;
typedef TStringConversion<TCHAR, ANSICHAR> FANSIToTCHAR;
typedef TStringConversion<WIDECHAR, TCHAR> FTCHARToWChar;
typedef TStringConversion<TCHAR, WIDECHAR> FWCharToTCHAR;
typedef TStringConversion<UTF16CHAR, TCHAR> FTCHARToUTF16;
typedef TStringConversion<TCHAR, UTF16CHAR> FUTF16ToTCHAR;

// To must be named by the caller, while From is deduced from the argument. The returned object
// owns the text and must outlive any pointer taken from it.
template <typename To, typename From>
FORCEINLINE TStringConversion<To, From> StringCast(const From* Str)
{
	return TStringConversion<To, From>(Str);
}

template <typename To, typename From>
FORCEINLINE TStringConversion<To, From> StringCast(const From* Str, int32 Len)
{
	return TStringConversion<To, From>(Str, Len);
}

// The converter is a temporary that dies at the end of the full expression. Use the pointer
// directly as a call argument; storing it leaves it dangling. The same holds for the macros below.
#define TCHAR_TO_UTF8(str) (ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get()
#define UTF8_TO_TCHAR(str) (TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get()
#define TCHAR_TO_ANSI(str) (ANSICHAR*)FTCHARToANSI((const TCHAR*)(str)).Get()
#define ANSI_TO_TCHAR(str) (TCHAR*)FANSIToTCHAR((const ANSICHAR*)(str)).Get()
#define TCHAR_TO_UTF16(str) (UTF16CHAR*)FTCHARToUTF16((const TCHAR*)(str)).Get()
#define UTF16_TO_TCHAR(str) (TCHAR*)FUTF16ToTCHAR((const UTF16CHAR*)(str)).Get()
