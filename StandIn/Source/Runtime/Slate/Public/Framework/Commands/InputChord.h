// A key with its modifier keys: the keyboard shortcut of a UI command.
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

/** Which of a command's shortcuts: the default one or the alternate one. */
enum class EMultipleKeyBindingIndex : uint8
{
	Primary = 0,
	Secondary,
	NumChords
};

struct FInputChord
{
	FKey Key;
	uint32 bShift : 1;
	uint32 bCtrl : 1;
	uint32 bAlt : 1;
	uint32 bCmd : 1;

	FInputChord() : bShift(false), bCtrl(false), bAlt(false), bCmd(false) {}
	FInputChord(const FKey InKey, const bool bInShift = false, const bool bInCtrl = false, const bool bInAlt = false, const bool bInCmd = false)
		: Key(InKey), bShift(bInShift), bCtrl(bInCtrl), bAlt(bInAlt), bCmd(bInCmd)
	{
	}

	/** A chord with a key: one that can be pressed. */
	bool IsValidChord() const { return Key.IsValid() && !Key.IsModifierKey(); }
	bool NeedsShift() const { return bShift; }
	bool NeedsControl() const { return bCtrl; }
	bool NeedsAlt() const { return bAlt; }
	bool NeedsCommand() const { return bCmd; }

	/** The chord as the user reads it, such as "Ctrl+Shift+A"; empty for a chord without a key. */
	FText GetInputText() const
	{
		if (!IsValidChord())
		{
			return FText::GetEmpty();
		}
		FString Text;
		Text += bCtrl ? TEXT("Ctrl+") : TEXT("");
		Text += bAlt ? TEXT("Alt+") : TEXT("");
		Text += bShift ? TEXT("Shift+") : TEXT("");
		Text += bCmd ? TEXT("Cmd+") : TEXT("");
		Text += Key.ToString();
		return FText::FromString(Text);
	}

	bool operator==(const FInputChord& Other) const
	{
		return Key == Other.Key && bShift == Other.bShift && bCtrl == Other.bCtrl && bAlt == Other.bAlt && bCmd == Other.bCmd;
	}
	bool operator!=(const FInputChord& Other) const { return !(*this == Other); }
};
