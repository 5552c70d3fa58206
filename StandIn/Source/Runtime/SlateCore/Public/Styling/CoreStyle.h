// FCoreStyle: the engine's core style set ("CoreStyle") and its default fonts.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"

class ISlateStyle;

class SLATECORE_API FCoreStyle
{
public:
	/** The core style set, made and registered on first use. */
	static const ISlateStyle& Get();
	static bool IsInitialized();

	/** (Re)builds the core style set and registers it. */
	static void ResetToDefault();
	static void Shutdown();

	static const FName& GetStyleSetName();

	/** The default font ("Roboto") in the given typeface ("Regular", "Bold", "Italic", "Light"...) and size. */
	static FSlateFontInfo GetDefaultFontStyle(const FName TypefaceFontName, const float Size);
	static FSlateFontInfo GetDefaultFont() { return GetDefaultFontStyle(TEXT("Regular"), 9.0f); }

	static const int32 RegularTextSize = 9;
	static const int32 SmallTextSize = 8;
};
