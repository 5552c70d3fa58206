// The messages the engine shows over the viewports (UEngine::AddOnScreenDebugMessage): the
// stand-in draws no viewport, so it keeps them for a test to read.
#pragma once

#include "CoreMinimal.h"
#include "Math/Color.h"

/** One message on the screen. */
struct FScreenMessageString
{
	/** The message's key; NAME_None for a message without one. */
	FName Key;
	FString ScreenMessage;
	FLinearColor DisplayColor;
	/** Seconds the message stays on screen. */
	float TimeToDisplay = 0.f;
};

/** The messages on the screen, oldest first. */
struct ENGINE_API FOnScreenDebugMessages
{
	/** Adds a message; a message with a key replaces the one shown under that key, in its place. */
	static void Add(FName Key, float TimeToDisplay, const FLinearColor& DisplayColor, const FString& Message);

	static const TArray<FScreenMessageString>& Get();

	static void Reset();
};
