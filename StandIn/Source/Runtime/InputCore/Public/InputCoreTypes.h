// Keys of the keyboard, the mouse and gamepads.
#pragma once

#include "CoreMinimal.h"

/** One key, named (for example "LeftMouseButton", "Enter", "A"). */
struct INPUTCORE_API FKey
{
	// Leaves the name as None, which makes the key equal to EKeys::Invalid.
	FKey() = default;
	// These constructors are not explicit, so a name or a string literal converts to a key by
	// itself. Nothing checks the name against EKeys.
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}
	FKey(const ANSICHAR* InName) : KeyName(InName) {}

	// Tells only that a name is set, not that EKeys has such a key.
	bool IsValid() const { return !KeyName.IsNone(); }
	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	FText GetDisplayName(bool bLongDisplayName = true) const { return FText::FromName(KeyName); }
	bool IsMouseButton() const;
	bool IsModifierKey() const;

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return !(*this == Other); }
	// Hashes the same field that operator== compares, so equal keys have equal hashes, as maps and
	// sets require.
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	// The key's whole state; comparison, hash and text all come from it.
	FName KeyName;
};

/** The keys the engine knows by name. */
struct INPUTCORE_API EKeys
{
	// Only declared here; each constant also needs its definition, with its name text, in
	// InputCoreTypes.cpp.
	static const FKey AnyKey;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey Enter;
	static const FKey Escape;
	static const FKey Tab;
	static const FKey SpaceBar;
	static const FKey BackSpace;
	static const FKey Delete;
	static const FKey Up;
	static const FKey Down;
	static const FKey Left;
	static const FKey Right;
	static const FKey LeftShift;
	static const FKey RightShift;
	static const FKey LeftControl;
	static const FKey RightControl;
	static const FKey LeftAlt;
	static const FKey RightAlt;
	static const FKey A;
	static const FKey F2;
	static const FKey Invalid;
};
