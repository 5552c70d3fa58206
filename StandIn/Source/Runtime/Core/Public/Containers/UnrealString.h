// FString: the engine's dynamic UTF-16 string.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <concepts>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

// Stores text in a TArray<TCHAR> with a trailing null and builds searching, slicing, joining,
// formatting and text conversion on top of it. Constructors funnel their input through
// AssignRange, or AssignUtf8 for narrow text, and most edits come down to Append or to assigning a
// freshly built string. Printf wraps each argument in a tagged FPrintfArg and hands the array to
// FormatPrintf, which the debug helpers and integer LexToString also rely on. Operators ignore
// case while Equals and Compare respect it by default, so the choice between them matters.
struct FStringFormatArg;

namespace UE::Core::Private
{
	// One Printf argument, type-erased. The formatter checks each conversion against the kind.
	struct FPrintfArg
	{
		// Integers are sorted by size and signedness only, so the formatter sees four integer
		// kinds whatever the C++ type was.
		enum class EKind : uint8 { Int32, Int64, UInt32, UInt64, Double, String, AnsiString, Pointer };
		EKind Kind;
		union
		{
			// Kind says which member was written; the string and pointer members borrow the
			// caller's memory and own nothing.
			int64 I;
			uint64 U;
			double D;
			const TCHAR* S;
			const ANSICHAR* A;
			const void* P;
		};

		// Picks the kind at compile time. The order of the branches matters: character pointers
		// must be tested before the general pointer case, which would otherwise take them as plain
		// addresses.
		template <typename T>
		static FPrintfArg Make(const T& Value)
		{
			using U = std::remove_cv_t<std::remove_reference_t<T>>;
			FPrintfArg Arg;
			if constexpr (std::is_same_v<U, bool>)
			{
				Arg.Kind = EKind::Int32; Arg.I = Value ? 1 : 0;
			}
			else if constexpr (std::is_enum_v<U>)
			{
				// Goes round again with the underlying integer, so an enum based on uint8 with
				// value 3 becomes UInt32 holding 3.
				Arg = Make(std::underlying_type_t<U>(Value));
			}
			else if constexpr (std::is_integral_v<U>)
			{
				if constexpr (std::is_signed_v<U>)
				{
					// The value is always widened to 64 bits while Kind remembers the original
					// width: an int16 of -5 is stored as Int32 with I = -5.
					Arg.Kind = sizeof(U) <= 4 ? EKind::Int32 : EKind::Int64; Arg.I = int64(Value);
				}
				else
				{
					// TCHAR lands here as well, being an unsigned integral type, so TEXT('A') is
					// passed as UInt32 with value 65.
					Arg.Kind = sizeof(U) <= 4 ? EKind::UInt32 : EKind::UInt64; Arg.U = uint64(Value);
				}
			}
			else if constexpr (std::is_floating_point_v<U>)
			{
				Arg.Kind = EKind::Double; Arg.D = double(Value);
			}
			else if constexpr (std::is_same_v<U, const TCHAR*> || std::is_same_v<U, TCHAR*>)
			{
				// Only the address is kept, so the text has to stay alive until FormatPrintf
				// returns.
				Arg.Kind = EKind::String; Arg.S = Value;
			}
			else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, TCHAR>)
			{
				// Reached when Make is called directly on an array; Printf takes its arguments by
				// value, so literals have already decayed to pointers there.
				Arg.Kind = EKind::String; Arg.S = Value;
			}
			else if constexpr (std::is_same_v<U, const ANSICHAR*> || std::is_same_v<U, ANSICHAR*>)
			{
				Arg.Kind = EKind::AnsiString; Arg.A = Value;
			}
			else if constexpr (std::is_array_v<U> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<U>>, ANSICHAR>)
			{
				Arg.Kind = EKind::AnsiString; Arg.A = Value;
			}
			else if constexpr (std::is_pointer_v<U> || std::is_null_pointer_v<U>)
			{
				// Also accepts nullptr, which is stored as a null address.
				Arg.Kind = EKind::Pointer; Arg.P = static_cast<const void*>(Value);
			}
			else
			{
				// The condition depends on U, so it fails only when this branch is instantiated,
				// for example by passing an FString without the leading *.
				static_assert(sizeof(U) == 0, "Printf argument must be a number, a pointer or a TCHAR string; pass an FString as *Str");
			}
			return Arg;
		}
	};

	CORE_API FString FormatPrintf(const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);
}

