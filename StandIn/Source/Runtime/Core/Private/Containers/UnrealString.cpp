/*
 * Implements string editing, searching, splitting and formatting on top of one character array.
 * That array holds either nothing at all or the text followed by a zero terminator, and the
 * editing methods must restore this form before they return. Len() therefore excludes the
 * terminator, while Data.Num() includes it. Most edits reduce to a few primitives: Append drops
 * and rewrites the terminator, RemoveAt cuts ranges, and Find drives Split and ReplaceInline.
 */
#include "Containers/UnrealString.h"

#include <cstdio>
#include <ostream>

void FString::AssignRange(const TCHAR* Str, int32 Count)
{
	// The extra slot is for the terminator; an empty range leaves the array empty instead of
	// storing a lone zero.
	Data.Reset(Count > 0 ? Count + 1 : 0);
	if (Count > 0)
	{
		Data.Append(Str, Count);
		Data.Add(TCHAR(0));
	}
}

void FString::AssignUtf8(const ANSICHAR* Str, int32 Count)
{
	// The converter appends to its output, so the old text has to go first. It also adds no
	// terminator, which is why one follows.
	Data.Reset();
	if (Count > 0)
	{
		UE::Core::Private::ConvertUtf8ToUtf16(Str, Count, Data);
		Data.Add(TCHAR(0));
	}
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	check(Count >= 0);
	if (Count == 0 || Text == nullptr)
	{
		return *this;
	}
	// Growing Data may free the memory Text points into, so text taken from this same string is
	// copied before the append.
	const bool bAliases = Data.Num() && Text >= Data.GetData() && Text < Data.GetData() + Data.Num();
	if (bAliases)
	{
		const FString Copy(Count, Text);
		return Append(Copy);
	}
	if (Data.Num())
	{
		// The old terminator goes first, or it would end up in the middle of the joined text.
		Data.Pop(EAllowShrinking::No);
	}
	Data.Append(Text, Count);
	Data.Add(TCHAR(0));
	return *this;
}

FString& FString::AppendInt(int32 InNum)
{
	return Append(FromInt(InNum));
}

void FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	int32 DataNum = Data.Num();
	// An empty segment only asks for a trailing separator: "a" becomes "a/", while "a/" and the
	// empty string stay as they are.
	if (StrLength == 0)
	{
		if (DataNum > 1 && Data[DataNum - 2] != TEXT('/') && Data[DataNum - 2] != TEXT('\\'))
		{
			Data[DataNum - 1] = TEXT('/');
			Data.Add(TCHAR(0));
		}
		return;
	}
	if (DataNum > 0)
	{
		// The last character sits at DataNum - 2, before the terminator. A separator is needed
		// only if neither side brings one, and it overwrites the terminator: "a" and "b" give
		// "a/b".
		if (DataNum > 1 && Data[DataNum - 2] != TEXT('/') && Data[DataNum - 2] != TEXT('\\') && *Str != TEXT('/'))
		{
			Data[DataNum - 1] = TEXT('/');
		}
		else
		{
			Data.Pop(EAllowShrinking::No);
			--DataNum;
		}
	}
	const FString Copy(StrLength, Str);
	Data.Append(Copy.Data.GetData(), StrLength);
	Data.Add(TCHAR(0));
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	InsertAt(Index, Chr(Character));
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	// Index may equal Len(), which inserts at the end but still before the terminator.
	check(Index >= 0 && Index <= Len());
	if (Characters.IsEmpty())
	{
		return;
	}
	if (IsEmpty())
	{
		*this = Characters;
		return;
	}
	// A separate copy keeps the source intact when a string is inserted into itself, because
	// opening the gap shifts or reallocates Data.
	TArray<TCHAR> Chars(Characters.Data.GetData(), Characters.Len());
	Data.InsertUninitialized(Index, Chars.Num());
	for (int32 I = 0; I < Chars.Num(); ++I)
	{
		Data[Index + I] = Chars[I];
	}
}

void FString::RemoveAt(int32 Index, int32 Count, EAllowShrinking AllowShrinking)
{
	const int32 Length = Len();
	if (Index < 0 || Index >= Length || Count <= 0)
	{
		return;
	}
	// Clamping against Length, not Data.Num(), keeps the terminator out of the removed range.
	Count = FMathMin(Count, Length - Index);
	Data.RemoveAt(Index, Count, AllowShrinking);
	// Only the terminator is left, so the array goes back to the empty form.
	if (Data.Num() == 1)
	{
		Data.Reset();
	}
}

