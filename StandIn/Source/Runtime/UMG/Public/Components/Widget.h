// A UMG widget: the UObject side of a piece of user interface.
#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "Internationalization/Text.h"
#include "Widget.generated.h"

UCLASS(Abstract, BlueprintType)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	/** Whether the widget takes input. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool bIsEnabled = true;

	/** The text shown when the pointer rests on the widget. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	FText ToolTipText;
};
