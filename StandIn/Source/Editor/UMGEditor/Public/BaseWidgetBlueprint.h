// The base of Blueprints whose generated class is a user widget.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "BaseWidgetBlueprint.generated.h"

UCLASS(Abstract)
class UMGEDITOR_API UBaseWidgetBlueprint : public UBlueprint
{
	GENERATED_BODY()
};
