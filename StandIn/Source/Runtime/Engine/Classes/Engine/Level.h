// A level: the actors placed in it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;

UCLASS(MinimalAPI)
class ULevel : public UObject
{
	GENERATED_BODY()

public:
	/** The actors of the level, in the order they were added; destroyed ones are removed. */
	UPROPERTY()
	TArray<TObjectPtr<AActor>> Actors;

	ENGINE_API UWorld* GetOwningWorld() const;

	/** Actors that undo put back into the level live again. */
	ENGINE_API virtual void PostEditUndo() override;
};