bool FString::RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase)
{
	if (!InPrefix || !*InPrefix || !StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	RemoveAt(0, FCString::Strlen(InPrefix));
	return true;
}

bool FString::RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase)
{
	if (!InSuffix || !*InSuffix || !EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	RemoveAt(Len() - SuffixLen, SuffixLen);
	return true;
}

int32 FString::Find(const TCHAR* SubStr, int32 SubStrLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	// An empty search text is never found, so the result is INDEX_NONE and not position 0.
	if (!SubStr || SubStrLen == 0)
	{
		return INDEX_NONE;
	}
	const int32 Length = Len();
	const TCHAR* Chars = **this;
	auto MatchesAt = [&](int32 Pos)
	{
		return SearchCase == ESearchCase::CaseSensitive
			? FCString::Strncmp(Chars + Pos, SubStr, SubStrLen) == 0
			: FCString::Strnicmp(Chars + Pos, SubStr, SubStrLen) == 0;
	};
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 Start = StartPosition == INDEX_NONE ? 0 : FMathClamp(StartPosition, 0, Length);
		// Stopping at Pos + SubStrLen <= Length keeps the comparison within the text and skips the
		// loop when the search text is longer than the string.
		for (int32 Pos = Start; Pos + SubStrLen <= Length; ++Pos)
		{
			if (MatchesAt(Pos))
			{
				return Pos;
			}
		}
	}
	else
	{
		// From the end: StartPosition is where the search starts going backwards.
		int32 Start = Length - SubStrLen;
		if (StartPosition != INDEX_NONE)
		{
			// A match must end at or before StartPosition. Searching "abcabc" for "abc" from 5
			// starts at min(3, 2) = 2 and finds 0, not 3.
			Start = FMathMin(Start, StartPosition - SubStrLen);
		}
		for (int32 Pos = Start; Pos >= 0; --Pos)
		{
			if (MatchesAt(Pos))
			{
				return Pos;
			}
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR InChar, int32& Index) const
{
	for (int32 I = 0; I < Len(); ++I)
	{
		if (Data.GetData()[I] == InChar)
		{
			Index = I;
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::FindLastChar(TCHAR InChar, int32& Index) const
{
	for (int32 I = Len() - 1; I >= 0; --I)
	{
		if (Data.GetData()[I] == InChar)
		{
			Index = I;
			return true;
		}
	}
	Index = INDEX_NONE;
	return false;
}

bool FString::StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase) const
{
	// A null or empty prefix counts as no match, and EndsWith treats suffixes the same way.
	if (!InPrefix || !*InPrefix)
	{
		return false;
	}
	const int32 PrefixLen = FCString::Strlen(InPrefix);
	if (PrefixLen > Len())
	{
		return false;
	}
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strncmp(**this, InPrefix, PrefixLen) == 0 : FCString::Strnicmp(**this, InPrefix, PrefixLen) == 0;
}

bool FString::EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase) const
{
	if (!InSuffix || !*InSuffix)
	{
		return false;
	}
	const int32 SuffixLen = FCString::Strlen(InSuffix);
	if (SuffixLen > Len())
	{
		return false;
	}
	// The tail has exactly the suffix's length, so a full comparison up to the terminator is
	// enough.
	const TCHAR* Tail = **this + Len() - SuffixLen;
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(Tail, InSuffix) == 0 : FCString::Stricmp(Tail, InSuffix) == 0;
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// The end is measured from the requested start, so a negative start shortens the result.
	const int32 Length = Len();
	const int32 ClampedStart = FMathClamp(Start, 0, Length);
	// The sum is 64-bit so that a huge Count, such as the largest int32, cannot overflow. With
	// Start -2 and Count 5 the end is 3, giving the first three characters.
	const int64 RequestedEnd = int64(Start) + int64(Count < 0 ? 0 : Count);
	const int32 End = int32(RequestedEnd < ClampedStart ? ClampedStart : (RequestedEnd > Length ? Length : RequestedEnd));
	if (End <= ClampedStart)
	{
		return FString();
	}
	return FString(End - ClampedStart, **this + ClampedStart);
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Pos = Find(InS, SearchCase, SearchDir);
	if (Pos == INDEX_NONE)
	{
		return false;
	}
	// Either output may be null when the caller wants only one side. If the separator is not
	// found, both are left untouched.
	if (LeftS)
	{
		*LeftS = Left(Pos);
	}
	if (RightS)
	{
		*RightS = Mid(Pos + InS.Len());
	}
	return true;
}

void FString::TrimStartInline()
{
	int32 Pos = 0;
	while (Pos < Len() && FChar::IsWhitespace(Data.GetData()[Pos]))
	{
		++Pos;
	}
	// Counting first and removing once shifts the remaining text a single time.
	if (Pos > 0)
	{
		RemoveAt(0, Pos);
	}
}

void FString::TrimEndInline()
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data.GetData()[End - 1]))
	{
		--End;
	}
	if (End < Len())
	{
		RemoveAt(End, Len() - End);
	}
}

