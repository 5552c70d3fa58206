// Editor helpers for actor labels.
#pragma once

#include "CoreMinimal.h"

class AActor;

struct FActorLabelUtilities
{
	/**
	 * Splits a trailing number off a label ("Rock12" gives "Rock" and 12, "Rock_7" gives "Rock_" and 7);
	 * false when the label does not end in a number.
	 */
	static ENGINE_API bool SplitActorLabel(FString& InOutLabel, int32& OutIdx);

	/** Gives the actor the label, adding or raising a trailing number while another actor of its level has it. */
	static ENGINE_API void SetActorLabelUnique(AActor* Actor, const FString& NewActorLabel);
};
