// FName: an immutable, case-insensitive name stored once in a global table, with a number suffix.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/UnrealNames.h"

#include <compare>

/** Maximum size of a name, including the null terminator. */
enum {NAME_SIZE = 1024};

enum EFindName
{
	// Looks the name up; if it is not in the table the result is NAME_None and nothing is added.
	FNAME_Find,
	// Adds the name if it is not in the table yet.
	FNAME_Add,
	FNAME_Replace_Not_Safe_For_Threading,
};

enum class ENameCase : uint8
{
	CaseSensitive,
	IgnoreCase,
};

struct FNameEntryId
{
	FNameEntryId() = default;
	static FNameEntryId FromUnstableInt(uint32 Value) { FNameEntryId Id; Id.Value = Value; return Id; }
	uint32 ToUnstableInt() const { return Value; }
	bool IsNone() const { return Value == 0; }
	explicit operator bool() const { return Value != 0; }
	bool operator==(FNameEntryId Other) const { return Value == Other.Value; }
	bool operator!=(FNameEntryId Other) const { return Value != Other.Value; }
	bool operator<(FNameEntryId Other) const { return Value < Other.Value; }
	friend uint32 GetTypeHash(FNameEntryId Id) { return Id.Value; }
private:
	uint32 Value = 0;
};

class CORE_API FName
{
public:
	FName() = default;
	FName(EName Name) : ComparisonIndex(uint32(Name)), DisplayIndex(uint32(Name)), Number(NAME_NO_NUMBER_INTERNAL) {}
	FName(EName Name, int32 InNumber) : ComparisonIndex(uint32(Name)), DisplayIndex(uint32(Name)), Number(uint32(InNumber)) {}

	FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(Name.Len(), *Name, FindType) {}
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	// InNumber is the internal number (NAME_EXTERNAL_TO_INTERNAL of the suffix); Name is not split.
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	FName(const FString& Name, int32 InNumber, EFindName FindType = FNAME_Add) : FName(*Name, InNumber, FindType) {}
	FName(FName Other, int32 InNumber) : ComparisonIndex(Other.ComparisonIndex), DisplayIndex(Other.DisplayIndex), Number(uint32(InNumber)) {}

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	void AppendString(FString& Out) const { Out += ToString(); }
	FString GetPlainNameString() const;

	int32 GetNumber() const { return int32(Number); }
	void SetNumber(int32 NewNumber) { Number = uint32(NewNumber); }
	FNameEntryId GetComparisonIndex() const { return FNameEntryId::FromUnstableInt(ComparisonIndex); }
	FNameEntryId GetDisplayIndex() const { return FNameEntryId::FromUnstableInt(DisplayIndex); }

	bool IsNone() const { return ComparisonIndex == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	bool IsValid() const;
	bool IsEqual(const FName& Other, ENameCase CompareMethod = ENameCase::IgnoreCase, bool bCompareNumber = true) const;

	bool operator==(FName Other) const { return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number; }
	bool operator!=(FName Other) const { return !(*this == Other); }
	bool operator==(EName Other) const { return *this == FName(Other); }
	bool operator!=(EName Other) const { return !(*this == Other); }
	// Compares with a string without adding it to the table (case-insensitive, number included).
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }
	bool operator==(const ANSICHAR* Other) const { return *this == *FString(Other); }
	bool operator!=(const ANSICHAR* Other) const { return !(*this == Other); }

	// Lexical comparison, case-insensitive; numbers compare numerically. Negative, zero or positive.
	int32 Compare(const FName& Other) const;
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	// Fast, stable within a run, not alphabetical.
	bool FastLess(const FName& Other) const
	{
		return ComparisonIndex != Other.ComparisonIndex ? ComparisonIndex < Other.ComparisonIndex : Number < Other.Number;
	}

	friend uint32 GetTypeHash(FName Name) { return HashCombineFast(Name.ComparisonIndex, Name.Number); }

	// Turns a property or variable name into a spaced, capitalised display string ("bIsEnabled" -> "Is Enabled").
	static FString NameToDisplayString(const FString& InDisplayName, const bool bIsBool);

	// Name table size, for diagnostics and tests.
	static int32 GetNameTableSize();

private:
	void Init(const TCHAR* Name, int32 Len, int32 InNumber, EFindName FindType, bool bSplitName);

	uint32 ComparisonIndex = 0;
	uint32 DisplayIndex = 0;
	uint32 Number = NAME_NO_NUMBER_INTERNAL;
};

inline bool operator==(EName A, FName B) { return B == A; }
inline bool operator!=(EName A, FName B) { return B != A; }

struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};

struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

inline FString LexToString(const FName& Name) { return Name.ToString(); }
inline void LexFromString(FName& Name, const TCHAR* Str) { Name = FName(Str); }

CORE_API void PrintTo(const FName& Name, std::ostream* Os);
