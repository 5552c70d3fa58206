// The shared empty widget that fills slots with no content.
#pragma once

#include "CoreMinimal.h"

class SWidget;

class SLATECORE_API SNullWidget
{
public:
	/** Type "SNullWidget"; it has no children and is never anyone's child in the parent sense. */
	static const TSharedRef<SWidget> NullWidget;
};
