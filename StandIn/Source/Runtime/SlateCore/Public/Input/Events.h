// Input events delivered to widgets.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

/** Which modifier keys were held when the event happened. */
class FModifierKeysState
{
public:
	FModifierKeysState() = default;
	// The order is left before right for each modifier. All arguments are plain bools, so the
	// compiler does not notice swapped ones.
	FModifierKeysState(bool bInIsLeftShiftDown, bool bInIsRightShiftDown, bool bInIsLeftControlDown, bool bInIsRightControlDown,
		bool bInIsLeftAltDown, bool bInIsRightAltDown, bool bInIsLeftCommandDown, bool bInIsRightCommandDown, bool bInAreCapsLocked)
		: bIsLeftShiftDown(bInIsLeftShiftDown), bIsRightShiftDown(bInIsRightShiftDown), bIsLeftControlDown(bInIsLeftControlDown)
		, bIsRightControlDown(bInIsRightControlDown), bIsLeftAltDown(bInIsLeftAltDown), bIsRightAltDown(bInIsRightAltDown)
	{
	}

	// Either side counts, so handlers need not care which of the two keys is held. The control and
	// alt queries work the same way.
	bool IsShiftDown() const { return bIsLeftShiftDown || bIsRightShiftDown; }
	bool IsControlDown() const { return bIsLeftControlDown || bIsRightControlDown; }
	bool IsAltDown() const { return bIsLeftAltDown || bIsRightAltDown; }

private:
	bool bIsLeftShiftDown = false;
	bool bIsRightShiftDown = false;
	bool bIsLeftControlDown = false;
	bool bIsRightControlDown = false;
	bool bIsLeftAltDown = false;
	bool bIsRightAltDown = false;
};

// Common part of key, character and pointer events. The modifier queries forward to the stored
// FModifierKeysState, a snapshot taken when the event was built, so they do not follow later key
// changes.
struct FInputEvent
{
	FInputEvent() = default;
	// Explicit, so a modifier state is not silently turned into an event when passed to a function
	// that expects one.
	explicit FInputEvent(const FModifierKeysState& InModifierKeys, bool bInIsRepeat = false) : ModifierKeys(InModifierKeys), bIsRepeat(bInIsRepeat) {}
	// Virtual, so a derived event can be deleted through a pointer to this base.
	virtual ~FInputEvent() = default;

	bool IsRepeat() const { return bIsRepeat; }
	bool IsShiftDown() const { return ModifierKeys.IsShiftDown(); }
	bool IsControlDown() const { return ModifierKeys.IsControlDown(); }
	bool IsAltDown() const { return ModifierKeys.IsAltDown(); }
	const FModifierKeysState& GetModifierKeys() const { return ModifierKeys; }

protected:
	FModifierKeysState ModifierKeys;
	bool bIsRepeat = false;
};

/** A key press or release. */
struct FKeyEvent : public FInputEvent
{
	FKeyEvent() = default;
	// The character code and the key code are separate numbers of the same type, character first;
	// swapping them compiles without an error.
	FKeyEvent(const FKey InKey, const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat, uint32 InCharacterCode, uint32 InKeyCode)
		: FInputEvent(InModifierKeys, bInIsRepeat), Key(InKey), CharacterCode(InCharacterCode), KeyCode(InKeyCode) {}

	FKey GetKey() const { return Key; }
	uint32 GetCharacter() const { return CharacterCode; }
	uint32 GetKeyCode() const { return KeyCode; }

private:
	FKey Key;
	// Zero in a default-built event, as is KeyCode.
	uint32 CharacterCode = 0;
	uint32 KeyCode = 0;
};

/** A typed character. */
struct FCharacterEvent : public FInputEvent
{
	FCharacterEvent() = default;
	FCharacterEvent(const TCHAR InCharacter, const FModifierKeysState& InModifierKeys, uint32 InUserIndex, bool bInIsRepeat)
		: FInputEvent(InModifierKeys, bInIsRepeat), Character(InCharacter) {}

	// Returns a single TCHAR. Where TCHAR is 16 bits wide, a character outside the basic
	// multilingual plane does not fit into one event.
	TCHAR GetCharacter() const { return Character; }

private:
	TCHAR Character = 0;
};

/** A mouse (or touch) event: the pointer's position and the button that changed. */
struct FPointerEvent : public FInputEvent
{
	FPointerEvent() = default;
	// The base is built without a repeat flag, so IsRepeat gives false for pointer events made
	// here.
	FPointerEvent(uint32 InPointerIndex, const FVector2D& InScreenSpacePosition, const FVector2D& InLastScreenSpacePosition,
		const TSet<FKey>& InPressedButtons, FKey InEffectingButton, float InWheelDelta, const FModifierKeysState& InModifierKeys)
		: FInputEvent(InModifierKeys), ScreenSpacePosition(InScreenSpacePosition), LastScreenSpacePosition(InLastScreenSpacePosition)
		, PressedButtons(InPressedButtons), EffectingButton(InEffectingButton), PointerIndex(InPointerIndex), WheelDelta(InWheelDelta) {}

	const FVector2D& GetScreenSpacePosition() const { return ScreenSpacePosition; }
	// Together with the current position this gives the movement: from (100, 50) to (110, 45) the
	// pointer moved by (10, -5).
	const FVector2D& GetLastScreenSpacePosition() const { return LastScreenSpacePosition; }
	FKey GetEffectingButton() const { return EffectingButton; }
	// Asks the set of held buttons and does not look at EffectingButton, so the answer depends on
	// what the creator of the event put into that set.
	bool IsMouseButtonDown(FKey MouseButton) const { return PressedButtons.Contains(MouseButton); }
	float GetWheelDelta() const { return WheelDelta; }
	uint32 GetPointerIndex() const { return PointerIndex; }

private:
	FVector2D ScreenSpacePosition = FVector2D(0.0, 0.0);
	FVector2D LastScreenSpacePosition = FVector2D(0.0, 0.0);
	TSet<FKey> PressedButtons;
	FKey EffectingButton;
	uint32 PointerIndex = 0;
	float WheelDelta = 0.0f;
};

/** Why keyboard focus moved. */
enum class EFocusCause : uint8
{
	Mouse,
	Navigation,
	SetDirectly,
	Cleared,
	OtherWidgetLostFocus,
	WindowActivate,
};

// Stands apart from FInputEvent, so a focus change carries no modifier keys or repeat flag, only
// its cause and the user it concerns.
class FFocusEvent
{
public:
	FFocusEvent() = default;
	// Explicit, so a bare EFocusCause does not convert to an event by accident.
	explicit FFocusEvent(const EFocusCause InCause, uint32 InUserIndex = 0) : Cause(InCause), UserIndex(InUserIndex) {}
	EFocusCause GetCause() const { return Cause; }
	uint32 GetUser() const { return UserIndex; }

private:
	// A default-built event counts as focus set directly, for user 0.
	EFocusCause Cause = EFocusCause::SetDirectly;
	uint32 UserIndex = 0;
};
