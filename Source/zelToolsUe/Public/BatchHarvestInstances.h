// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "BatchHarvestInstances.generated.h"

// Gives Blueprint and editor scripting one static call that takes a list of actors and reports its
// outcome as a single bool.
class AActor;

UCLASS()
class ZELTOOLSUE_API UBatchHarvestInstances : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "ModelingTools")
	static bool BatchHarvestInstances(const TArray<AActor*>& Actors);
};