// Value type whose copy, move and destruction come from its array. Methods ending in Inline edit
// this string and their counterparts return a new one; the && overloads reuse a temporary's buffer
// instead of copying it.
class CORE_API FString
{
public:
	typedef TArray<TCHAR> DataType;
	typedef TCHAR ElementType;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&& Other) noexcept = default;

	FString(const TCHAR* Str) { AssignRange(Str, FCString::Strlen(Str)); }
	// Takes exactly InCount characters, so the source needs no terminator; a null source gives an
	// empty string whatever the count.
	FString(int32 InCount, const TCHAR* InSrc) { AssignRange(InSrc, InSrc ? InCount : 0); }
	// Narrow strings are decoded as UTF-8.
	FString(const ANSICHAR* Str) { AssignUtf8(Str, FCStringAnsi::Strlen(Str)); }
	// InCount is in bytes, not characters, since the input is still encoded.
	FString(int32 InCount, const ANSICHAR* InSrc) { AssignUtf8(InSrc, InSrc ? InCount : 0); }
	// The cast changes only the pointer type; the bytes go through the same decoder as ANSICHAR
	// text.
	FString(const UTF8CHAR* Str) { AssignUtf8(reinterpret_cast<const ANSICHAR*>(Str), TCString<UTF8CHAR>::Strlen(Str)); }
	FString(const std::string& Str) { AssignUtf8(Str.data(), int32(Str.size())); }
	FString(std::string_view Str) { AssignUtf8(Str.data(), int32(Str.size())); }
	FString(const std::u16string& Str) { AssignRange(Str.data(), int32(Str.size())); }
	// From any contiguous character range with GetData()/Len(), such as FStringView.
	template <typename RangeType>
		requires requires(const RangeType& Range) { { Range.GetData() } -> std::convertible_to<const TCHAR*>; { Range.Len() } -> std::convertible_to<int32>; } && (!std::is_same_v<RangeType, FString>)
	explicit FString(const RangeType& Range) { AssignRange(Range.GetData(), Range.Len()); }
	explicit FString(const DataType& Chars) { AssignRange(Chars.GetData(), FCString::Strlen(Chars.GetData()) < Chars.Num() ? FCString::Strlen(Chars.GetData()) : Chars.Num()); }

	FString& operator=(const TCHAR* Str)
	{
		// Str may point into this string's own buffer, as in S = *S + 3. Assigning directly would
		// then read from memory that is being rewritten, so that case builds a separate copy
		// first.
		if (Str < Data.GetData() || Str >= Data.GetData() + Data.Num())
		{
			AssignRange(Str, FCString::Strlen(Str));
		}
		else
		{
			*this = FString(Str);
		}
		return *this;
	}

	// Access

	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }
	// Gives raw access to the terminator as well; code that changes the array must leave it either
	// empty or ending in a null, or Len() and operator* go wrong.
	FORCEINLINE DataType& GetCharArray() { return Data; }
	FORCEINLINE const DataType& GetCharArray() const { return Data; }
	// "abc" occupies 4 elements and reports 3; a string with no elements reports 0, not -1.
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	// Covers both forms of empty: no elements at all, and a lone terminator.
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Data.GetAllocatedSize(); }

	// Index must be below Len(), so even the terminator's position is rejected.
	FORCEINLINE TCHAR& operator[](int32 Index) { checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %i from a string with a length of %i"), Index, Len()); return Data.GetData()[Index]; }
	FORCEINLINE const TCHAR& operator[](int32 Index) const { checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %i from a string with a length of %i"), Index, Len()); return Data.GetData()[Index]; }

	FORCEINLINE TCHAR* begin() { return Data.GetData(); }
	FORCEINLINE const TCHAR* begin() const { return Data.GetData(); }
	// Stops before the terminator, so a range-based for visits only the text. With no elements,
	// begin() and end() are equal and the loop does not run.
	FORCEINLINE TCHAR* end() { return Data.GetData() + Len(); }
	FORCEINLINE const TCHAR* end() const { return Data.GetData() + Len(); }

	// Slack counts characters, so one more element is requested for the terminator: Empty(10) asks
	// for 11, while 0 asks for none.
	void Empty(int32 Slack = 0) { Data.Empty(Slack ? Slack + 1 : 0); }
	void Reset(int32 NewReservedSize = 0) { Data.Reset(NewReservedSize ? NewReservedSize + 1 : 0); }
	void Shrink() { Data.Shrink(); }
	// The extra element is for the terminator, so CharacterCount characters fit without another
	// allocation.
	void Reserve(int32 CharacterCount) { Data.Reserve(CharacterCount + 1); }

	// Appending

	FString& Append(const TCHAR* Text, int32 Count);
	FString& Append(const TCHAR* Text) { return Append(Text, FCString::Strlen(Text)); }
	// Uses the known length instead of scanning. An unallocated Text may pass a null pointer here,
	// together with a count of 0.
	FString& Append(const FString& Text) { return Append(Text.Data.GetData(), Text.Len()); }
	// The parameter serves as a one-character buffer without a terminator, which is why the count
	// is passed.
	FString& AppendChar(TCHAR InChar) { return Append(&InChar, 1); }
	FString& AppendChars(const TCHAR* Text, int32 Count) { return Append(Text, Count); }
	FString& AppendInt(int32 InNum);

	FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FString& operator+=(const FString& Str) { return Append(Str); }
	FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }
	// Decoded into a temporary first, so the text is added as TCHARs and not byte by byte.
	FString& operator+=(const ANSICHAR* Str) { return Append(FString(Str)); }

	// Path concatenation: joins with a single '/' unless one side already provides it.
	void PathAppend(const TCHAR* Str, int32 StrLength);
	FString& operator/=(const TCHAR* Str) { PathAppend(Str, FCString::Strlen(Str)); return *this; }
	FString& operator/=(const FString& Str) { PathAppend(*Str, Str.Len()); return *this; }
	// Decoding comes first because PathAppend counts TCHARs: an accented letter can take two bytes
	// in UTF-8 but a single TCHAR.
	FString& operator/=(const ANSICHAR* Str) { FString Wide(Str); PathAppend(*Wide, Wide.Len()); return *this; }

	void InsertAt(int32 Index, TCHAR Character);
	void InsertAt(int32 Index, const FString& Characters);
	void RemoveAt(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes);
	bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromStart(*InPrefix, SearchCase); }
	bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromEnd(*InSuffix, SearchCase); }

	// Comparison: == and < ignore case, as the engine's.

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		// Strings of different length cannot match, so most mismatches are settled without reading
		// any characters.
		if (Len() != Other.Len())
		{
			return false;
		}
		// Respects case unless told otherwise, unlike operator==: "Abc" and "abc" are equal under
		// == but not under a plain Equals call.
		return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) == 0 : FCString::Stricmp(**this, *Other) == 0;
	}

	// Negative when this string sorts first, zero when they match, positive otherwise. The default
	// respects case, so its order can differ from that of operator<.
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
	}

	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	// A null B counts as an empty string, so comparing an empty FString with null gives true.
	friend bool operator==(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B ? B : TEXT("")) == 0; }
	friend bool operator==(const TCHAR* A, const FString& B) { return B == A; }
	friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
	friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
	friend bool operator!=(const TCHAR* A, const FString& B) { return !(B == A); }
	// Ignores case like operator==, so two strings that differ only in case are neither less nor
	// greater, and a sort treats them as equivalent.
	friend bool operator<(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) < 0; }
	friend bool operator<(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B) < 0; }
	friend bool operator<(const TCHAR* A, const FString& B) { return FCString::Stricmp(A, *B) < 0; }
	friend bool operator>(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) > 0; }
	friend bool operator<=(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) <= 0; }
	friend bool operator>=(const FString& A, const FString& B) { return FCString::Stricmp(*A, *B) >= 0; }

	// Searching

	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(SubStr, FCString::Strlen(SubStr), SearchCase, SearchDir, StartPosition);
	}
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SubStr.Len(), SearchCase, SearchDir, StartPosition);
	}
	// Has no default arguments, so it cannot be confused with the two overloads above, which fill
	// in the length and forward here.
	int32 Find(const TCHAR* SubStr, int32 SubStrLen, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const;

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool FindChar(TCHAR InChar, int32& Index) const;
	bool FindLastChar(TCHAR InChar, int32& Index) const;
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred, int32 Count) const
	{
		// Count limits the search to the first Count characters. With length 5 and Count 3 the
		// indices tried are 2, 1, 0; a Count of zero or less tries none and returns INDEX_NONE.
		for (int32 I = FMathMin(Count, Len()) - 1; I >= 0; --I)
		{
			if (Pred(Data.GetData()[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred) const { return FindLastCharByPredicate(Pred, Len()); }

	bool StartsWith(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(*InPrefix, SearchCase); }
	bool EndsWith(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(*InSuffix, SearchCase); }

	// Substrings (counts are clamped to the string, as the engine's)

	FString Left(int32 Count) const { return FString(FMathClamp(Count, 0, Len()), **this); }
	// "Hello" with Count 2 keeps 5 - 2 = 3 characters, "Hel". A Count above the length gives an
	// empty string, and a negative one is clamped back to the whole string.
	FString LeftChop(int32 Count) const { return FString(FMathClamp(Len() - Count, 0, Len()), **this); }
	// N is clamped before it is used as an offset, so the pointer cannot move in front of the
	// text: Right(2) of "Hello" starts at 5 - 2 = 3 and gives "lo".
	FString Right(int32 Count) const { const int32 N = FMathClamp(Count, 0, Len()); return FString(N, **this + Len() - N); }
	// Going through operator* matters for an unallocated string, where it supplies a literal and
	// not a null pointer. RightChop(2) of "Hello" starts at 2 and copies 3 characters, "llo".
	FString RightChop(int32 Count) const { const int32 Start = FMathClamp(Count, 0, Len()); return FString(Len() - Start, **this + Start); }
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	// The shorter string is built in full before it is moved into this one, so the source is
	// intact while being read. It also means the old buffer, with any reserved space, is not kept;
	// the four methods below work the same way.
	void LeftInline(int32 Count) { *this = Left(Count); }
	void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
	void RightInline(int32 Count) { *this = Right(Count); }
	void RightChopInline(int32 Count) { *this = RightChop(Count); }
	void MidInline(int32 Start, int32 Count = 0x7fffffff) { *this = Mid(Start, Count); }

	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Trimming

	void TrimStartAndEndInline() { TrimEndInline(); TrimStartInline(); }
	FString TrimStartAndEnd() const& { FString Result(*this); Result.TrimStartAndEndInline(); return Result; }
	// Called on a temporary, so it trims in place. MoveTemp is needed because *this is an lvalue
	// even here, and returning it plainly would copy.
	FString TrimStartAndEnd() && { TrimStartAndEndInline(); return MoveTemp(*this); }
	void TrimStartInline();
	FString TrimStart() const& { FString Result(*this); Result.TrimStartInline(); return Result; }
	FString TrimStart() && { TrimStartInline(); return MoveTemp(*this); }
	void TrimEndInline();
	FString TrimEnd() const& { FString Result(*this); Result.TrimEndInline(); return Result; }
	FString TrimEnd() && { TrimEndInline(); return MoveTemp(*this); }
	void TrimQuotesInline(bool* bQuotesRemoved = nullptr);
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const& { FString Result(*this); Result.TrimQuotesInline(bQuotesRemoved); return Result; }
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) && { TrimQuotesInline(bQuotesRemoved); return MoveTemp(*this); }
	void TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved);
	// Passes null along when the caller does not want the flag, so TrimCharInline has to accept a
	// null bCharRemoved.
	FString TrimChar(TCHAR CharacterToTrim, bool* bCharRemoved = nullptr) const& { FString Result(*this); Result.TrimCharInline(CharacterToTrim, bCharRemoved); return Result; }
	void TrimToNullTerminator();

	// Case

	void ToUpperInline();
	void ToLowerInline();
	FString ToUpper() const& { FString Result(*this); Result.ToUpperInline(); return Result; }
	FString ToUpper() && { ToUpperInline(); return MoveTemp(*this); }
	FString ToLower() const& { FString Result(*this); Result.ToLowerInline(); return Result; }
	FString ToLower() && { ToLowerInline(); return MoveTemp(*this); }

	// Replacing

	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const&;
	// Edits the temporary's own buffer and drops the count that ReplaceInline returns.
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) && { ReplaceInline(From, To, SearchCase); return MoveTemp(*this); }
	int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	void ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	FString ReplaceQuotesWithEscapedQuotes() const&;
	FString ReplaceCharWithEscapedChar(const TArray<TCHAR>* ParseChars = nullptr) const&;

	// Splitting into arrays

	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim = nullptr, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Misc

	bool IsNumeric() const { return !IsEmpty() && FCString::IsNumeric(**this); }
	bool ToBool() const { return FCString::ToBool(**this); }
	FString Reverse() const&;
	void ReverseString();

	// Statics

	template <typename FmtType, typename... Types>
	static FString Printf(const FmtType& Fmt, Types... Args)
	{
		using namespace UE::Core::Private;
		// The extra trailing 0 keeps the array from having zero length when there are no
		// arguments. Printf(TEXT("%d of %d"), 1, 2) builds three elements but reports two, so the
		// formatter is never told about the last.
		const FPrintfArg ArgArray[sizeof...(Types) + 1] = {FPrintfArg::Make(Args)..., FPrintfArg::Make(0)};
		return FormatPrintf(AsFormatPointer(Fmt), ArgArray, int32(sizeof...(Types)));
	}

	template <typename FmtType, typename... Types>
	FString& Appendf(const FmtType& Fmt, Types... Args)
	{
		// Formatting finishes in a temporary before anything is appended, so the arguments may
		// point into this string, as in S.Appendf(TEXT("%s"), *S).
		return Append(Printf(Fmt, Args...));
	}

	static FString Format(const TCHAR* InFormatString, const TArray<FStringFormatArg>& InOrderedArguments);
	static FString Format(const TCHAR* InFormatString, const TMap<FString, FStringFormatArg>& InNamedArguments);

	static FString Chr(TCHAR Ch) { return FString(1, &Ch); }
	static FString ChrN(int32 NumCharacters, TCHAR Char);
	static FString FromInt(int32 Num);
	static FString SanitizeFloat(double InFloat, const int32 InMinFractionalDigits = 1);
	// Same as the counted constructor with the parameters in the opposite order.
	static FString ConstructFromPtrSize(const TCHAR* Ptr, int32 Size) { return FString(Size, Ptr); }

	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		// The separator is written before each element except the first, so none trails: a, b, c
		// with "," grows as "a", "a,b", "a,b,c". An empty range gives an empty string.
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			// An FString element is appended by reference; other types are first converted through
			// a temporary FString.
			Result += LexToStringForJoin(Element);
			bFirst = false;
		}
		return Result;
	}

	// Joins the projection of each element ("Projection(Element)" must give an FString or TCHAR*).
	template <typename RangeType, typename ProjectionType>
	static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Projection)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			// Projection runs once per element, in range order. If it returns a TCHAR*, the text
			// must still be valid after the call, since it is read only when appended.
			Result += Projection(Element);
			bFirst = false;
		}
		return Result;
	}

	// The UTF-8 form, for code that talks to the C library or Python.
	std::string ToUtf8() const;

