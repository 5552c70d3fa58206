/*
 * Implements display text with an optional localization identity, the formatting of numbers, and
 * patterns with arguments in braces. An FText refers to a shared data block with its display
 * string, source string, namespace and key, and carries its own flags. Operations that alter the
 * wording build a new text, mostly flagged Transient, and do not edit the shared block.
 * FTextFormat checks its pattern once when constructed; FText::Format then has FormatWith
 * substitute the arguments, whose numbers go back through AsNumber.
 */
#include "Internationalization/Text.h"

#include "Internationalization/Internationalization.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace
{
	int32 ClampInt(int32 V, int32 Lo, int32 Hi) { return V < Lo ? Lo : (V > Hi ? Hi : V); }

	// Groups the integral digits of an ASCII number in threes ("1234567" -> "1,234,567").
	FString GroupDigits(const FString& Digits)
	{
		FString Out;
		const int32 Len = Digits.Len();
		for (int32 I = 0; I < Len; ++I)
		{
			// A comma goes in where the number of digits left is a multiple of three: with seven
			// digits, before indexes 1 and 4. The test I > 0 stops a six-digit number from
			// starting with a comma.
			if (I > 0 && (Len - I) % 3 == 0)
			{
				Out.AppendChar(TEXT(','));
			}
			Out.AppendChar(Digits[I]);
		}
		return Out;
	}

	// Takes the sign apart from the magnitude, so the digit steps work on bare digits and the sign
	// goes on last.
	FString FormatIntegral(uint64 Magnitude, bool bNegative, const FNumberFormattingOptions& Options)
	{
		FString Digits = FString::Printf(TEXT("%llu"), Magnitude);
		while (Digits.Len() < Options.MinimumIntegralDigits)
		{
			Digits.InsertAt(0, TEXT('0'));
		}
		// Keeps the lowest digits: 12345 with a maximum of 3 becomes "345".
		if (Digits.Len() > Options.MaximumIntegralDigits)
		{
			Digits.RightInline(Options.MaximumIntegralDigits);
		}
		// Grouping follows padding, so the added zeros are grouped too: 42 with a minimum of 6
		// digits gives "000,042".
		FString Out = Options.UseGrouping ? GroupDigits(Digits) : Digits;
		if (bNegative)
		{
			Out.InsertAt(0, TEXT('-'));
		}
		else if (Options.AlwaysSign)
		{
			Out.InsertAt(0, TEXT('+'));
		}
		return Out;
	}

	// Rounds to the maximum number of decimals, then trims trailing zeros down to the minimum.
	// With grouping, a maximum of 3 and a minimum of 0, 1234.5 becomes "1234.500" and then
	// "1,234.5".
	FString FormatDouble(double Value, const FNumberFormattingOptions& Options)
	{
		// NaN and infinity return early, since the steps below expect digits. The options have no
		// effect on them.
		if (std::isnan(Value))
		{
			return TEXT("NaN");
		}
		if (std::isinf(Value))
		{
			return Value < 0 ? TEXT("-Infinity") : TEXT("Infinity");
		}
		const int32 MaxFraction = ClampInt(Options.MaximumFractionalDigits, 0, 15);
		// The maximum wins over a larger minimum: a minimum of 5 with a maximum of 2 gives 2.
		const int32 MinFraction = ClampInt(Options.MinimumFractionalDigits, 0, MaxFraction);
		// Large enough for the biggest double: 309 integral digits, the point, 15 decimals and the
		// terminator take 326 bytes.
		char Buffer[512];
		std::snprintf(Buffer, sizeof(Buffer), "%.*f", MaxFraction, std::fabs(Value));
		FString Number(Buffer);
		// Preset to the whole number because with zero decimals there is no point, and Split then
		// leaves its outputs alone.
		FString Integral = Number;
		FString Fraction;
		Number.Split(TEXT("."), &Integral, &Fraction);
		while (Fraction.Len() > MinFraction && Fraction.EndsWith(TEXT("0")))
		{
			Fraction.LeftChopInline(1);
		}
		// Checks the rounded digits, so that a tiny negative value does not print as minus zero:
		// -0.004 with two decimals is "0.00" here and loses its sign.
		bool bAllZero = true;
		for (TCHAR C : Number)
		{
			bAllZero &= (C == TEXT('0') || C == TEXT('.'));
		}
		const bool bNegative = Value < 0 && !bAllZero;
		while (Integral.Len() < Options.MinimumIntegralDigits)
		{
			Integral.InsertAt(0, TEXT('0'));
		}
		FString Out = Options.UseGrouping ? GroupDigits(Integral) : Integral;
		if (!Fraction.IsEmpty())
		{
			Out += TEXT(".");
			Out += Fraction;
		}
		if (bNegative)
		{
			Out.InsertAt(0, TEXT('-'));
		}
		else if (Options.AlwaysSign)
		{
			Out.InsertAt(0, TEXT('+'));
		}
		return Out;
	}
}

