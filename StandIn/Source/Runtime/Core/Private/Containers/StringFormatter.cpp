// FString::Format: "{0}" / "{Name}" placeholders; "`{" writes a literal brace.
#include "Containers/StringFormatArg.h"

FString FStringFormatArg::ToString() const
{
	switch (Type)
	{
	case Int: return FString::Printf(TEXT("%lld"), IntValue);
	case UInt: return FString::Printf(TEXT("%llu"), UIntValue);
	// "%f" prints six decimals, so 1.5 becomes "1.500000".
	case Double: return FString::Printf(TEXT("%f"), DoubleValue);
	case String: return StringValue;
	case StringLiteralWIDE: return FString(StringLiteralWIDEValue);
	default: return StringValue;
	}
}

namespace
{
	// Single left-to-right pass shared by both Format overloads. Lookup maps a trimmed placeholder
	// name to an argument, or to null when there is none. Argument text goes straight to Out and
	// is not scanned again, so braces inside an argument stay literal.
	template <typename LookupType>
	FString FormatImpl(const TCHAR* InFormatString, const LookupType& Lookup)
	{
		const FString Pattern(InFormatString);
		FString Out;
		for (int32 I = 0; I < Pattern.Len(); ++I)
		{
			const TCHAR C = Pattern[I];
			if (C == TEXT('`') && I + 1 < Pattern.Len() && (Pattern[I + 1] == TEXT('{') || Pattern[I + 1] == TEXT('}') || Pattern[I + 1] == TEXT('`')))
			{
				// The pre-increment consumes the escaped character, so it cannot open a
				// placeholder on the next turn.
				Out.AppendChar(Pattern[++I]);
				continue;
			}
			if (C == TEXT('{'))
			{
				const int32 Close = Pattern.Find(TEXT("}"), ESearchCase::CaseSensitive, ESearchDir::FromStart, I + 1);
				if (Close != INDEX_NONE)
				{
					const FString Name = Pattern.Mid(I + 1, Close - I - 1).TrimStartAndEnd();
					// Without a match only the brace is copied and scanning resumes right after
					// it, so "{9}" with two arguments comes out unchanged.
					if (const FStringFormatArg* Arg = Lookup(Name))
					{
						Out += Arg->ToString();
						I = Close;
						continue;
					}
				}
			}
			Out.AppendChar(C);
		}
		return Out;
	}
}

FString FString::Format(const TCHAR* InFormatString, const TArray<FStringFormatArg>& InOrderedArguments)
{
	return FormatImpl(InFormatString, [&InOrderedArguments](const FString& Name) -> const FStringFormatArg*
	{
		// Only plain digits may reach Atoi, which would otherwise cut "1.5" down to index 1.
		if (Name.IsEmpty() || !Name.IsNumeric() || Name.Contains(TEXT(".")) || Name.StartsWith(TEXT("-")) || Name.StartsWith(TEXT("+")))
		{
			return nullptr;
		}
		const int32 Index = FCString::Atoi(*Name);
		return InOrderedArguments.IsValidIndex(Index) ? &InOrderedArguments[Index] : nullptr;
	});
}

FString FString::Format(const TCHAR* InFormatString, const TMap<FString, FStringFormatArg>& InNamedArguments)
{
	return FormatImpl(InFormatString, [&InNamedArguments](const FString& Name) -> const FStringFormatArg*
	{
		return InNamedArguments.Find(Name);
	});
}
