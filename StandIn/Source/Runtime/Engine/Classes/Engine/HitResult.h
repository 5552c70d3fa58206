// The result of a trace or a sweep.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "HitResult.generated.h"

/** What a sweeping move hit; with no sweep nothing is hit. */
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	/** Whether the move was stopped by a blocking hit. */
	UPROPERTY()
	bool bBlockingHit = false;

	/** How far along the move the hit happened (0 to 1); 1 when nothing was hit. */
	UPROPERTY()
	float Time = 1.0f;

	/** Where the moving shape ended. */
	UPROPERTY()
	FVector Location = FVector::ZeroVector;
};
