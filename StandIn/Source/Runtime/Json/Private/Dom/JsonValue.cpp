/*
 * Converts JSON values between types and compares them. The As methods call the matching TryGet
 * method and log an error when it fails, returning an empty or zero default. Integer and float
 * reads all pass through the double version of TryGetNumber, and ToInteger then checks the range.
 * Text is read by ParseNumber and ParseBool, which the string-backed value classes share.
 */
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "JsonGlobals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
	/** Reads a whole string as a number (leading/trailing blanks allowed). */
	bool ParseNumber(const FString& Text, double& OutNumber)
	{
		std::string Ascii;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			// Such a character cannot be part of a number, and the cast to char below would garble
			// it.
			if (Char >= 0x80)
			{
				return false;
			}
			Ascii.push_back(char(Char));
		}
		const char* Begin = Ascii.c_str();
		while (*Begin == ' ' || *Begin == '\t')
		{
			++Begin;
		}
		// Empty or blank text is not a number, rather than 0.
		if (!*Begin)
		{
			return false;
		}
		char* End = nullptr;
		// Also accepts the other forms strtod knows, such as "1e3" for 1000.
		const double Value = std::strtod(Begin, &End);
		while (End && (*End == ' ' || *End == '\t'))
		{
			++End;
		}
		// Fails when no number was read or when text is left over: "12px" is refused, " 12 " is
		// accepted. OutNumber is written only on success.
		if (End == Begin || (End && *End))
		{
			return false;
		}
		OutNumber = Value;
		return true;
	}

	// Tries the words first and then any number: "2" gives true and "0.0" gives false. Other text
	// returns false and leaves OutBool alone.
	bool ParseBool(const FString& Text, bool& OutBool)
	{
		const FString Trimmed = Text.TrimStartAndEnd();
		if (Trimmed == TEXT("true") || Trimmed == TEXT("yes") || Trimmed == TEXT("on"))
		{
			OutBool = true;
			return true;
		}
		if (Trimmed == TEXT("false") || Trimmed == TEXT("no") || Trimmed == TEXT("off"))
		{
			OutBool = false;
			return true;
		}
		double Number = 0.0;
		if (ParseNumber(Trimmed, Number))
		{
			OutBool = Number != 0.0;
			return true;
		}
		return false;
	}

	/** "%f" with trailing zeros (and a trailing '.') removed. */
	FString SanitizeNumber(double Value)
	{
		// Large enough for any double: the greatest has 309 digits before the point, and "%f" adds
		// the point, six decimals and perhaps a sign.
		char Buffer[512];
		std::snprintf(Buffer, sizeof(Buffer), "%f", Value);
		std::string Text = Buffer;
		const size_t Dot = Text.find('.');
		// Zeros are cut only after a decimal point: "2.500000" becomes "2.5" and "100.000000"
		// becomes "100", keeping its own zeros.
		if (Dot != std::string::npos)
		{
			while (!Text.empty() && Text.back() == '0')
			{
				Text.pop_back();
			}
			if (!Text.empty() && Text.back() == '.')
			{
				Text.pop_back();
			}
		}
		// A tiny negative such as -0.0000001 prints as "-0.000000" and is trimmed to "-0".
		if (Text == "-0")
		{
			Text = "0";
		}
		return FString(Text);
	}

	// Truncates toward zero, then checks the range, so 3.9 gives 3 and -3.9 gives -3. For int32,
	// 2147483647.5 still fits and 2147483648 is refused. On failure OutNumber is unchanged.
	template <typename IntType>
	bool ToInteger(double Number, IntType& OutNumber)
	{
		if (std::isnan(Number))
		{
			return false;
		}
		const double Truncated = std::trunc(Number);
		if (Truncated < double(std::numeric_limits<IntType>::lowest()) || Truncated > double(std::numeric_limits<IntType>::max()))
		{
			return false;
		}
		OutNumber = IntType(Truncated);
		return true;
	}
}

// Converts where it can: a string value "12" gives 12 without an error. Only a failed conversion
// is logged.
double FJsonValue::AsNumber() const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		ErrorMessage(TEXT("Number"));
	}
	return Number;
}

FString FJsonValue::AsString() const
{
	FString String;
	if (!TryGetString(String))
	{
		ErrorMessage(TEXT("String"));
	}
	return String;
}

