/*
 * Defines the named key constants and the tests that sort keys into mouse buttons and modifiers.
 * Each constant except Invalid is built from text equal to its own identifier. Keys compare by
 * that name, so a key made elsewhere from the same text matches the constant.
 */
#include "InputCoreTypes.h"

const FKey EKeys::AnyKey(TEXT("AnyKey"));
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::BackSpace(TEXT("BackSpace"));
const FKey EKeys::Delete(TEXT("Delete"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Down(TEXT("Down"));
const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::RightShift(TEXT("RightShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::RightControl(TEXT("RightControl"));
const FKey EKeys::LeftAlt(TEXT("LeftAlt"));
const FKey EKeys::RightAlt(TEXT("RightAlt"));
const FKey EKeys::A(TEXT("A"));
const FKey EKeys::F2(TEXT("F2"));
// Default-constructed, so it has no name and IsValid returns false.
const FKey EKeys::Invalid;

bool FKey::IsMouseButton() const
{
	return *this == EKeys::LeftMouseButton || *this == EKeys::RightMouseButton || *this == EKeys::MiddleMouseButton;
}

// Matches the left and right variants of Shift, Control and Alt; a new modifier constant has to be
// added here as well.
bool FKey::IsModifierKey() const
{
	return *this == EKeys::LeftShift || *this == EKeys::RightShift || *this == EKeys::LeftControl
		|| *this == EKeys::RightControl || *this == EKeys::LeftAlt || *this == EKeys::RightAlt;
}
