// FText: display text with its localization identity (namespace, key, source string).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Misc/Optional.h"
#include "Templates/SharedPointer.h"
#include "UObject/NameTypes.h"

#include <type_traits>

// Holds display text together with its source string and identity, and builds new text from
// patterns and typed arguments. An FText is a shared reference to its strings plus its own flags,
// so copies refer to the same data. The Format templates turn their parameters into
// FFormatArgumentValue entries, in an array for ordered arguments or a map for named ones, and
// hand that container to the non-template Format overloads. FTextFormat carries the pattern, and
// FTextInspector gives outside code a view of what FText keeps private.
class FText;
class FTextFormat;
class FFormatArgumentValue;

namespace ETextFlag
{
	// Separate bits that can be combined in FText::Flags; the enum is unscoped, so they mix with
	// that uint32 without casts.
	enum Type : uint32
	{
		Transient = (1 << 0),
		CultureInvariant = (1 << 1),
		ConvertedProperty = (1 << 2),
		Immutable = (1 << 3),
		InitializedFromString = (1 << 4),
	};
}

namespace ETextComparisonLevel
{
	enum Type
	{
		Default,
		Primary,
		Secondary,
		Tertiary,
		Quaternary,
		Quinary,
	};
}

enum class ETextGender : uint8
{
	Masculine,
	Feminine,
	Neuter,
};

enum class EFormatArgumentType : uint8
{
	Int,
	UInt,
	Float,
	Double,
	Text,
	Gender,
};

enum ERoundingMode : int32
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

struct CORE_API FNumberFormattingOptions
{
	FNumberFormattingOptions() = default;

	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = ERoundingMode::HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	FNumberFormattingOptions& SetAlwaysSign(bool InValue) { AlwaysSign = InValue; return *this; }
	FNumberFormattingOptions& SetUseGrouping(bool InValue) { UseGrouping = InValue; return *this; }
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode InValue) { RoundingMode = InValue; return *this; }
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 InValue) { MinimumIntegralDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 InValue) { MaximumIntegralDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 InValue) { MinimumFractionalDigits = InValue; return *this; }
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 InValue) { MaximumFractionalDigits = InValue; return *this; }

	static const FNumberFormattingOptions& DefaultWithGrouping();
	static const FNumberFormattingOptions& DefaultNoGrouping();
};

// FFormatArgumentValue is still incomplete here. Naming the containers is fine, but code that
// fills them must follow its definition, which is why the Format templates have their bodies
// further down.
typedef TArray<FFormatArgumentValue> FFormatOrderedArguments;
typedef TMap<FString, FFormatArgumentValue> FFormatNamedArguments;

class CORE_API FText
{
public:
	FText();
	FText(const FText&) = default;
	FText(FText&&) = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) = default;

	static const FText& GetEmpty();

	static FText FromString(const FString& String);
	static FText FromString(FString&& String);
	// The temporary FString binds to the FString&& overload, so these character overloads do not
	// call themselves.
	static FText FromString(const ANSICHAR* String) { return FromString(FString(String)); }
	static FText FromString(const WIDECHAR* String) { return FromString(FString(String)); }
	static FText FromString(const UTF8CHAR* String) { return FromString(FString(String)); }
	static FText FromName(const FName& Val);
	static FText AsCultureInvariant(const FString& String);
	static FText AsCultureInvariant(FString&& String);
	static FText AsCultureInvariant(FText Text);

	static FText AsNumber(double Val, const FNumberFormattingOptions* const Options = nullptr);
	static FText AsNumber(float Val, const FNumberFormattingOptions* const Options = nullptr) { return AsNumber(double(Val), Options); }
	static FText AsNumber(int64 Val, const FNumberFormattingOptions* const Options = nullptr);
	// Without this overload an int would convert equally well to double, int64 and uint64, and the
	// call would be ambiguous. Widening to int64 keeps the value exact.
	static FText AsNumber(int32 Val, const FNumberFormattingOptions* const Options = nullptr) { return AsNumber(int64(Val), Options); }
	static FText AsNumber(uint64 Val, const FNumberFormattingOptions* const Options = nullptr);
	static FText AsNumber(uint32 Val, const FNumberFormattingOptions* const Options = nullptr) { return AsNumber(uint64(Val), Options); }
	static FText AsPercent(double Val, const FNumberFormattingOptions* const Options = nullptr);

	// A localizable text as LOCTEXT/NSLOCTEXT make it.
	static FText AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String);

	static FText Format(FTextFormat Fmt, const FFormatNamedArguments& InArguments);
	static FText Format(FTextFormat Fmt, FFormatNamedArguments&& InArguments);
	static FText Format(FTextFormat Fmt, const FFormatOrderedArguments& InArguments);
	static FText Format(FTextFormat Fmt, FFormatOrderedArguments&& InArguments);

	// Ordered arguments {0}, {1}, ... from the trailing parameters.
	template <typename... ArgTypes>
		requires (sizeof...(ArgTypes) > 0) && (std::is_constructible_v<FFormatArgumentValue, ArgTypes&&> && ...)
	static FText Format(FTextFormat Fmt, ArgTypes&&... Args);

	// Unlike the Format template, this accepts zero arguments, which gives an empty array, and an
	// unsuitable argument type fails inside the body instead of removing the overload.
	template <typename... ArgTypes>
	static FText FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args);

	// Named arguments: FormatNamed(Fmt, TEXT("Name"), Value, TEXT("Other"), Value2, ...).
	template <typename... ArgTypes>
	static FText FormatNamed(FTextFormat Fmt, ArgTypes&&... Args);

	static FText Join(const FText& Delimiter, const TArray<FText>& Args);

	const FString& ToString() const;
	FString BuildSourceString() const;

	bool IsEmpty() const;
	bool IsEmptyOrWhitespace() const;
	bool IsTransient() const { return (Flags & ETextFlag::Transient) != 0; }
	bool IsCultureInvariant() const { return (Flags & ETextFlag::CultureInvariant) != 0; }
	bool IsInitializedFromString() const { return (Flags & ETextFlag::InitializedFromString) != 0; }
	bool IsFromStringTable() const { return false; }
	bool ShouldGatherForLocalization() const;

	bool EqualTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	bool EqualToCaseIgnored(const FText& Other) const;
	int32 CompareTo(const FText& Other, const ETextComparisonLevel::Type ComparisonLevel = ETextComparisonLevel::Default) const;
	int32 CompareToCaseIgnored(const FText& Other) const;
	// True when both share the same text data or have the same identity and source.
	bool IdenticalTo(const FText& Other) const;

	FText ToLower() const;
	FText ToUpper() const;
	static FText TrimPreceding(const FText& Text);
	static FText TrimTrailing(const FText& Text);
	static FText TrimPrecedingAndTrailing(const FText& Text);