void FString::TrimQuotesInline(bool* bQuotesRemoved)
{
	TrimCharInline(TEXT('"'), bQuotesRemoved);
}

void FString::TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved)
{
	bool bRemoved = false;
	int32 Start = 0;
	int32 Count = Len();
	if (Count > 0 && Data[0] == CharacterToTrim)
	{
		++Start;
		--Count;
		bRemoved = true;
	}
	// The length test keeps a lone quote from being counted at both ends, which would make Count
	// -1.
	if (Len() > 1 && Data[Len() - 1] == CharacterToTrim)
	{
		--Count;
		bRemoved = true;
	}
	if (bCharRemoved)
	{
		*bCharRemoved = bRemoved;
	}
	if (bRemoved)
	{
		MidInline(Start, Count);
	}
}

void FString::TrimToNullTerminator()
{
	if (Data.Num())
	{
		// Strlen stops at the first zero, so text behind an embedded zero is cut off and the array
		// shrinks to match.
		const int32 RealLen = FCString::Strlen(Data.GetData());
		*this = FString(RealLen, Data.GetData());
	}
}

void FString::ToUpperInline()
{
	for (int32 I = 0; I < Len(); ++I)
	{
		Data[I] = FChar::ToUpper(Data[I]);
	}
}

void FString::ToLowerInline()
{
	for (int32 I = 0; I < Len(); ++I)
	{
		Data[I] = FChar::ToLower(Data[I]);
	}
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const&
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Builds the result from the gaps between hits and returns the number of replacements; without a
// hit the string is left alone. Replacement text is not searched again, so replacing "a" with "aa"
// in "aba" ends after two hits with "aabaa".
int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	if (!SearchText || !*SearchText || IsEmpty())
	{
		return 0;
	}
	const int32 SearchLen = FCString::Strlen(SearchText);
	FString Result;
	int32 Replaced = 0;
	int32 Pos = 0;
	for (;;)
	{
		const int32 Hit = Find(SearchText, SearchLen, SearchCase, ESearchDir::FromStart, Pos);
		if (Hit == INDEX_NONE)
		{
			break;
		}
		Result.Append(**this + Pos, Hit - Pos);
		// A null replacement deletes the match.
		Result.Append(ReplacementText ? ReplacementText : TEXT(""));
		Pos = Hit + SearchLen;
		++Replaced;
	}
	if (Replaced)
	{
		// The text after the last hit still has to be copied.
		Result.Append(**this + Pos, Len() - Pos);
		*this = MoveTemp(Result);
	}
	return Replaced;
}

void FString::ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	for (int32 I = 0; I < Len(); ++I)
	{
		const bool bMatch = SearchCase == ESearchCase::CaseSensitive ? Data[I] == SearchChar : FChar::ToLower(Data[I]) == FChar::ToLower(SearchChar);
		if (bMatch)
		{
			Data[I] = ReplacementChar;
		}
	}
}

FString FString::ReplaceQuotesWithEscapedQuotes() const&
{
	FString Result;
	for (int32 I = 0; I < Len(); ++I)
	{
		const TCHAR C = Data[I];
		// A quote right after a backslash is taken as escaped already and gets no second one.
		if (C == TEXT('"') && (I == 0 || Data[I - 1] != TEXT('\\')))
		{
			Result.AppendChar(TEXT('\\'));
		}
		Result.AppendChar(C);
	}
	return Result;
}

FString FString::ReplaceCharWithEscapedChar(const TArray<TCHAR>* ParseChars) const&
{
	// Chars and Escapes are matched by index, so an entry added to one needs its partner at the
	// same place in the other.
	static const TCHAR Chars[] = {TEXT('\\'), TEXT('\n'), TEXT('\r'), TEXT('\t'), TEXT('\''), TEXT('"')};
	static const TCHAR* Escapes[] = {TEXT("\\\\"), TEXT("\\n"), TEXT("\\r"), TEXT("\\t"), TEXT("\\'"), TEXT("\\\"")};
	FString Result;
	for (int32 I = 0; I < Len(); ++I)
	{
		const TCHAR C = Data[I];
		int32 Which = INDEX_NONE;
		for (int32 J = 0; J < int32(UE_ARRAY_COUNT(Chars)); ++J)
		{
			// A null ParseChars escapes the whole table; otherwise only the characters it lists.
			if (Chars[J] == C && (!ParseChars || ParseChars->Contains(C)))
			{
				Which = J;
			}
		}
		if (Which != INDEX_NONE)
		{
			Result.Append(Escapes[Which]);
		}
		else
		{
			Result.AppendChar(C);
		}
	}
	return Result;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	return ParseIntoArray(OutArray, &Delim, 1, bCullEmpty);
}

