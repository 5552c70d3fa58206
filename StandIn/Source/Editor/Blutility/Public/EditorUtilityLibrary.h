// Selection functions for editor utility scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorUtilityLibrary.generated.h"

class AActor;

UCLASS(MinimalAPI)
class UEditorUtilityLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The assets selected in the Content Browser, in selection order. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static BLUTILITY_API TArray<UObject*> GetSelectedAssets();

	/** The actors selected in the level. */
	UFUNCTION(BlueprintCallable, Category = "Development|Editor")
	static BLUTILITY_API TArray<AActor*> GetSelectionSet();
};
