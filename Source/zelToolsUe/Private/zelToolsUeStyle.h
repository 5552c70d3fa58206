// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateStyle.h"

/** The plug-in's Slate style set "zelToolsUeStyle" with its four vector icons. */
class ZELTOOLSUE_API FzelToolsUeStyle
{
public:
	static void Initialize();
	static void Shutdown();

	/** Asks the Slate renderer to reload its textures, when Slate runs. */
	static void ReloadTextures();

	static const ISlateStyle& Get();
	static FName GetStyleSetName();

private:
	static TSharedRef<FSlateStyleSet> Create();

	static TSharedPtr<FSlateStyleSet> StyleInstance;
};
