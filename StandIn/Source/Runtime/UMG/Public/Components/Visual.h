// The base of widgets and the slots that hold them.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Visual.generated.h"

UCLASS(Abstract)
class UMG_API UVisual : public UObject
{
	GENERATED_BODY()
};
