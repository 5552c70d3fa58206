// Scripting access to the level's actors: selection, spawning and destroying.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "Templates/SubclassOf.h"
#include "EditorActorSubsystem.generated.h"

class AActor;

UCLASS(MinimalAPI)
class UEditorActorSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** Every actor of the editor world's level. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API TArray<AActor*> GetAllLevelActors();

	/** The selected actors of the level, in selection order. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API TArray<AActor*> GetSelectedLevelActors();

	/** Clears the selection, then selects the actors. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API void SetSelectedLevelActors(const TArray<AActor*>& ActorsToSelect);

	/** Selects or deselects one actor. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API void SetActorSelectionState(AActor* Actor, bool bShouldBeSelected);

	/** Clears the selection. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API void ClearActorSelectionSet();

	/** Spawns an actor of the class into the level and selects it; None for a class that is not an actor class. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility", meta = (DeterminesOutputType = "ActorClass"))
	UNREALED_API AActor* SpawnActorFromClass(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation = FRotator::ZeroRotator, bool bTransient = false);

	/** Destroys an actor of the level. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API bool DestroyActor(AActor* ActorToDestroy);

	/** Destroys actors of the level. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Level Utility")
	UNREALED_API bool DestroyActors(const TArray<AActor*>& ActorsToDestroy);
};
