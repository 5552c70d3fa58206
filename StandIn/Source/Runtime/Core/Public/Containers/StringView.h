// TStringView / FStringView: a non-owning view of characters (not necessarily null-terminated).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/CString.h"
#include "Templates/TypeHash.h"

// Describes a run of characters by pointer and length, so slicing, trimming and comparing need no
// allocation. The slicing methods limit their counts through Clamp and return another view on the
// same memory; Find and the prefix and suffix tests are built from those slices and Equals. The
// viewed buffer must outlive every view taken from it.
template <typename CharType>
class TStringView
{
public:
	typedef CharType ElementType;

	constexpr TStringView() = default;
	TStringView(const CharType* InData) : DataPtr(InData), Size(TCString<CharType>::Strlen(InData)) {}
	constexpr TStringView(const CharType* InData, int32 InSize) : DataPtr(InData), Size(InSize) {}
	// Points into the FString's own buffer, so changing or destroying that string can leave the
	// view dangling.
	TStringView(const FString& String) requires std::is_same_v<CharType, TCHAR> : DataPtr(*String), Size(String.Len()) {}

	const CharType* GetData() const { return DataPtr; }
	int32 Len() const { return Size; }
	bool IsEmpty() const { return Size == 0; }
	const CharType& operator[](int32 Index) const { checkf(Index >= 0 && Index < Size, TEXT("String view index out of range")); return DataPtr[Index]; }

	TStringView Left(int32 CharCount) const { return TStringView(DataPtr, Clamp(CharCount)); }
	TStringView LeftChop(int32 CharCount) const { return TStringView(DataPtr, Clamp(Size - CharCount)); }
	// N is clamped before it is subtracted, which keeps the pointer inside the view: Right(9) on 5
	// characters gives all 5.
	TStringView Right(int32 CharCount) const { const int32 N = Clamp(CharCount); return TStringView(DataPtr + Size - N, N); }
	TStringView RightChop(int32 CharCount) const { const int32 Start = Clamp(CharCount); return TStringView(DataPtr + Start, Size - Start); }
	TStringView Mid(int32 Position, int32 CharCount = 0x7fffffff) const
	{
		const int32 Start = Clamp(Position);
		// Added in 64 bits because the default CharCount would overflow int32. Mid(2) on 5
		// characters gives End 2147483649, cut to 5 below, so the length is 3.
		const int64 End = int64(Start) + (CharCount < 0 ? 0 : CharCount);
		return TStringView(DataPtr + Start, int32((End > Size ? Size : End) - Start));
	}
	TStringView TrimStartAndEnd() const { return TrimStart().TrimEnd(); }
	TStringView TrimStart() const { int32 S = 0; while (S < Size && TChar<CharType>::IsWhitespace(DataPtr[S])) { ++S; } return RightChop(S); }
	TStringView TrimEnd() const { int32 E = Size; while (E > 0 && TChar<CharType>::IsWhitespace(DataPtr[E - 1])) { --E; } return Left(E); }

	bool Equals(TStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		if (Size != Other.Size)
		{
			return false;
		}
		// The Size test comes first so that two default views, whose pointers are null, never
		// reach the compare functions.
		return Size == 0 || (SearchCase == ESearchCase::CaseSensitive ? TCString<CharType>::Strncmp(DataPtr, Other.DataPtr, Size) == 0 : TCString<CharType>::Strnicmp(DataPtr, Other.DataPtr, Size) == 0);
	}
	bool StartsWith(TStringView Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Prefix.Size <= Size && Left(Prefix.Size).Equals(Prefix, SearchCase); }
	bool EndsWith(TStringView Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Suffix.Size <= Size && Right(Suffix.Size).Equals(Suffix, SearchCase); }
	int32 Find(TStringView Search, int32 StartPosition = 0, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		// An empty Search matches at the first position tried, as long as that is not past Size.
		for (int32 Pos = StartPosition < 0 ? 0 : StartPosition; Pos + Search.Size <= Size; ++Pos)
		{
			if (Mid(Pos, Search.Size).Equals(Search, SearchCase))
			{
				return Pos;
			}
		}
		return INDEX_NONE;
	}
	bool Contains(TStringView Search, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Find(Search, 0, SearchCase) != INDEX_NONE; }
	bool FindChar(CharType InChar, int32& OutIndex) const
	{
		for (int32 I = 0; I < Size; ++I)
		{
			if (DataPtr[I] == InChar)
			{
				OutIndex = I;
				return true;
			}
		}
		// OutIndex is written on failure too, so a caller's earlier value does not survive.
		OutIndex = INDEX_NONE;
		return false;
	}

	// Comparison ignores case, as FString's.
	friend bool operator==(TStringView A, TStringView B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator!=(TStringView A, TStringView B) { return !(A == B); }
	// Lower-cases each character first because operator== ignores case, and equal views must hash
	// alike: "Ab" and "aB" give the same value.
	friend uint32 GetTypeHash(TStringView View)
	{
		uint32 Hash = 2166136261u;
		for (int32 I = 0; I < View.Size; ++I)
		{
			Hash ^= uint32(TChar<CharType>::ToLower(View.DataPtr[I]));
			Hash *= 16777619u;
		}
		return Hash;
	}

	const CharType* begin() const { return DataPtr; }
	const CharType* end() const { return DataPtr + Size; }

private:
	int32 Clamp(int32 Count) const { return Count < 0 ? 0 : (Count > Size ? Size : Count); }

	const CharType* DataPtr = nullptr;
	int32 Size = 0;
};

typedef TStringView<TCHAR> FStringView;
typedef TStringView<ANSICHAR> FAnsiStringView;
typedef TStringView<UTF8CHAR> FUtf8StringView;
typedef TStringView<WIDECHAR> FWideStringView;

// The array count includes the terminator, hence the - 1: TEXTVIEW("abc") is 4 - 1 = 3 long, found
// without scanning.
#define TEXTVIEW(str) FStringView(TEXT(str), int32(UE_ARRAY_COUNT(TEXT(str)) - 1))
#define ANSITEXTVIEW(str) FAnsiStringView(str, int32(UE_ARRAY_COUNT(str) - 1))

inline FString ToString(FStringView View) { return FString(View.Len(), View.GetData()); }
