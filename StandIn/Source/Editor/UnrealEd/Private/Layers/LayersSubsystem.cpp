/*
 * Manages editor layers, which live in two places: ULayer objects in the world's Layers array, and
 * layer names in each actor's own Layers array. The two are tied together by name alone, so
 * methods that change one side have to keep the other in step. Adding an actor creates a missing
 * layer, while removing the last actor leaves the layer object in place until it is deleted.
 */
#include "Layers/LayersSubsystem.h"

#include "Editor.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Layers/Layer.h"
#include "Subsystems/EditorActorSubsystem.h"

UWorld* ULayersSubsystem::GetWorld() const
{
	return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
}

void ULayersSubsystem::AddAllLayerNamesTo(TArray<FName>& OutLayerNames) const
{
	if (const UWorld* World = GetWorld())
	{
		for (const ULayer* Layer : World->Layers)
		{
			if (Layer)
			{
				OutLayerNames.Add(Layer->GetLayerName());
			}
		}
	}
}

ULayer* ULayersSubsystem::GetLayer(const FName& LayerName) const
{
	if (const UWorld* World = GetWorld())
	{
		for (ULayer* Layer : World->Layers)
		{
			if (Layer && Layer->GetLayerName() == LayerName)
			{
				return Layer;
			}
		}
	}
	return nullptr;
}

bool ULayersSubsystem::IsLayer(const FName& LayerName)
{
	return GetLayer(LayerName) != nullptr;
}

ULayer* ULayersSubsystem::CreateLayer(const FName& LayerName)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return nullptr;
	}
	// Returning the existing layer keeps names unique and lets AddActorToLayer call this without
	// checking first.
	if (ULayer* Existing = GetLayer(LayerName))
	{
		return Existing;
	}
	ULayer* Layer = NewObject<ULayer>(World, NAME_None, RF_Transactional);
	Layer->SetLayerName(LayerName);
	// Modify has to come before the change, since it stores the state that undo returns to.
	World->Modify();
	World->Layers.Add(Layer);
	return Layer;
}

TArray<AActor*> ULayersSubsystem::GetActorsFromLayer(const FName& LayerName) const
{
	TArray<AActor*> Actors;
	if (const UWorld* World = GetWorld())
	{
		for (AActor* Actor : World->GetActors())
		{
			if (Actor->Layers.Contains(LayerName))
			{
				Actors.Add(Actor);
			}
		}
	}
	return Actors;
}

bool ULayersSubsystem::AddActorToLayer(AActor* Actor, const FName& LayerName)
{
	// False means that nothing changed, so an actor already in the layer gets no second entry and
	// no undo record.
	if (!IsValid(Actor) || Actor->Layers.Contains(LayerName))
	{
		return false;
	}
	CreateLayer(LayerName);
	Actor->Modify();
	Actor->Layers.Add(LayerName);
	return true;
}

bool ULayersSubsystem::RemoveActorFromLayer(AActor* Actor, const FName& LayerToRemove)
{
	if (!IsValid(Actor) || !Actor->Layers.Contains(LayerToRemove))
	{
		return false;
	}
	Actor->Modify();
	Actor->Layers.Remove(LayerToRemove);
	return true;
}

bool ULayersSubsystem::DisassociateActorFromLayers(AActor* Actor)
{
	if (!IsValid(Actor) || Actor->Layers.IsEmpty())
	{
		return false;
	}
	Actor->Modify();
	Actor->Layers.Reset();
	return true;
}

void ULayersSubsystem::DeleteLayer(const FName& LayerToDelete)
{
	DeleteLayers({ LayerToDelete });
}

void ULayersSubsystem::DeleteLayers(const TArray<FName>& LayersToDelete)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	for (const FName& LayerName : LayersToDelete)
	{
		// GetActorsFromLayer returns a separate array, so removing names does not disturb this
		// loop. Actors lose the name even when no ULayer object exists for it.
		for (AActor* Actor : GetActorsFromLayer(LayerName))
		{
			RemoveActorFromLayer(Actor, LayerName);
		}
		if (ULayer* Layer = GetLayer(LayerName))
		{
			World->Modify();
			World->Layers.Remove(Layer);
		}
	}
}

TArray<AActor*> ULayersSubsystem::GetSelectedActors() const
{
	UEditorActorSubsystem* Actors = GEditor ? GEditor->GetEditorSubsystem<UEditorActorSubsystem>() : nullptr;
	return Actors ? Actors->GetSelectedLevelActors() : TArray<AActor*>();
}