private:
	friend class FTextInspector;
	friend class FTextFormat;

	struct FTextData
	{
		FString SourceString;
		FString DisplayString;
		// Optional, so a text without a namespace can be told apart from one whose namespace is
		// set but empty.
		TOptional<FString> Namespace;
		TOptional<FString> Key;
	};

	explicit FText(FString&& InSourceString, uint32 InFlags);
	// Adopts the given data without copying the strings, so the new text shares them with other
	// holders of the reference.
	FText(TSharedRef<FTextData> InData, uint32 InFlags) : Data(MoveTemp(InData)), Flags(InFlags) {}

	// A TSharedRef is never null by contract, so readers need no null check. The defaulted copy
	// operations share this data, so changing it in place would show in every copy.
	TSharedRef<FTextData> Data;
	// Kept beside the shared data, not in it, so two texts can share strings and still differ in
	// flags.
	uint32 Flags = 0;
};

// A tagged value: Type tells which union member is live, or that TextValue holds the argument.
// Each constructor sets the tag and the matching storage together, and a new kind of argument must
// do the same. The constructors are implicit so that numbers and texts can be passed straight to
// Format.
class CORE_API FFormatArgumentValue
{
public:
	// A default argument is the empty text rather than an unset value, so GetTextValue works on
	// it.
	FFormatArgumentValue() : Type(EFormatArgumentType::Text), TextValue(FText::GetEmpty()) {}
	// Widened into the 64-bit slot, so GetIntValue serves int32 and int64 alike.
	FFormatArgumentValue(const int32 Value) : Type(EFormatArgumentType::Int) { IntValue = Value; }
	FFormatArgumentValue(const uint32 Value) : Type(EFormatArgumentType::UInt) { UIntValue = Value; }
	FFormatArgumentValue(const int64 Value) : Type(EFormatArgumentType::Int) { IntValue = Value; }
	FFormatArgumentValue(const uint64 Value) : Type(EFormatArgumentType::UInt) { UIntValue = Value; }
	FFormatArgumentValue(const float Value) : Type(EFormatArgumentType::Float) { FloatValue = Value; }
	FFormatArgumentValue(const double Value) : Type(EFormatArgumentType::Double) { DoubleValue = Value; }
	FFormatArgumentValue(const FText& Value) : Type(EFormatArgumentType::Text), TextValue(Value) {}
	FFormatArgumentValue(FText&& Value) : Type(EFormatArgumentType::Text), TextValue(MoveTemp(Value)) {}
	// Shares the unsigned slot, with Feminine stored as 1, but the Gender tag makes GetUIntValue
	// reject it.
	FFormatArgumentValue(ETextGender Value) : Type(EFormatArgumentType::Gender) { UIntValue = uint64(Value); }

	EFormatArgumentType GetType() const { return Type; }
	// The getters check the tag and do not convert between kinds: GetDoubleValue on an argument
	// made from a float fails its check.
	int64 GetIntValue() const { check(Type == EFormatArgumentType::Int); return IntValue; }
	uint64 GetUIntValue() const { check(Type == EFormatArgumentType::UInt); return UIntValue; }
	float GetFloatValue() const { check(Type == EFormatArgumentType::Float); return FloatValue; }
	double GetDoubleValue() const { check(Type == EFormatArgumentType::Double); return DoubleValue; }
	const FText& GetTextValue() const { check(Type == EFormatArgumentType::Text); return TextValue.GetValue(); }
	ETextGender GetGenderValue() const { check(Type == EFormatArgumentType::Gender); return ETextGender(UIntValue); }