// FNumberFormattingOptions

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultWithGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(true);
	return Options;
}

const FNumberFormattingOptions& FNumberFormattingOptions::DefaultNoGrouping()
{
	static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
	return Options;
}

// FText

FText::FText()
	: Data(FText::GetEmpty().Data)
	, Flags(0)
{
}

// Source and display string start out equal. Namespace and key are not set here;
// AsLocalizable_Advanced adds them afterwards.
FText::FText(FString&& InSourceString, uint32 InFlags)
	: Data(MakeShared<FTextData>())
	, Flags(InFlags)
{
	// The copy must come before the move on the next line, which may leave InSourceString empty.
	Data->DisplayString = InSourceString;
	Data->SourceString = MoveTemp(InSourceString);
}

const FText& FText::GetEmpty()
{
	// The object is never deleted, so it outlives static destruction. Default-constructed texts
	// share its data block but have no flags set.
	static const FText* Empty = new FText(MakeShared<FTextData>(), ETextFlag::Immutable | ETextFlag::CultureInvariant);
	return *Empty;
}

// The text gets no key, so ShouldGatherForLocalization rejects it.
FText FText::FromString(const FString& String)
{
	return FText(FString(String), ETextFlag::InitializedFromString);
}

FText FText::FromString(FString&& String)
{
	return FText(MoveTemp(String), ETextFlag::InitializedFromString);
}

FText FText::FromName(const FName& Val)
{
	return FText(Val.ToString(), ETextFlag::InitializedFromString);
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FText(FString(String), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(FString&& String)
{
	return FText(MoveTemp(String), ETextFlag::CultureInvariant);
}

FText FText::AsCultureInvariant(FText Text)
{
	// Takes over the displayed wording as the new source; namespace and key are not carried along.
	FText Result(FString(Text.ToString()), ETextFlag::CultureInvariant);
	return Result;
}

// Null options mean the default with grouping, here and in the integer overloads.
FText FText::AsNumber(double Val, const FNumberFormattingOptions* const Options)
{
	return FText(FormatDouble(Val, Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping()), ETextFlag::Transient);
}

FText FText::AsNumber(int64 Val, const FNumberFormattingOptions* const Options)
{
	// Negates in unsigned arithmetic, where wraparound is defined: -5 gives 5, and the lowest
	// int64 gives 2^63, which an int64 could not hold.
	const uint64 Magnitude = Val < 0 ? uint64(0) - uint64(Val) : uint64(Val);
	return FText(FormatIntegral(Magnitude, Val < 0, Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping()), ETextFlag::Transient);
}

FText FText::AsNumber(uint64 Val, const FNumberFormattingOptions* const Options)
{
	return FText(FormatIntegral(Val, false, Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping()), ETextFlag::Transient);
}

FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options)
{
	FNumberFormattingOptions Percent = Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
	if (!Options)
	{
		// Without options the result is a whole percentage: 0.256 is scaled to 25.6 and printed as
		// "26%". Options from the caller apply to the scaled value.
		Percent.MaximumFractionalDigits = 0;
	}
	return FText(FormatDouble(Val * 100.0, Percent) + TEXT("%"), ETextFlag::Transient);
}

FText FText::AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String)
{
	// The new text is not shared yet, so its block can still be filled in. Having a key and no
	// flags is what lets it be gathered, provided the string is not empty.
	FText Result(FString(String), 0);
	Result.Data->Namespace = FString(Namespace);
	Result.Data->Key = FString(Key);
	return Result;
}

// The overloads differ in which pointer they pass to FormatWith: named arguments go second,
// ordered ones first, and the other is null.
FText FText::Format(FTextFormat Fmt, const FFormatNamedArguments& InArguments)
{
	return FText(Fmt.FormatWith(nullptr, &InArguments), ETextFlag::Transient);
}

FText FText::Format(FTextFormat Fmt, FFormatNamedArguments&& InArguments)
{
	return FText(Fmt.FormatWith(nullptr, &InArguments), ETextFlag::Transient);
}

FText FText::Format(FTextFormat Fmt, const FFormatOrderedArguments& InArguments)
{
	return FText(Fmt.FormatWith(&InArguments, nullptr), ETextFlag::Transient);
}

