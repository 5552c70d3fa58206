/*
 * Interns name text in one process-wide table, so that a name is held as two table indices and a
 * number. Constructors go through Init, which splits off a numeric suffix and asks the pool to
 * find or add the remaining text. The comparison index ignores case, while the display index keeps
 * the spelling for turning the name back into text. Entries are appended and never removed, so an
 * index stays valid once given out. One mutex guards the table, which lets names be made and read
 * from several threads.
 */
#include "UObject/NameTypes.h"

#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace
{
	struct FU16Hash
	{
		size_t operator()(const std::u16string& S) const { return std::hash<std::u16string>()(S); }
	};

	std::u16string ToKey(const TCHAR* Name, int32 Len)
	{
		return std::u16string(Name, size_t(Len));
	}

	std::u16string ToLowerKey(const TCHAR* Name, int32 Len)
	{
		std::u16string Key(Name, size_t(Len));
		for (char16_t& C : Key)
		{
			C = FChar::ToLower(C);
		}
		return Key;
	}

	// The global name table. Each distinct spelling gets an entry; the comparison index of a name
	// is the entry of the first spelling registered for its lower-case form.
	class FNamePool
	{
	public:
		// Allocated once and never deleted, so names still work while other static objects are
		// being destroyed at exit.
		static FNamePool& Get()
		{
			static FNamePool* Pool = new FNamePool();
			return *Pool;
		}

		// Returns false when FindOnly is set and the name is not known.
		bool Store(const TCHAR* Name, int32 Len, bool bFindOnly, uint32& OutComparison, uint32& OutDisplay)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			const std::u16string Lower = ToLowerKey(Name, Len);
			auto ComparisonIt = ComparisonMap.find(Lower);
			if (ComparisonIt == ComparisonMap.end())
			{
				if (bFindOnly)
				{
					return false;
				}
				// A new name's first spelling serves both maps: if "Foo" arrives first, a later
				// "FOO" shares its comparison index but gets a display entry of its own.
				const uint32 Index = AddEntry(Name, Len);
				ComparisonMap.emplace(Lower, Index);
				DisplayMap.emplace(ToKey(Name, Len), Index);
				OutComparison = OutDisplay = Index;
				return true;
			}
			OutComparison = ComparisonIt->second;
			const std::u16string Exact = ToKey(Name, Len);
			auto DisplayIt = DisplayMap.find(Exact);
			if (DisplayIt != DisplayMap.end())
			{
				OutDisplay = DisplayIt->second;
			}
			else if (bFindOnly)
			{
				// The name is known but not in this casing. A find must not add entries, so it
				// reports the first registered spelling.
				OutDisplay = OutComparison;
			}
			else
			{
				OutDisplay = AddEntry(Name, Len);
				DisplayMap.emplace(Exact, OutDisplay);
			}
			return true;
		}

		FString GetEntry(uint32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Index < Entries.size() ? Entries[Index] : FString(TEXT("*INVALID*"));
		}

		bool IsValidIndex(uint32 Index)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return Index < Entries.size();
		}

		int32 Num()
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return int32(Entries.size());
		}

	private:
		FNamePool()
		{
			// Array order fixes the indices. "None" has to stay first because Init uses index 0
			// for an empty name, and the assert below compares only the counts, not the order.
			static const TCHAR* const Hardcoded[] = {
				TEXT("None"), TEXT("ByteProperty"), TEXT("IntProperty"), TEXT("BoolProperty"), TEXT("FloatProperty"),
				TEXT("ObjectProperty"), TEXT("NameProperty"), TEXT("StrProperty"), TEXT("StructProperty"), TEXT("ArrayProperty"),
				TEXT("Core"), TEXT("Engine"), TEXT("Editor"), TEXT("Game"), TEXT("Object"), TEXT("Class"), TEXT("Package"), TEXT("Actor"),
			};
			static_assert(UE_ARRAY_COUNT(Hardcoded) == uint32(EName::MaxHardcodedNameIndex), "Hard-coded names and EName differ");
			for (const TCHAR* Name : Hardcoded)
			{
				const int32 Len = FCString::Strlen(Name);
				const uint32 Index = AddEntry(Name, Len);
				ComparisonMap.emplace(ToLowerKey(Name, Len), Index);
				DisplayMap.emplace(ToKey(Name, Len), Index);
			}
		}

		// Does not lock: Store already holds the mutex, which is not recursive, and the
		// constructor runs before the pool is shared.
		uint32 AddEntry(const TCHAR* Name, int32 Len)
		{
			Entries.emplace_back(Len, Name);
			return uint32(Entries.size() - 1);
		}

		std::mutex Mutex;
		std::deque<FString> Entries;
		std::unordered_map<std::u16string, uint32, FU16Hash> ComparisonMap;
		std::unordered_map<std::u16string, uint32, FU16Hash> DisplayMap;
	};

	// Splits "Name_12" into ("Name", 13); leaves names without a valid suffix alone.
	void SplitNumber(const TCHAR* Name, int32& InOutLen, int32& OutNumber)
	{
		OutNumber = NAME_NO_NUMBER_INTERNAL;
		const int32 Len = InOutLen;
		int32 Digits = 0;
		while (Digits < Len && FChar::IsDigit(Name[Len - 1 - Digits]))
		{
			++Digits;
		}
		const int32 FirstDigit = Len - Digits;
		// At least one character must precede the underscore, so "_5" stays whole. Ten digits are
		// enough for any int32 and cannot overflow the int64 sum.
		if (Digits > 0 && Digits < Len && Digits <= 10 && Name[FirstDigit - 1] == TEXT('_') && FirstDigit - 1 > 0)
		{
			// Leading zeros block the split because a number cannot reproduce them: "Name_007"
			// stays plain text, while "Name_0" splits into "Name" and internal number 1.
			if (Digits == 1 || Name[FirstDigit] != TEXT('0'))
			{
				int64 Value = 0;
				for (int32 I = FirstDigit; I < Len; ++I)
				{
					Value = Value * 10 + (Name[I] - TEXT('0'));
				}
				// The internal number is one higher than the written one, so 2147483647 is
				// refused; adding one would overflow int32.
				if (Value < 0x7fffffff)
				{
					OutNumber = NAME_EXTERNAL_TO_INTERNAL(int32(Value));
					InOutLen = FirstDigit - 1;
				}
			}
		}
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
{
	Init(Name, FCString::Strlen(Name), NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	const FString Wide(Name);
	Init(*Wide, Wide.Len(), NAME_NO_NUMBER_INTERNAL, FindType, true);
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
{
	Init(Name, Name ? Len : 0, NAME_NO_NUMBER_INTERNAL, FindType, true);
}

// InNumber is the internal value, one above the printed suffix. The text is not split, so digits
// at its end remain part of the plain name.
FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	Init(Name, FCString::Strlen(Name), InNumber, FindType, false);
}

void FName::Init(const TCHAR* Name, int32 Len, int32 InNumber, EFindName FindType, bool bSplitName)
{
	ComparisonIndex = 0;
	DisplayIndex = 0;
	Number = NAME_NO_NUMBER_INTERNAL;
	if (!Name || Len <= 0)
	{
		return;
	}
	// The limit applies to the whole text, before any suffix is split off.
	if (Len >= NAME_SIZE)
	{
		// A name this long cannot be in the table; adding one is a fatal error.
		checkf(FindType == FNAME_Find, TEXT("FName is too long (%d characters, at most %d)"), Len, NAME_SIZE - 1);
		return;
	}
	int32 InternalNumber = InNumber;
	if (bSplitName)
	{
		SplitNumber(Name, Len, InternalNumber);
	}
	uint32 Comparison = 0;
	uint32 Display = 0;
	// A failed find leaves the name as None with no number. The number itself is not looked up:
	// finding "Foo_7" succeeds as soon as "Foo" is known.
	if (!FNamePool::Get().Store(Name, Len, FindType == FNAME_Find, Comparison, Display))
	{
		return;
	}
	ComparisonIndex = Comparison;
	DisplayIndex = Display;
	Number = uint32(InternalNumber);
}

FString FName::GetPlainNameString() const
{
	return FNamePool::Get().GetEntry(DisplayIndex);
}

FString FName::ToString() const
{
	FString Out = GetPlainNameString();
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out += FString::Printf(TEXT("_%d"), int32(NAME_INTERNAL_TO_EXTERNAL(Number)));
	}
	return Out;
}

bool FName::IsValid() const
{
	return FNamePool::Get().IsValidIndex(ComparisonIndex) && FNamePool::Get().IsValidIndex(DisplayIndex);
}

// Each spelling has a single entry, so comparing display indices amounts to a case-sensitive text
// comparison.
bool FName::IsEqual(const FName& Other, ENameCase CompareMethod, bool bCompareNumber) const
{
	const bool bSameName = CompareMethod == ENameCase::IgnoreCase ? ComparisonIndex == Other.ComparisonIndex : DisplayIndex == Other.DisplayIndex;
	return bSameName && (!bCompareNumber || Number == Other.Number);
}

// Splits the text as the constructors do but never stores it, so comparing with an unknown string
// does not grow the table. Case is ignored.
bool FName::operator==(const TCHAR* Other) const
{
	if (!Other)
	{
		return IsNone();
	}
	int32 Len = FCString::Strlen(Other);
	int32 OtherNumber = NAME_NO_NUMBER_INTERNAL;
	SplitNumber(Other, Len, OtherNumber);
	if (int32(Number) != OtherNumber)
	{
		return false;
	}
	const FString Plain = FNamePool::Get().GetEntry(ComparisonIndex);
	return Plain.Len() == Len && FCString::Strnicmp(*Plain, Other, Len) == 0;
}

// Orders by text without regard to case, then by number, so "Item_2" sorts before "Item_10"
// (internal 3 against 11).
int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex != Other.ComparisonIndex)
	{
		const FString A = FNamePool::Get().GetEntry(ComparisonIndex);
		const FString B = FNamePool::Get().GetEntry(Other.ComparisonIndex);
		return FCString::Stricmp(*A, *B);
	}
	return int32(Number) - int32(Other.Number);
}

