/*
 * Keeps one shared list of screen messages, in which a named key identifies a single entry.
 */
#include "OnScreenDebugMessages.h"

namespace
{
	TArray<FScreenMessageString>& GetMessages()
	{
		static TArray<FScreenMessageString> Messages;
		return Messages;
	}
}

void FOnScreenDebugMessages::Add(FName Key, float TimeToDisplay, const FLinearColor& DisplayColor, const FString& Message)
{
	FScreenMessageString NewMessage{Key, Message, DisplayColor, TimeToDisplay};
	// A message with a known key replaces the old one in place and keeps its position; messages
	// with no key are always appended.
	if (!Key.IsNone())
	{
		for (FScreenMessageString& Shown : GetMessages())
		{
			if (Shown.Key == Key)
			{
				Shown = NewMessage;
				return;
			}
		}
	}
	GetMessages().Add(NewMessage);
}

const TArray<FScreenMessageString>& FOnScreenDebugMessages::Get()
{
	return GetMessages();
}

void FOnScreenDebugMessages::Reset()
{
	GetMessages().Reset();
}