private:
	// The two requires clauses exclude each other, so exactly one overload fits each element type.
	// This one returns a reference to avoid a copy.
	template <typename T>
	static const FString& LexToStringForJoin(const T& Element) requires std::is_same_v<T, FString> { return Element; }
	// Constructs the FString explicitly, so types that convert only through an explicit
	// constructor, such as FStringView, can be joined too.
	template <typename T>
	static FString LexToStringForJoin(const T& Element) requires (!std::is_same_v<T, FString>) { return FString(Element); }

	static const TCHAR* AsFormatPointer(const TCHAR* Fmt) { return Fmt; }
	// Lets an FString serve as the format. The pointer is into Fmt's own buffer, which the
	// caller's reference keeps alive during formatting.
	static const TCHAR* AsFormatPointer(const FString& Fmt) { return *Fmt; }

	static constexpr int32 FMathMin(int32 A, int32 B) { return A < B ? A : B; }
	// Needs Lo <= Hi. The calls in this class pass 0 and Len(), which is never negative.
	static constexpr int32 FMathClamp(int32 V, int32 Lo, int32 Hi) { return V < Lo ? Lo : (V > Hi ? Hi : V); }

	// Must accept a null Str when Count is 0, because the counted constructor passes exactly that
	// for a null source.
	void AssignRange(const TCHAR* Str, int32 Count);
	void AssignUtf8(const ANSICHAR* Str, int32 Count);

	// Either has no elements or holds the text plus one null terminator, so Num() is 0 or Len() +
	// 1. Len(), IsEmpty(), operator* and end() all depend on this.
	DataType Data;
};