// Counts spellings, not distinct names: "Foo" and "FOO" add two. The hard-coded names are
// included.
int32 FName::GetNameTableSize()
{
	return FNamePool::Get().Num();
}

FString FName::NameToDisplayString(const FString& InDisplayName, const bool bIsBool)
{
	// Boolean properties drop the leading "b" of "bName".
	const bool bStripBoolPrefix = bIsBool && InDisplayName.Len() > 1 && InDisplayName[0] == TEXT('b') && FChar::IsUpper(InDisplayName[1]);
	FString Out;
	bool bInARun = false;
	bool bWasSpace = false;
	bool bWasOpenParen = false;
	bool bWasNumber = false;
	bool bWasMinusSign = false;
	for (int32 CharIndex = bStripBoolPrefix ? 1 : 0; CharIndex < InDisplayName.Len(); ++CharIndex)
	{
		TCHAR Ch = InDisplayName[CharIndex];
		const bool bLowerCase = FChar::IsLower(Ch);
		const bool bUpperCase = FChar::IsUpper(Ch);
		const bool bIsDigit = FChar::IsDigit(Ch);
		const bool bIsUnderscore = Ch == TEXT('_');

		// Space before an upper-case letter that follows lower case, or ends a run of upper case.
		if ((bUpperCase || (bIsDigit && !bWasMinusSign)) && !bWasSpace && !bWasOpenParen && !Out.IsEmpty())
		{
			// A run gets one space at its start, so "Item12" becomes "Item 12". The digit test
			// keeps numbers whole when no run was started, as in "Offset-12", where the minus sign
			// suppressed the space.
			if (!bInARun && !(bIsDigit && bWasNumber))
			{
				Out.AppendChar(TEXT(' '));
				bWasSpace = true;
			}
			bInARun = true;
		}
		else if (bLowerCase && bInARun && Out.Len() > 1 && !bWasSpace)
		{
			// "HTTPServer" -> "HTTP Server": the last capital of a run starts the new word.
			const TCHAR LastChar = Out[Out.Len() - 1];
			// In "MyHTTPServer" the "e" finds "PS" before it, so "S" is taken off and put back
			// after a space, giving "My HTTP Server".
			if (FChar::IsUpper(LastChar) && FChar::IsUpper(Out[Out.Len() - 2]))
			{
				Out.LeftChopInline(1);
				Out.AppendChar(TEXT(' '));
				Out.AppendChar(LastChar);
			}
			bInARun = false;
		}
		else
		{
			bInARun = false;
		}

		if (bIsUnderscore)
		{
			// An underscore becomes a space, and the following letter is then capitalised:
			// "max_speed" gives "Max Speed".
			Ch = TEXT(' ');
			bInARun = false;
		}
		if (Out.IsEmpty())
		{
			Ch = FChar::ToUpper(Ch);
		}
		else if (bWasSpace)
		{
			Ch = FChar::ToUpper(Ch);
		}

		// These flags describe the character just handled, after any replacement, and steer the
		// next pass.
		bWasSpace = Ch == TEXT(' ');
		bWasOpenParen = Ch == TEXT('(');
		bWasNumber = bIsDigit;
		bWasMinusSign = Ch == TEXT('-');
		// Drops a space that would follow another, so doubled underscores leave a single gap.
		if (!(bWasSpace && !Out.IsEmpty() && Out[Out.Len() - 1] == TEXT(' ')))
		{
			Out.AppendChar(Ch);
		}
	}
	// A leading or trailing underscore has left a space at the end of the text, which is trimmed
	// here.
	return Out.TrimStartAndEnd();
}

void PrintTo(const FName& Name, std::ostream* Os)
{
	*Os << Name.ToString().ToUtf8();
}
