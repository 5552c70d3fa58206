/*
 * Reads and writes the named fields of a JSON object, all held in the Values map. Setters wrap
 * plain data in the matching FJsonValue class and replace a field of the same name. The TryGet
 * methods report a missing or unsuitable field by returning false, while the plain getters log an
 * error and fall back to a default. Conversion between types is left to the FJsonValue that holds
 * the data.
 */
#include "Dom/JsonObject.h"

void FJsonObject::LogMissingField(const FString& FieldName)
{
	UE_LOG(LogJson, Error, TEXT("Json Value of type 'Null' used as a field '%s' that is missing or of another type."), *FieldName);
}

// An absent field and one stored with a null pointer both give an empty pointer, and nothing is
// logged.
TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field ? *Field : TSharedPtr<FJsonValue>();
}

// A field holding a JSON null counts as present, because its pointer is valid. Only a missing key
// or a null pointer gives false.
bool FJsonObject::HasField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid();
}

// Accepts a null pointer as Value: the key is then stored, but HasField reports it as missing.
void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
	Values.Add(FieldName, Value);
}

void FJsonObject::RemoveField(const FString& FieldName)
{
	Values.Remove(FieldName);
}

double FJsonObject::GetNumberField(const FString& FieldName) const
{
	// The result is used without a test, so this relies on GetField giving a valid value even for
	// a missing field.
	return GetField<EJson::None>(FieldName)->AsNumber();
}

int32 FJsonObject::GetIntegerField(const FString& FieldName) const
{
	int32 Number = 0;
	// The integer read drops the fraction, so 3.7 gives 3. When it fails, the fallback through
	// GetNumberField makes sure that a value which is no number gets logged.
	if (!TryGetNumberField(FieldName, Number))
	{
		return int32(GetNumberField(FieldName));
	}
	return Number;
}

// The overloads share one pattern: a missing field ends the test before the value is touched, and
// OutNumber then keeps what the caller put there.
bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, float& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

// Unlike the double overload this can fail on a real number: 3000000000 does not fit an int32,
// though it does fit the uint32 overload.
bool FJsonObject::TryGetNumberField(const FString& FieldName, int32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, uint32& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, int64& OutNumber) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetNumber(OutNumber);
}

// Integers are stored as double too, so beyond 2^53 they may lose their last digits.
void FJsonObject::SetNumberField(const FString& FieldName, double Number)
{
	Values.Add(FieldName, MakeShared<FJsonValueNumber>(Number));
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
	return GetField<EJson::None>(FieldName)->AsString();
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetString(OutString);
}

// All or nothing: one element that cannot be read as a string fails the whole call. Elements are
// converted, so the number 5 arrives as "5".
bool FJsonObject::TryGetStringArrayField(const FString& FieldName, TArray<FString>& OutArray) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!Field.IsValid() || !Field->TryGetArray(Array))
	{
		return false;
	}
	// Collected in a local list so that OutArray stays unchanged on failure.
	TArray<FString> Strings;
	for (const TSharedPtr<FJsonValue>& Element : *Array)
	{
		FString Value;
		if (!Element.IsValid() || !Element->TryGetString(Value))
		{
			return false;
		}
		Strings.Add(Value);
	}
	OutArray = MoveTemp(Strings);
	return true;
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& StringValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueString>(StringValue));
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
	return GetField<EJson::None>(FieldName)->AsBool();
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(const FString& FieldName, bool InValue)
{
	Values.Add(FieldName, MakeShared<FJsonValueBoolean>(InValue));
}

// Returns a reference into the stored value, which must not be used after the field is replaced or
// removed. A field that exists but is no array is handled and logged by AsArray.
const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (Field && Field->IsValid())
	{
		return (*Field)->AsArray();
	}
	// Static, because the returned reference has to outlive this call.
	static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
	LogMissingField(FieldName);
	return EmptyArray;
}

// On success OutArray points at the stored array, not at a copy, so it is valid only while the
// field stays in place.
bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid() && (*Field)->TryGetArray(OutArray);
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	Values.Add(FieldName, MakeShared<FJsonValueArray>(Array));
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (Field && Field->IsValid())
	{
		return (*Field)->AsObject();
	}
	// One object serves every missing field and can be changed through the pointer, so callers
	// must not add fields to a result they have not checked.
	static const TSharedPtr<FJsonObject> EmptyObject = MakeShared<FJsonObject>();
	LogMissingField(FieldName);
	return EmptyObject;
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid() && (*Field)->TryGetObject(OutObject);
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	// A null object is written as a JSON null, so the field still exists afterwards and HasField
	// returns true.
	if (JsonObject.IsValid())
	{
		Values.Add(FieldName, MakeShared<FJsonValueObject>(JsonObject));
	}
	else
	{
		Values.Add(FieldName, MakeShared<FJsonValueNull>());
	}
}