// Concatenation

FORCEINLINE FString operator+(const FString& Lhs, const FString& Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
// Appends to the left operand's buffer and moves it out. In A + B + C the first + makes a
// temporary and the second extends it, so the text of A is copied only once.
FORCEINLINE FString operator+(FString&& Lhs, const FString& Rhs) { Lhs += Rhs; return MoveTemp(Lhs); }
FORCEINLINE FString operator+(const FString& Lhs, const TCHAR* Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
FORCEINLINE FString operator+(FString&& Lhs, const TCHAR* Rhs) { Lhs += Rhs; return MoveTemp(Lhs); }
FORCEINLINE FString operator+(const TCHAR* Lhs, const FString& Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
FORCEINLINE FString operator+(const FString& Lhs, TCHAR Rhs) { FString Result(Lhs); Result += Rhs; return Result; }
FORCEINLINE FString operator+(FString&& Lhs, TCHAR Rhs) { Lhs += Rhs; return MoveTemp(Lhs); }

FORCEINLINE FString operator/(const FString& Lhs, const FString& Rhs) { FString Result(Lhs); Result /= Rhs; return Result; }
// Same reuse for paths: in Dir / Sub / File the second / extends the temporary made by the first.
FORCEINLINE FString operator/(FString&& Lhs, const FString& Rhs) { Lhs /= Rhs; return MoveTemp(Lhs); }
FORCEINLINE FString operator/(const FString& Lhs, const TCHAR* Rhs) { FString Result(Lhs); Result /= Rhs; return Result; }
FORCEINLINE FString operator/(FString&& Lhs, const TCHAR* Rhs) { Lhs /= Rhs; return MoveTemp(Lhs); }
FORCEINLINE FString operator/(const TCHAR* Lhs, const FString& Rhs) { FString Result(Lhs); Result /= Rhs; return Result; }

// Case-insensitive, so that TMap/TSet keys of FString ignore case as the engine's.
CORE_API uint32 GetTypeHash(const FString& S);

// The pointer belongs to Str and stays usable only until that string is changed or destroyed.
FORCEINLINE const TCHAR* ToCStr(const FString& Str) { return *Str; }
// Returns the same pointer without copying, so the result lives only as long as the caller's text.
inline const TCHAR* LexToString(const TCHAR* Str) { return Str; }
inline FString LexToString(const FString& Str) { return Str; }
inline FString LexToString(bool Value) { return Value ? TEXT("true") : TEXT("false"); }
// bool has its own overload giving words, and the character types are shut out so that this
// template cannot turn a letter into its code, such as "65" for 'A'.
template <typename T>
	requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, TCHAR>) && (!std::is_same_v<T, ANSICHAR>)
inline FString LexToString(T Value)
{
	if constexpr (std::is_signed_v<T>)
	{
		// Widened so that the argument's kind matches %lld. An int32 passed as it is would be
		// tagged Int32, and the formatter checks conversions against the kind.
		return FString::Printf(TEXT("%lld"), int64(Value));
	}
	else
	{
		// Same reason as above: the cast makes every unsigned width arrive as UInt64, to match
		// %llu.
		return FString::Printf(TEXT("%llu"), uint64(Value));
	}
}
// Asks for no minimum of fractional digits, where SanitizeFloat on its own defaults to 1.
inline FString LexToString(float Value) { return FString::SanitizeFloat(Value, 0); }
inline FString LexToString(double Value) { return FString::SanitizeFloat(Value, 0); }

// Uses the pointer assignment, so Buffer may even point into OutValue's own text.
inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }
inline void LexFromString(int32& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi(Buffer); }
inline void LexFromString(int64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi64(Buffer); }
// Parsed in 64 bits because the upper half of the uint32 range does not fit in int32: "4000000000"
// is kept as it is. A negative number wraps, so "-1" becomes 4294967295.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer) { OutValue = uint32(FCString::Atoi64(Buffer)); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }

// Defined here because the body needs FString::Printf, which requires the complete class above.
template <typename FmtType, typename... Types>
void FDebug::CheckfFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FmtType& Format, Types... Args)
{
	// The formatted temporary lives until the end of the full statement, so the pointer stays
	// valid throughout the call.
	AssertFailed(Expr, File, Line, *FString::Printf(Format, Args...));
}

template <typename FmtType, typename... Types>
bool FDebug::EnsureFailedf(bool bLog, const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const FmtType& Format, Types... Args)
{
	// The message is formatted only when bLog is set; otherwise an empty literal is passed and the
	// cost of Printf is avoided. The temporary again lasts until the call has returned.
	return OptionallyLogFormattedEnsureMessageReturningFalse(bLog, Expr, File, Line, bLog ? *FString::Printf(Format, Args...) : TEXT(""));
}

// For GoogleTest and other std streams: prints the UTF-8 form.
CORE_API void PrintTo(const FString& Str, std::ostream* Os);