bool FJsonValue::AsBool() const
{
	bool Bool = false;
	if (!TryGetBool(Bool))
	{
		ErrorMessage(TEXT("Boolean"));
	}
	return Bool;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!TryGetArray(Array))
	{
		// Static, so that the returned reference stays valid after the call.
		static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
		ErrorMessage(TEXT("Array"));
		return EmptyArray;
	}
	return *Array;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!TryGetObject(Object))
	{
		// Shared by all failed calls, so callers must not add fields to it.
		static const TSharedPtr<FJsonObject> EmptyObject = MakeShared<FJsonObject>();
		ErrorMessage(TEXT("Object"));
		return EmptyObject;
	}
	return *Object;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	OutNumber = float(Number);
	return true;
}

bool FJsonValue::TryGetNumber(int32& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && ToInteger(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(uint32& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && ToInteger(Number, OutNumber);
}

// The value passes through a double, which is exact only up to 2^53: 9007199254740993 arrives as
// 9007199254740992.
bool FJsonValue::TryGetNumber(int64& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && ToInteger(Number, OutNumber);
}

bool FJsonValue::TryGetNumber(uint64& OutNumber) const
{
	double Number = 0.0;
	return TryGetNumber(Number) && ToInteger(Number, OutNumber);
}

// Compares deeply, and the types must match first: the string "1" and the number 1 are not equal,
// although each converts to the other.
bool FJsonValue::CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs)
{
	if (Lhs.Type != Rhs.Type)
	{
		return false;
	}
	switch (Lhs.Type)
	{
	case EJson::None:
	case EJson::Null:
		return true;
	case EJson::String:
		return Lhs.AsString().Equals(Rhs.AsString(), ESearchCase::CaseSensitive);
	case EJson::Number:
		return Lhs.AsNumber() == Rhs.AsNumber();
	case EJson::Boolean:
		return Lhs.AsBool() == Rhs.AsBool();
	case EJson::Array:
	{
		const TArray<TSharedPtr<FJsonValue>>& LhsArray = Lhs.AsArray();
		const TArray<TSharedPtr<FJsonValue>>& RhsArray = Rhs.AsArray();
		if (LhsArray.Num() != RhsArray.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < LhsArray.Num(); ++Index)
		{
			// Null entries match only null entries; the validity test comes first so that neither
			// side is dereferenced when null.
			if (LhsArray[Index].IsValid() != RhsArray[Index].IsValid()
				|| (LhsArray[Index].IsValid() && !CompareEqual(*LhsArray[Index], *RhsArray[Index])))
			{
				return false;
			}
		}
		return true;
	}
	case EJson::Object:
	{
		const TSharedPtr<FJsonObject>& LhsObject = Lhs.AsObject();
		const TSharedPtr<FJsonObject>& RhsObject = Rhs.AsObject();
		if (!LhsObject.IsValid() || !RhsObject.IsValid())
		{
			return LhsObject.IsValid() == RhsObject.IsValid();
		}
		// With equal counts, finding every left key on the right proves that the key sets are the
		// same, so no second pass is needed. Field order does not matter.
		if (LhsObject->Values.Num() != RhsObject->Values.Num())
		{
			return false;
		}
		for (const auto& Pair : LhsObject->Values)
		{
			const TSharedPtr<FJsonValue>* Other = RhsObject->Values.Find(Pair.Key);
			if (!Other || Other->IsValid() != Pair.Value.IsValid()
				|| (Pair.Value.IsValid() && !CompareEqual(*Pair.Value, **Other)))
			{
				return false;
			}
		}
		return true;
	}
	}
	return false;
}

void FJsonValue::ErrorMessage(const FString& InType) const
{
	UE_LOG(LogJson, Error, TEXT("Json Value of type '%s' used as a '%s'."), *GetType(), *InType);
}

bool FJsonValueString::TryGetNumber(double& OutDouble) const
{
	return ParseNumber(Value, OutDouble);
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	return ParseBool(Value, OutBool);
}

// Succeeds for every number; with six decimals at most, 2.0 gives "2" and 0.0000001 gives "0".
bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	OutString = SanitizeNumber(Value);
	return true;
}

bool FJsonValueNumberString::TryGetNumber(double& OutNumber) const
{
	return ParseNumber(Value, OutNumber);
}

// Takes numbers only. Words such as "true", which FJsonValueString accepts through ParseBool, fail
// here and leave OutBool unchanged.
bool FJsonValueNumberString::TryGetBool(bool& OutBool) const
{
	double Number = 0.0;
	if (!ParseNumber(Value, Number))
	{
		return false;
	}
	OutBool = Number != 0.0;
	return true;
}
