// Who added a menu entry or section: an object's address or a name. UnregisterOwner removes what an owner added.
#pragma once

#include "CoreMinimal.h"

struct FToolMenuOwner
{
	FToolMenuOwner() = default;
	// Null leaves the owner unset, so IsSet is false and it equals a default-constructed owner;
	// NAME_None does the same below.
	FToolMenuOwner(const void* InPointer) : Pointer(InPointer), ValueType(InPointer ? EValueType::Pointer : EValueType::None) {}
	FToolMenuOwner(const FName& InName) : Name(InName), ValueType(InName.IsNone() ? EValueType::None : EValueType::Name) {}
	// Without the two character overloads, a string literal would convert to const void* and be
	// compared by address instead of by name.
	FToolMenuOwner(const WIDECHAR* InName) : FToolMenuOwner(FName(InName)) {}
	FToolMenuOwner(const ANSICHAR* InName) : FToolMenuOwner(FName(InName)) {}

	bool IsSet() const { return ValueType != EValueType::None; }
	FName TryGetName() const { return ValueType == EValueType::Name ? Name : NAME_None; }
	const void* TryGetPointer() const { return ValueType == EValueType::Pointer ? Pointer : nullptr; }

	// Kinds must match before values are compared: a pointer never equals a name, while two unset
	// owners are equal.
	bool operator==(const FToolMenuOwner& Other) const
	{
		if (ValueType != Other.ValueType)
		{
			return false;
		}
		switch (ValueType)
		{
		case EValueType::Pointer: return Pointer == Other.Pointer;
		case EValueType::Name: return Name == Other.Name;
		default: return true;
		}
	}
	bool operator!=(const FToolMenuOwner& Other) const { return !(*this == Other); }

	/** The owner as text: its name, or its address. */
	FString ToString() const
	{
		switch (ValueType)
		{
		case EValueType::Pointer: return FString::Printf(TEXT("0x%llx"), static_cast<unsigned long long>(reinterpret_cast<UPTRINT>(Pointer)));
		case EValueType::Name: return Name.ToString();
		default: return FString();
		}
	}

private:
	enum class EValueType : uint8
	{
		None,
		Pointer,
		Name,
	};

	// Serves only as an identity: it is compared and printed, never dereferenced, and does not
	// keep the object alive.
	const void* Pointer = nullptr;
	FName Name;
	EValueType ValueType = EValueType::None;
};