FText FText::Format(FTextFormat Fmt, FFormatOrderedArguments&& InArguments)
{
	return FText(Fmt.FormatWith(&InArguments, nullptr), ETextFlag::Transient);
}

// The delimiter goes between elements only: an empty array gives an empty text, and a single
// element appears without a delimiter.
FText FText::Join(const FText& Delimiter, const TArray<FText>& Args)
{
	FString Out;
	for (int32 I = 0; I < Args.Num(); ++I)
	{
		if (I > 0)
		{
			Out += Delimiter.ToString();
		}
		Out += Args[I].ToString();
	}
	return FText(MoveTemp(Out), ETextFlag::Transient);
}

// The reference points into the shared data block, so it must not be kept after the last text
// using that block is gone.
const FString& FText::ToString() const
{
	return Data->DisplayString;
}

FString FText::BuildSourceString() const
{
	return Data->SourceString;
}

bool FText::IsEmpty() const
{
	return Data->DisplayString.IsEmpty();
}

// An empty string also returns true, since the loop finds nothing to reject.
bool FText::IsEmptyOrWhitespace() const
{
	for (TCHAR C : Data->DisplayString)
	{
		if (!FChar::IsWhitespace(C))
		{
			return false;
		}
	}
	return true;
}

// Needs a key and a source string, and neither the invariant nor the transient flag. Formatted,
// joined and case-changed texts therefore drop out.
bool FText::ShouldGatherForLocalization() const
{
	return Data->Key.IsSet() && !IsCultureInvariant() && !IsTransient() && !Data->SourceString.IsEmpty();
}

