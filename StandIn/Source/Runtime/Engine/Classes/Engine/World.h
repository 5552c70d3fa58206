// The world: the level being edited, its layers and its actors (in the persistent level).
#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "Layers/Layer.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "World.generated.h"

class AActor;
class ULevel;

/** Spawn arguments other than the class and the transform. */
struct FActorSpawnParameters
{
	/** The new actor's object name; a unique one from the class name when None. */
	FName Name;
	/** The new actor's outer level; the world's current level when null. */
	ULevel* OverrideLevel = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	EObjectFlags ObjectFlags = RF_Transactional;
	/** Editor spawns are recorded by the transaction when one is open. */
	bool bNoFail = false;
};

UCLASS(MinimalAPI)
class UWorld : public UObject
{
	GENERATED_BODY()

public:
	/** The layers of the level, in the order they were made. */
	UPROPERTY()
	TArray<TObjectPtr<ULayer>> Layers;

	/** The level that holds the world's actors. */
	UPROPERTY()
	TObjectPtr<ULevel> PersistentLevel;

	/** Makes the persistent level when there is none. */
	ENGINE_API void InitializeNewWorld();
	ENGINE_API ULevel* GetCurrentLevel() const { return PersistentLevel; }

	/** Makes an actor of a class in the level, placed by the transform; null for a class that is not an actor class. */
	ENGINE_API AActor* SpawnActor(UClass* Class, const FTransform* Transform = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template<class T>
	T* SpawnActor(UClass* Class, const FTransform& Transform, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Transform, SpawnParameters));
	}

	/** Takes a destroyed actor out of the level. */
	ENGINE_API bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	/** Every actor of the persistent level, in level order. */
	ENGINE_API TArray<AActor*> GetActors() const;
};

/** The world the editor works on (GWorld); null until one is made. */
class ENGINE_API UWorldProxy
{
public:
	UWorld* operator->() const { return World; }
	UWorld& operator*() const { return *World; }
	operator UWorld*() const { return World; }
	UWorldProxy& operator=(UWorld* InWorld)
	{
		World = InWorld;
		return *this;
	}
	UWorld* GetReference() const { return World; }

private:
	UWorld* World = nullptr;
};

extern ENGINE_API UWorldProxy GWorld;