	// As it appears in formatted text (numbers with the default grouping).
	FString ToFormattedString() const;
	FString ToExportedString() const { return ToFormattedString(); }

private:
	EFormatArgumentType Type;
	// The members share storage, so read only the one that Type names; for a text argument none of
	// them is set.
	union
	{
		int64 IntValue;
		uint64 UIntValue;
		float FloatValue;
		double DoubleValue;
	};
	// Kept out of the union because FText has a non-trivial constructor and destructor, and
	// optional so that numeric arguments hold no text.
	TOptional<FText> TextValue;
};

struct FFormatArgumentData
{
	FString ArgumentName;
	FFormatArgumentValue ArgumentValue;
};

// A compiled format pattern ("{0} of {Total}"); backquote escapes the next brace.
class CORE_API FTextFormat
{
public:
	FTextFormat();
	// Not explicit, so an FText can be passed directly wherever Format expects a pattern.
	FTextFormat(const FText& InText);
	static FTextFormat FromString(const FString& InString);
	static FTextFormat FromString(FString&& InString);

	bool IsValid() const { return bIsValid; }
	const FText& GetSourceText() const { return SourceText; }
	const FString& GetSourceString() const { return SourceText.ToString(); }
	void GetFormatArgumentNames(TArray<FString>& OutArgumentNames) const;

	// Expands the pattern; an argument with no value stays as written ("{3}").
	FString FormatWith(const FFormatOrderedArguments* Ordered, const FFormatNamedArguments* Named) const;

private:
	FText SourceText;
	bool bIsValid = true;
};

// The constraint drops this overload when an argument cannot become an FFormatArgumentValue.
// Without it, a non-const FFormatOrderedArguments variable would match this template better than
// the overload taking a const reference, and the whole array would be treated as one argument.
template <typename... ArgTypes>
	requires (sizeof...(ArgTypes) > 0) && (std::is_constructible_v<FFormatArgumentValue, ArgTypes&&> && ...)
FText FText::Format(FTextFormat Fmt, ArgTypes&&... Args)
{
	FFormatOrderedArguments Arguments;
	// The count is known, so one reservation covers the loop. The comma fold below runs left to
	// right, which puts each argument at its own index: Format(Fmt, 3, Name) makes {0} the 3 and
	// {1} the Name.
	Arguments.Reserve(int32(sizeof...(ArgTypes)));
	(Arguments.Emplace(Forward<ArgTypes>(Args)), ...);
	// Moving the array selects the non-template overload taking FFormatOrderedArguments&&, so this
	// does not recurse.
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

template <typename... ArgTypes>
FText FText::FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args)
{
	FFormatOrderedArguments Arguments;
	(Arguments.Emplace(Forward<ArgTypes>(Args)), ...);
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

namespace UE::Core::Private
{
	// Ends the recursion once no pairs are left. It must be declared before the template, because
	// argument-dependent lookup on the map type would not search this namespace.
	inline void AddNamedArguments(FFormatNamedArguments&) {}
	// Takes one pair off the front and passes on the rest: (A, 1, B, 2) adds A, recurses with (B,
	// 2), then with nothing.
	template <typename NameType, typename ValueType, typename... Rest>
	void AddNamedArguments(FFormatNamedArguments& Out, NameType&& Name, ValueType&& Value, Rest&&... RestArgs)
	{
		// Add replaces the value of a key already in the map, so a repeated name keeps its last
		// value.
		Out.Add(FString(Name), FFormatArgumentValue(Forward<ValueType>(Value)));
		AddNamedArguments(Out, Forward<Rest>(RestArgs)...);
	}
}

template <typename... ArgTypes>
FText FText::FormatNamed(FTextFormat Fmt, ArgTypes&&... Args)
{
	// Reports an odd argument count clearly; otherwise the recursion would reach a lone name and
	// fail with no matching overload.
	static_assert(sizeof...(ArgTypes) % 2 == 0, "FormatNamed takes name/value pairs");
	FFormatNamedArguments Arguments;
	UE::Core::Private::AddNamedArguments(Arguments, Forward<ArgTypes>(Args)...);
	return Format(MoveTemp(Fmt), MoveTemp(Arguments));
}

// A friend of FText, which is what lets GetFlags read the private Flags member.
class CORE_API FTextInspector
{
public:
	static bool ShouldGatherForLocalization(const FText& Text) { return Text.ShouldGatherForLocalization(); }
	static TOptional<FString> GetNamespace(const FText& Text);
	static TOptional<FString> GetKey(const FText& Text);
	static const FString* GetSourceString(const FText& Text);
	static const FString& GetDisplayString(const FText& Text);
	static uint32 GetFlags(const FText& Text) { return Text.Flags; }
};

// Returns by value, so the result does not depend on the lifetime of Text as the reference from
// ToString may.
inline FString LexToString(const FText& Text) { return Text.ToString(); }

CORE_API void PrintTo(const FText& Text, std::ostream* Os);
