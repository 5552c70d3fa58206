// The layers of the editor world's level and the actors' membership in them.
#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "LayersSubsystem.generated.h"

class AActor;
class ULayer;
class UWorld;

UCLASS(MinimalAPI)
class ULayersSubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	/** Appends the names of every layer of the level. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API virtual void AddAllLayerNamesTo(TArray<FName>& OutLayerNames) const;

	/** The layer of that name; null when there is none. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API ULayer* GetLayer(const FName& LayerName) const;

	/** Whether the level has a layer of that name. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API bool IsLayer(const FName& LayerName);

	/** Makes a layer; the existing one when the name is taken. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API ULayer* CreateLayer(const FName& LayerName);

	/** The actors of the level that belong to the layer. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API TArray<AActor*> GetActorsFromLayer(const FName& LayerName) const;

	/** Adds an actor to a layer (made when missing); false when it belongs to it already. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API bool AddActorToLayer(AActor* Actor, const FName& LayerName);

	/** Takes an actor out of a layer; false when it did not belong to it. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API bool RemoveActorFromLayer(AActor* Actor, const FName& LayerToRemove);

	/** Takes an actor out of every layer; false when it belonged to none. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API virtual bool DisassociateActorFromLayers(AActor* Actor);

	/** Deletes a layer; its actors leave it. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API void DeleteLayer(const FName& LayerToDelete);

	/** Deletes layers; their actors leave them. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API void DeleteLayers(const TArray<FName>& LayersToDelete);

	/** The actors selected in the level. */
	UFUNCTION(BlueprintCallable, Category = "Layers")
	UNREALED_API TArray<AActor*> GetSelectedActors() const;

	/** The world the layers belong to: the editor world. */
	UNREALED_API UWorld* GetWorld() const override;
};
