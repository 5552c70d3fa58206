/*
 * Stores an enum as an ordered list of name and value pairs and answers look-ups between index,
 * name and value. Searches by name or value scan that list for an index, and the getters then read
 * the pair at the index, so a failed search travels on as INDEX_NONE and ends in each getter's own
 * fallback. SetEnums fills the list and has to run before a look-up can find anything. Names may
 * carry an "E::" scope, which is cut off for comparison and short display. Editor metadata of an
 * enumerator is kept on the enum itself, under a key that begins with the enumerator's short name.
 */
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

UEnum::UEnum(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

FString UEnum::ShortName(const FName& FullName) const
{
	// For "EColor::Red" Scope is 6, so Mid(8) yields "Red"; a name without a scope is returned
	// whole.
	FString Name = FullName.ToString();
	const int32 Scope = Name.Find(TEXT("::"));
	return Scope == INDEX_NONE ? Name : Name.Mid(Scope + 2);
}

bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags, bool bAddMaxKeyIfMissing)
{
	// Names and CppForm must be set before the check below, because ContainsExistingMax and
	// GenerateEnumPrefix read both.
	Names = InNames;
	CppForm = InCppForm;
	EnumFlags = InFlags;
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		// Starting at -1 gives an empty enum a maximum entry of 0; values 0, 1 and 5 give 6.
		int64 MaxValue = -1;
		for (const TPair<FName, int64>& Pair : Names)
		{
			MaxValue = FMath::Max(MaxValue, Pair.Value);
		}
		const FString MaxShortName = GenerateEnumPrefix() + TEXT("_MAX");
		// Regular enumerators are stored without a scope, as "CT_MAX"; the other forms become
		// "EColor::EColor_MAX".
		const FString MaxName = CppForm == ECppForm::Regular ? MaxShortName : GetName() + TEXT("::") + MaxShortName;
		Names.Emplace(FName(*MaxName), MaxValue + 1);
	}
	return true;
}

bool UEnum::ContainsExistingMax() const
{
	const FString MaxShortName = GenerateEnumPrefix() + TEXT("_MAX");
	for (const TPair<FName, int64>& Pair : Names)
	{
		const FString Short = ShortName(Pair.Key);
		// Both spellings count, but only in upper case: an enumerator called "Max" does not stop
		// SetEnums from adding an entry.
		if (Short.Equals(MaxShortName, ESearchCase::CaseSensitive) || Short.Equals(TEXT("MAX"), ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}

FString UEnum::GenerateEnumPrefix() const
{
	if (CppForm != ECppForm::Regular || Names.Num() == 0)
	{
		return GetName();
	}
	// The regular form's prefix is the part before the last '_' that all names share.
	FString Prefix = Names[0].Key.ToString();
	// Shortens the prefix name by name. "CT_Red" and "CT_Rest" first leave "CT_Re"; cutting at the
	// last underscore then gives "CT", so letters shared by chance are dropped.
	for (int32 Index = 1; Index < Names.Num(); ++Index)
	{
		const FString Name = Names[Index].Key.ToString();
		int32 Common = 0;
		while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common])
		{
			++Common;
		}
		Prefix.LeftInline(Common);
	}
	int32 Underscore = INDEX_NONE;
	if (Prefix.FindLastChar(TEXT('_'), Underscore))
	{
		Prefix.LeftInline(Underscore);
	}
	else
	{
		Prefix.Reset();
	}
	// Names such as "Red" and "Blue" share no underscore, so the enum's own name serves as the
	// prefix.
	return Prefix.IsEmpty() ? GetName() : Prefix;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : NAME_None;
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ShortName(Names[Index].Key) : FString();
}

FString UEnum::GetAuthoredNameStringByIndex(int32 Index) const
{
	// Keeps the scope as stored, unlike GetNameStringByIndex.
	return Names.IsValidIndex(Index) ? Names[Index].Key.ToString() : FString();
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// The fallback is -1, which an enumerator may also hold; test the index when the difference
	// matters.
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 Value) const
{
	// When several enumerators share a value, the first in the list wins.
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	const ESearchCase::Type SearchCase = EnumHasAnyFlags(Flags, EGetByNameFlags::CaseSensitive) ? ESearchCase::CaseSensitive : ESearchCase::IgnoreCase;
	// "E::A" and "A" both name the enumerator A of E; a name of another enum does not.
	FString Wanted = SearchString;
	const int32 Scope = Wanted.Find(TEXT("::"));
	if (Scope != INDEX_NONE)
	{
		// Regular enumerators have no scope, so a scoped search string cannot match one of them.
		if (CppForm == ECppForm::Regular || !Wanted.Left(Scope).Equals(GetName(), SearchCase))
		{
			return INDEX_NONE;
		}
		Wanted = Wanted.Mid(Scope + 2);
	}
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (ShortName(Names[Index].Key).Equals(Wanted, SearchCase))
		{
			return Index;
		}
	}
	if (EnumHasAnyFlags(Flags, EGetByNameFlags::ErrorIfNotFound))
	{
		UE_LOG(LogClass, Error, TEXT("Enum %s has no enumerator named %s"), *GetName(), *SearchString);
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName InName, EGetByNameFlags Flags) const
{
	if (InName.IsNone())
	{
		return INDEX_NONE;
	}
	return GetIndexByNameString(InName.ToString(), Flags);
}

int64 UEnum::GetValueByName(FName InName, EGetByNameFlags Flags) const
{
	return GetValueByIndex(GetIndexByName(InName, Flags));
}

int64 UEnum::GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	return GetValueByIndex(GetIndexByNameString(SearchString, Flags));
}

int64 UEnum::GetMaxEnumValue() const
{
	int64 MaxValue = 0;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		// The first value seeds the maximum, so -5 and -2 give -2 rather than 0; an empty enum
		// gives 0.
		MaxValue = Index == 0 ? Names[Index].Value : FMath::Max(MaxValue, Names[Index].Value);
	}
	return MaxValue;
}

FText UEnum::GetDisplayNameTextByIndex(int32 InIndex) const
{
#if WITH_EDITORONLY_DATA
	const FString DisplayName = GetMetaData(TEXT("DisplayName"), InIndex);
	if (!DisplayName.IsEmpty())
	{
		return FText::FromString(DisplayName);
	}
#endif
	return FText::FromString(GetNameStringByIndex(InIndex));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(InValue));
}

FText UEnum::GetToolTipTextByIndex(int32 InIndex) const
{
#if WITH_EDITORONLY_DATA
	const FString ToolTip = GetMetaData(TEXT("ToolTip"), InIndex);
	if (!ToolTip.IsEmpty())
	{
		return FText::FromString(ToolTip);
	}
#endif
	return GetDisplayNameTextByIndex(InIndex);
}

#if WITH_EDITORONLY_DATA
FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex, bool bAllowRemap) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::GetMetaData(Key);
	}
	if (!Names.IsValidIndex(NameIndex))
	{
		return FString();
	}
	// The "ToolTip" of enumerator Red is read from the key "Red.ToolTip", the same form
	// SetMetaData writes.
	return UField::GetMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::HasMetaData(Key);
	}
	return Names.IsValidIndex(NameIndex) && UField::HasMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
}

void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	if (NameIndex == INDEX_NONE)
	{
		UField::SetMetaData(Key, InValue);
		return;
	}
	// The getters tolerate a bad index, but a write to one is a programming error and asserts.
	check(Names.IsValidIndex(NameIndex));
	UField::SetMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key), InValue);
}
#endif
