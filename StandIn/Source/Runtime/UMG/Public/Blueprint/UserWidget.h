// A widget authored as a Widget Blueprint.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "UserWidget.generated.h"

UCLASS(Abstract, BlueprintType)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()
};
