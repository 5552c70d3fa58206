// The registry of style sets by name, through which icons and widgets find their styles.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class ISlateStyle;

class SLATECORE_API FSlateStyleRegistry
{
public:
	/** Adds a style set; a second set with a name already registered is refused (ensure). */
	static void RegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const FName StyleSetName);

	/** The registered set of that name, or null. */
	static const ISlateStyle* FindSlateStyle(const FName& InSlateStyleName);

	/** Calls Process for every registered set (in registration order) until it returns false. */
	static bool IterateAllStyles(const TFunctionRef<bool(const ISlateStyle&)>& Process);

	static void GetAllResources(TArray<const struct FSlateBrush*>& OutResources);
};
