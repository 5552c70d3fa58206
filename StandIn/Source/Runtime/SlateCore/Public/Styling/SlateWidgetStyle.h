// The base of every widget style (button, text block, hyperlink...) kept in a style set.
#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

struct SLATECORE_API FSlateWidgetStyle
{
	FSlateWidgetStyle() = default;
	virtual ~FSlateWidgetStyle() = default;

	/** The style's type name (e.g. "FHyperlinkStyle"), used to check lookups. */
	virtual const FName GetTypeName() const = 0;
	virtual void GetResources(TArray<const FSlateBrush*>& OutBrushes) const {}
};
