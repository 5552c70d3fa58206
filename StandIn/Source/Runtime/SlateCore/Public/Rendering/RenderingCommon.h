// Flags shared by draw elements.
#pragma once

#include "CoreMinimal.h"

enum class ESlateDrawEffect : uint8
{
	None = 0,
	NoBlending = 1 << 0,
	PreMultipliedAlpha = 1 << 1,
	NoGamma = 1 << 2,
	InvertAlpha = 1 << 3,
	DisabledEffect = 1 << 4,
};
ENUM_CLASS_FLAGS(ESlateDrawEffect)
