/*
 * Lists, selects, spawns and destroys actors in the editor world for editor tools and scripts.
 * Each operation works on the world that EditorWorld looks up afresh from GEditor, and selection
 * changes go through GEditor, so the selection set is shared with the rest of the editor. Without
 * an editor, queries return empty results and selection calls do nothing.
 */
#include "Subsystems/EditorActorSubsystem.h"

#include "Editor.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Selection.h"
#include "Subsystems/UnrealEditorSubsystem.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorActorSubsystem, Log, All);

namespace
{
	UWorld* EditorWorld()
	{
		return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
	}
}

TArray<AActor*> UEditorActorSubsystem::GetAllLevelActors()
{
	UWorld* World = EditorWorld();
	return World ? World->GetActors() : TArray<AActor*>();
}

TArray<AActor*> UEditorActorSubsystem::GetSelectedLevelActors()
{
	TArray<AActor*> Selected;
	if (GEditor && GEditor->GetSelectedActors())
	{
		TArray<AActor*> All;
		GEditor->GetSelectedActors()->GetSelectedObjects(All);
		for (AActor* Actor : All)
		{
			// The selection can still hold actors that are being destroyed or belong to another
			// world, and callers such as the layers subsystem should not get them.
			if (!Actor->IsActorBeingDestroyed() && Actor->GetWorld() == EditorWorld())
			{
				Selected.Add(Actor);
			}
		}
	}
	return Selected;
}

void UEditorActorSubsystem::SetSelectedLevelActors(const TArray<AActor*>& ActorsToSelect)
{
	if (!GEditor)
	{
		return;
	}
	// Clearing first makes the call replace the selection, so an empty list simply deselects
	// everything.
	GEditor->SelectNone(false, true);
	for (AActor* Actor : ActorsToSelect)
	{
		if (IsValid(Actor) && Actor->GetWorld() == EditorWorld())
		{
			GEditor->SelectActor(Actor, true, false);
		}
	}
}

void UEditorActorSubsystem::SetActorSelectionState(AActor* Actor, bool bShouldBeSelected)
{
	if (GEditor && IsValid(Actor))
	{
		GEditor->SelectActor(Actor, bShouldBeSelected, false);
	}
}

void UEditorActorSubsystem::ClearActorSelectionSet()
{
	if (GEditor)
	{
		GEditor->SelectNone(false, true);
	}
}

AActor* UEditorActorSubsystem::SpawnActorFromClass(TSubclassOf<AActor> ActorClass, FVector Location, FRotator Rotation, bool bTransient)
{
	UWorld* World = EditorWorld();
	if (!World || !ActorClass.Get())
	{
		UE_LOG(LogEditorActorSubsystem, Error, TEXT("SpawnActorFromClass. ActorClass is not valid."));
		return nullptr;
	}
	FActorSpawnParameters Parameters;
	Parameters.ObjectFlags = bTransient ? EObjectFlags(RF_Transactional | RF_Transient) : RF_Transactional;
	const FTransform Transform(Rotation, Location);
	AActor* Actor = World->SpawnActor(ActorClass.Get(), &Transform, Parameters);
	if (Actor)
	{
		// GEditor needs no check here, because EditorWorld returns a world only when it is set.
		GEditor->SelectNone(false, true);
		GEditor->SelectActor(Actor, true, false);
	}
	return Actor;
}

bool UEditorActorSubsystem::DestroyActor(AActor* ActorToDestroy)
{
	return DestroyActors({ ActorToDestroy });
}

bool UEditorActorSubsystem::DestroyActors(const TArray<AActor*>& ActorsToDestroy)
{
	UWorld* World = EditorWorld();
	// The whole list is checked before anything is destroyed: for a valid actor followed by a null
	// one, the call returns false and the first actor stays. An empty list returns true.
	for (AActor* Actor : ActorsToDestroy)
	{
		if (!IsValid(Actor) || Actor->IsActorBeingDestroyed() || Actor->GetWorld() != World)
		{
			UE_LOG(LogEditorActorSubsystem, Error, TEXT("DestroyActors. An actor is not valid or not in the editor world."));
			return false;
		}
	}
	for (AActor* Actor : ActorsToDestroy)
	{
		if (GEditor)
		{
			// The actor is deselected while it is still valid, so the selection does not keep a
			// destroyed actor.
			GEditor->SelectActor(Actor, false, false);
		}
		World->DestroyActor(Actor);
	}
	return true;
}

UWorld* UUnrealEditorSubsystem::GetEditorWorld()
{
	return EditorWorld();
}
