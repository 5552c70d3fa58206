// A Widget Blueprint asset: a user widget class designed in the editor.
#pragma once

#include "CoreMinimal.h"
#include "BaseWidgetBlueprint.h"
#include "WidgetBlueprint.generated.h"

UCLASS(BlueprintType)
class UMGEDITOR_API UWidgetBlueprint : public UBaseWidgetBlueprint
{
	GENERATED_BODY()
};
