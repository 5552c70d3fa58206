// The part of a Blueprint asset that the runtime needs: the class it generates.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "BlueprintCore.generated.h"

UCLASS()
class ENGINE_API UBlueprintCore : public UObject
{
	GENERATED_BODY()

public:
	/** The class made from this Blueprint; instances of the Blueprint are objects of this class. */
	UPROPERTY()
	TSubclassOf<UObject> GeneratedClass;
};
