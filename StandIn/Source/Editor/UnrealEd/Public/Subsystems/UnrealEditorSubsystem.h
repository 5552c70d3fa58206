// Scripting access to the editor itself.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "UnrealEditorSubsystem.generated.h"

class UWorld;

UCLASS(MinimalAPI)
class UUnrealEditorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** The world the editor edits. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API UWorld* GetEditorWorld();
};
