/*
 * Spawns, destroys and lists the actors of a world in a way that undo can reverse. The Actors
 * array of the level is the shared state: SpawnActor adds to it, DestroyActor flags an actor and
 * takes it out, and GetActors reads it. When undo restores the array, PostEditUndo clears the flag
 * again.
 */
#include "Engine/World.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"

UWorldProxy GWorld;

UWorld* ULevel::GetOwningWorld() const
{
	return GetTypedOuter<UWorld>();
}

void ULevel::PostEditUndo()
{
	Super::PostEditUndo();
	// An actor that undo put back into the level is no longer being destroyed.
	for (AActor* Actor : Actors)
	{
		if (Actor)
		{
			Actor->ClearActorIsBeingDestroyed();
		}
	}
}

void UWorld::InitializeNewWorld()
{
	if (!PersistentLevel)
	{
		// The world is the level's outer, which is how GetOwningWorld finds it. RF_Transactional
		// lets Modify record the level.
		PersistentLevel = NewObject<ULevel>(this, TEXT("PersistentLevel"), RF_Transactional);
	}
}

AActor* UWorld::SpawnActor(UClass* Class, const FTransform* Transform, const FActorSpawnParameters& SpawnParameters)
{
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
	if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract) || !Level)
	{
		return nullptr;
	}
	const FName Name = SpawnParameters.Name.IsNone() ? MakeUniqueObjectName(Level, Class) : SpawnParameters.Name;
	// A requested name already taken in the level fails the spawn, before anything is changed.
	if (StaticFindObjectFast(nullptr, Level, Name))
	{
		return nullptr;
	}
	// Recorded before the actor is added, so that undo restores the array without it.
	Level->Modify();
	AActor* Actor = NewObject<AActor>(Level, Class, Name, SpawnParameters.ObjectFlags);
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// Lets the Modify calls in DestroyActor record the components.
		Component->SetFlags(RF_Transactional);
		Component->RegisterComponent();
	}
	if (Transform)
	{
		if (USceneComponent* Root = Actor->GetRootComponent())
		{
			Root->SetWorldTransform(*Transform);
		}
	}
	Level->Actors.Add(Actor);
	return Actor;
}

bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	ULevel* Level = Actor ? Actor->GetLevel() : nullptr;
	// Refuses a null actor and one that belongs to another world.
	if (!Level || Level->GetOwningWorld() != this)
	{
		return false;
	}
	if (bShouldModifyLevel)
	{
		Level->Modify();
	}
	// Actor and components are recorded before the flag is set, so undo returns to the state
	// before destruction.
	Actor->Modify();
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		Component->Modify();
	}
	Actor->SetActorIsBeingDestroyed();
	// The actor stays in memory, out of the level, so that undo can bring it back.
	Level->Actors.Remove(Actor);
	return true;
}

// Reads the persistent level only; actors spawned into another OverrideLevel are not listed.
TArray<AActor*> UWorld::GetActors() const
{
	TArray<AActor*> Result;
	if (PersistentLevel)
	{
		for (AActor* Actor : PersistentLevel->Actors)
		{
			if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
			{
				Result.Add(Actor);
			}
		}
	}
	return Result;
}