// Cuts the text at each delimiter and returns the number of pieces, replacing what OutArray held.
// With "," the text "a,,b" gives "a", "" and "b", or just "a" and "b" when empty pieces are
// culled. The comparison is case-sensitive.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const
{
	OutArray.Reset();
	const TCHAR* Chars = **this;
	const int32 Length = Len();
	int32 SegmentStart = 0;
	int32 Pos = 0;
	while (Pos < Length)
	{
		int32 MatchedLen = 0;
		for (int32 D = 0; D < NumDelims; ++D)
		{
			const int32 DelimLen = FCString::Strlen(DelimArray[D]);
			// The first delimiter in array order wins, so a longer one must stand before any that
			// is its prefix. Empty delimiters are skipped, as they would match without advancing
			// Pos.
			if (DelimLen > 0 && FCString::Strncmp(Chars + Pos, DelimArray[D], DelimLen) == 0)
			{
				MatchedLen = DelimLen;
				break;
			}
		}
		if (MatchedLen > 0)
		{
			if (!bCullEmpty || Pos > SegmentStart)
			{
				OutArray.Emplace(Pos - SegmentStart, Chars + SegmentStart);
			}
			Pos += MatchedLen;
			SegmentStart = Pos;
		}
		else
		{
			++Pos;
		}
	}
	// The last piece has no delimiter after it. Without culling, "a," ends with an empty piece,
	// but an empty source still gives none.
	if (!bCullEmpty || Length > SegmentStart)
	{
		if (Length > 0)
		{
			OutArray.Emplace(Length - SegmentStart, Chars + SegmentStart);
		}
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	// ExtraDelim stands last so that passing a count of 4 leaves it out when it is null or empty.
	const TCHAR* Delims[] = {TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n"), ExtraDelim};
	return ParseIntoArray(OutArray, Delims, (ExtraDelim && *ExtraDelim) ? 5 : 4, bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// "\r\n" must come first; otherwise its two characters would match separately and add an empty
	// line between them.
	const TCHAR* Delims[] = {TEXT("\r\n"), TEXT("\n"), TEXT("\r")};
	return ParseIntoArray(OutArray, Delims, 3, bCullEmpty);
}

FString FString::Reverse() const&
{
	FString Result(*this);
	Result.ReverseString();
	return Result;
}

void FString::ReverseString()
{
	// J starts at the last character, so the terminator stays in place.
	for (int32 I = 0, J = Len() - 1; I < J; ++I, --J)
	{
		::Swap(Data[I], Data[J]);
	}
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	if (NumCharacters > 0)
	{
		Result.Data.Reserve(NumCharacters + 1);
		for (int32 I = 0; I < NumCharacters; ++I)
		{
			Result.Data.Add(Char);
		}
		Result.Data.Add(TCHAR(0));
	}
	return Result;
}

FString FString::FromInt(int32 Num)
{
	return Printf(TEXT("%d"), Num);
}

FString FString::SanitizeFloat(double InFloat, const int32 InMinFractionalDigits)
{
	// "%f", then drop trailing zeros down to the minimum number of fractional digits.
	FString Result = Printf(TEXT("%f"), InFloat);
	int32 DotIndex = INDEX_NONE;
	if (!Result.FindChar(TEXT('.'), DotIndex))
	{
		return Result;
	}
	// Shortest length allowed. For "1.500000" and a minimum of 2 the dot is at 1, so MinEnd is 4
	// and the result is "1.50".
	const int32 MinEnd = InMinFractionalDigits > 0 ? DotIndex + 1 + InMinFractionalDigits : DotIndex;
	int32 End = Result.Len();
	while (End > MinEnd && Result[End - 1] == TEXT('0'))
	{
		--End;
	}
	// All fractional digits were zeros and none are required, so the dot goes too: "2.000000"
	// becomes "2".
	if (End == DotIndex + 1 && InMinFractionalDigits <= 0)
	{
		End = DotIndex;
	}
	// "%f" gives only six decimals, so a larger minimum is padded with zeros.
	while (End < MinEnd)
	{
		Result.AppendChar(TEXT('0'));
		++End;
	}
	Result.LeftInline(End);
	return Result;
}

std::string FString::ToUtf8() const
{
	FTCHARToUTF8 Conv(**this, Len());
	// Passing the length keeps embedded zeros, and the bytes are copied before Conv is destroyed.
	return std::string(Conv.Get(), size_t(Conv.Length()));
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over lower-cased characters.
	uint32 Hash = 2166136261u;
	for (const TCHAR C : S)
	{
		// Lower-casing makes strings that differ only in case hash alike, as a map with
		// case-insensitive keys needs.
		Hash ^= uint32(FChar::ToLower(C));
		Hash *= 16777619u;
	}
	return Hash;
}

void PrintTo(const FString& Str, std::ostream* Os)
{
	*Os << '"' << Str.ToUtf8() << '"';
}