// Compares the displayed wording, so texts with different keys can be equal. IdenticalTo is the
// test for identity.
bool FText::EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	(void)ComparisonLevel;
	return ToString().Equals(Other.ToString(), ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return ToString().Equals(Other.ToString(), ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel) const
{
	(void)ComparisonLevel;
	return ToString().Compare(Other.ToString(), ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

bool FText::IdenticalTo(const FText& Other) const
{
	// Sharing one data block is enough, even without a key.
	if (&Data.Get() == &Other.Data.Get())
	{
		return true;
	}
	// Separate blocks need matching keys, namespaces and sources. Two separate FromString texts
	// with the same wording are thus equal but not identical.
	return Data->Key.IsSet() && Other.Data->Key.IsSet() && Data->Namespace == Other.Data->Namespace && Data->Key == Other.Data->Key
		&& Data->SourceString.Equals(Other.Data->SourceString, ESearchCase::CaseSensitive);
}

FText FText::ToLower() const
{
	return FText(ToString().ToLower(), ETextFlag::Transient);
}

FText FText::ToUpper() const
{
	return FText(ToString().ToUpper(), ETextFlag::Transient);
}

// The three trim functions keep the flags of the input, but the new block has no namespace or key.
FText FText::TrimPreceding(const FText& Text)
{
	return FText(Text.ToString().TrimStart(), Text.Flags);
}

FText FText::TrimTrailing(const FText& Text)
{
	return FText(Text.ToString().TrimEnd(), Text.Flags);
}

FText FText::TrimPrecedingAndTrailing(const FText& Text)
{
	return FText(Text.ToString().TrimStartAndEnd(), Text.Flags);
}

// FFormatArgumentValue

FString FFormatArgumentValue::ToFormattedString() const
{
	// Numbers use the default options with grouping, so the integer 1234 is inserted as "1,234". A
	// gender argument adds nothing to the output.
	switch (Type)
	{
	case EFormatArgumentType::Int: return FText::AsNumber(IntValue).ToString();
	case EFormatArgumentType::UInt: return FText::AsNumber(UIntValue).ToString();
	case EFormatArgumentType::Float: return FText::AsNumber(double(FloatValue)).ToString();
	case EFormatArgumentType::Double: return FText::AsNumber(DoubleValue).ToString();
	// TextValue must be set whenever the type is Text.
	case EFormatArgumentType::Text: return TextValue.GetValue().ToString();
	case EFormatArgumentType::Gender: return FString();
	}
	return FString();
}

// FTextFormat

FTextFormat::FTextFormat() = default;

FTextFormat::FTextFormat(const FText& InText)
	: SourceText(InText)
{
	// A pattern with an unterminated argument is invalid; it formats as written.
	bool bInArgument = false;
	const FString& Pattern = InText.ToString();
	for (int32 I = 0; I < Pattern.Len(); ++I)
	{
		const TCHAR C = Pattern[I];
		if (C == TEXT('`'))
		{
			// Steps over the escaped character, so "`{" does not open an argument.
			++I;
		}
		else if (C == TEXT('{'))
		{
			// A second opening brace before the closing one, as in "{a{b}", makes the pattern
			// invalid.
			if (bInArgument)
			{
				bIsValid = false;
			}
			bInArgument = true;
		}
		else if (C == TEXT('}'))
		{
			// A closing brace outside an argument is accepted and later printed as ordinary text.
			bInArgument = false;
		}
	}
	if (bInArgument)
	{
		bIsValid = false;
	}
}

FTextFormat FTextFormat::FromString(const FString& InString)
{
	return FTextFormat(FText::FromString(InString));
}

FTextFormat FTextFormat::FromString(FString&& InString)
{
	return FTextFormat(FText::FromString(MoveTemp(InString)));
}

// Adds names in order of first appearance, each once, and does not clear what the caller's array
// already holds.
void FTextFormat::GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const
{
	const FString& Pattern = SourceText.ToString();
	for (int32 I = 0; I < Pattern.Len(); ++I)
	{
		if (Pattern[I] == TEXT('`'))
		{
			++I;
			continue;
		}
		if (Pattern[I] == TEXT('{'))
		{
			const int32 Close = Pattern.Find(TEXT("}"), ESearchCase::CaseSensitive, ESearchDir::FromStart, I);
			if (Close == INDEX_NONE)
			{
				// Names found before an unterminated brace are kept.
				return;
			}
			OutArgumentNames.AddUnique(Pattern.Mid(I + 1, Close - I - 1));
			I = Close;
		}
	}
}

// Copies the pattern and replaces each argument in braces: "{0} of {1}" with the ordered values 3
// and 10 gives "3 of 10". An invalid pattern is returned unchanged.
FString FTextFormat::FormatWith(const FFormatOrderedArguments* Ordered, const FFormatNamedArguments* Named) const
{
	const FString& Pattern = SourceText.ToString();
	if (!bIsValid)
	{
		return Pattern;
	}
	FString Out;
	for (int32 I = 0; I < Pattern.Len(); ++I)
	{
		const TCHAR C = Pattern[I];
		// A backquote at the very end has nothing to escape and is printed as it is.
		if (C == TEXT('`') && I + 1 < Pattern.Len())
		{
			// Backquote escapes the next character ("`{" is a literal brace).
			Out.AppendChar(Pattern[++I]);
			continue;
		}
		if (C != TEXT('{'))
		{
			Out.AppendChar(C);
			continue;
		}
		// The constructor's check guarantees a closing brace after this point, so Close needs no
		// test in a valid pattern.
		const int32 Close = Pattern.Find(TEXT("}"), ESearchCase::CaseSensitive, ESearchDir::FromStart, I);
		const FString Name = Pattern.Mid(I + 1, Close - I - 1);
		const FFormatArgumentValue* Value = nullptr;
		// IsNumeric also accepts signs and a decimal point, so these are excluded to leave plain
		// indexes. With named arguments "{0}" is looked up as the name "0".
		if (Ordered && Name.IsNumeric() && !Name.Contains(TEXT(".")) && !Name.StartsWith(TEXT("-")) && !Name.StartsWith(TEXT("+")))
		{
			const int32 Index = FCString::Atoi(*Name);
			// An index past the end leaves Value null, and the argument is then printed as
			// written.
			if (Ordered->IsValidIndex(Index))
			{
				Value = &(*Ordered)[Index];
			}
		}
		else if (Named)
		{
			Value = Named->Find(Name);
		}
		if (Value)
		{
			Out += Value->ToFormattedString();
		}
		else
		{
			// An unknown argument stays visible, braces included.
			Out += Pattern.Mid(I, Close - I + 1);
		}
		// Continues after the closing brace. Inserted values are not scanned again, so braces
		// inside them are plain text.
		I = Close;
	}
	return Out;
}

// FTextInspector

TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	// Unset unless the text was given a namespace, as AsLocalizable_Advanced does.
	return Text.Data->Namespace;
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->Key;
}

const FString* FTextInspector::GetSourceString(const FText& Text)
{
	// Points into the shared block, so it is valid only while a text still holds that block.
	return &Text.Data->SourceString;
}

const FString& FTextInspector::GetDisplayString(const FText& Text)
{
	return Text.Data->DisplayString;
}

void PrintTo(const FText& Text, std::ostream* Os)
{
	*Os << '"' << Text.ToString().ToUtf8() << '"';
}

