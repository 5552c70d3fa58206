// A JSON value of any kind.
#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

// Represents a JSON value as a base class carrying a kind tag, with subclasses that hold the
// payloads. The base refuses the virtual TryGet...() conversions, and a subclass overrides the
// ones it can answer; the subclass constructors set Type so that callers can branch on it. Arrays
// and objects hold shared pointers to their contents, so copying such a container shares its
// children. The array and object TryGet...() calls return pointers into the value itself, valid
// only while that value lives.
class FJsonObject;

/**
 * A JSON value. The As...() accessors log an error and return a default when the value is of
 * another kind; TryGet...() report whether the value can be read as asked (strings, numbers and
 * booleans convert into each other where the text allows it).
 */
class JSON_API FJsonValue
{
public:
	virtual double AsNumber() const;
	virtual FString AsString() const;
	virtual bool AsBool() const;
	virtual const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
	virtual const TSharedPtr<FJsonObject>& AsObject() const;

	// Returns false and leaves the out parameter alone; a subclass gains a conversion by
	// overriding the virtual form.
	virtual bool TryGetNumber(double& OutNumber) const { return false; }
	// Subclasses that override the double form hide these overloads from calls made through the
	// subclass type, so call them through an FJsonValue pointer or reference.
	bool TryGetNumber(float& OutNumber) const;
	bool TryGetNumber(int32& OutNumber) const;
	bool TryGetNumber(uint32& OutNumber) const;
	bool TryGetNumber(int64& OutNumber) const;
	bool TryGetNumber(uint64& OutNumber) const;
	virtual bool TryGetString(FString& OutString) const { return false; }
	virtual bool TryGetBool(bool& OutBool) const { return false; }
	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const { return false; }
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) { return false; }
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& Object) const { return false; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& Object) { return false; }

	// None is what Type holds until a subclass constructor sets it, and it counts as null too.
	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	/** Deep comparison; numbers compare by value, object fields by name. */
	static bool CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs);
	// Compares contents, unlike == on two TSharedPtr, which compares addresses.
	bool operator==(const FJsonValue& Rhs) const { return CompareEqual(*this, Rhs); }
	bool operator!=(const FJsonValue& Rhs) const { return !CompareEqual(*this, Rhs); }

	// Must agree with the concrete class, since FJsonSerializer picks the As...() call from it;
	// both number classes use EJson::Number.
	EJson Type = EJson::None;

	virtual ~FJsonValue() {}

protected:
	FJsonValue() {}

	/** The kind's name, for error messages. */
	virtual FString GetType() const = 0;
	void ErrorMessage(const FString& InType) const;
};

class JSON_API FJsonValueString : public FJsonValue
{
public:
	FJsonValueString(const FString& InString) : Value(InString) { Type = EJson::String; }

	virtual bool TryGetString(FString& OutString) const override { OutString = Value; return true; }
	virtual bool TryGetNumber(double& OutDouble) const override;
	virtual bool TryGetBool(bool& OutBool) const override;

protected:
	FString Value;
	virtual FString GetType() const override { return TEXT("String"); }
};

class JSON_API FJsonValueNumber : public FJsonValue
{
public:
	FJsonValueNumber(double InNumber) : Value(InNumber) { Type = EJson::Number; }

	virtual bool TryGetNumber(double& OutNumber) const override { OutNumber = Value; return true; }
	// Zero is false and other values are true, so 0.5 gives true.
	virtual bool TryGetBool(bool& OutBool) const override { OutBool = Value != 0.0; return true; }
	virtual bool TryGetString(FString& OutString) const override;

protected:
	double Value;
	virtual FString GetType() const override { return TEXT("Number"); }
};

/** A number kept as the text it was read from (FJsonSerializer::EFlags::StoreNumbersAsStrings). */
class JSON_API FJsonValueNumberString : public FJsonValue
{
public:
	FJsonValueNumberString(const FString& InString) : Value(InString) { Type = EJson::Number; }

	// Hands back the text unchanged, so 1.50 does not become 1.5.
	virtual bool TryGetString(FString& OutString) const override { OutString = Value; return true; }
	virtual bool TryGetNumber(double& OutNumber) const override;
	virtual bool TryGetBool(bool& OutBool) const override;

protected:
	FString Value;
	virtual FString GetType() const override { return TEXT("NumberString"); }
};

class JSON_API FJsonValueBoolean : public FJsonValue
{
public:
	FJsonValueBoolean(bool InBool) : Value(InBool) { Type = EJson::Boolean; }

	virtual bool TryGetNumber(double& OutNumber) const override { OutNumber = Value ? 1.0 : 0.0; return true; }
	virtual bool TryGetBool(bool& OutBool) const override { OutBool = Value; return true; }
	virtual bool TryGetString(FString& OutString) const override { OutString = Value ? TEXT("true") : TEXT("false"); return true; }

protected:
	bool Value;
	virtual FString GetType() const override { return TEXT("Boolean"); }
};

class JSON_API FJsonValueArray : public FJsonValue
{
public:
	FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InArray) : Value(InArray) { Type = EJson::Array; }
	// Takes over the caller's array instead of copying it, as the serializer does for each array
	// it finishes.
	FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InArray) : Value(MoveTemp(InArray)) { Type = EJson::Array; }

	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override { OutArray = &Value; return true; }
	// Gives write access to the stored array, so edits through the pointer change this value.
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) override { OutArray = &Value; return true; }

protected:
	TArray<TSharedPtr<FJsonValue>> Value;
	virtual FString GetType() const override { return TEXT("Array"); }
};

class JSON_API FJsonValueObject : public FJsonValue
{
public:
	// Shares ownership of the object; a null pointer is stored as it is and the kind is still
	// Object.
	FJsonValueObject(TSharedPtr<FJsonObject> InObject) : Value(MoveTemp(InObject)) { Type = EJson::Object; }

	// True even when the stored pointer is null, so test the pointer behind OutObject before using
	// it.
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override { OutObject = &Value; return true; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) override { OutObject = &Value; return true; }

protected:
	TSharedPtr<FJsonObject> Value;
	virtual FString GetType() const override { return TEXT("Object"); }
};

class JSON_API FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull() { Type = EJson::Null; }

protected:
	virtual FString GetType() const override { return TEXT("Null"); }
};
