// An object placed in a level: a root component and the components attached to it, a label shown
// in the editor and the layers it belongs to.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class UActorComponent;
class ULevel;

UCLASS(BlueprintType, MinimalAPI)
class AActor : public UObject
{
	GENERATED_BODY()

public:
	/*----- Label -----*/
	/** The label shown in the editor; a default one is made when there is none and asked for. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor Editing")
	ENGINE_API const FString& GetActorLabel(bool bCreateIfNone = true) const;

	/** Sets the label; an empty label gives back the default one. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Actor Editing")
	ENGINE_API void SetActorLabel(const FString& NewActorLabel, bool bMarkDirty = true);

	/** The label made from the class name and the object name's number. */
	ENGINE_API FString GetDefaultActorLabel() const;

	/*----- Components -----*/
	ENGINE_API USceneComponent* GetRootComponent() const { return RootComponent; }
	ENGINE_API bool SetRootComponent(USceneComponent* NewRootComponent);

	/** The root component. */
	UFUNCTION(BlueprintCallable, Category = "Components", meta = (DisplayName = "GetRootComponent", ScriptName = "GetRootComponent"))
	ENGINE_API USceneComponent* K2_GetRootComponent() const { return RootComponent; }

	/** The components of a class (subclasses included), in the order the actor holds them. */
	UFUNCTION(BlueprintCallable, Category = "Actor", meta = (ComponentClass = "/Script/Engine.ActorComponent", DeterminesOutputType = "ComponentClass", DisplayName = "GetComponentsByClass", ScriptName = "GetComponentsByClass"))
	ENGINE_API TArray<UActorComponent*> K2_GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	ENGINE_API void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template<class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}

	/** Called by a component made with this actor as outer. */
	ENGINE_API void AddOwnedComponent(UActorComponent* Component);
	ENGINE_API void RemoveOwnedComponent(UActorComponent* Component);
	/** Components made after construction, as the editor lists them. */
	ENGINE_API void AddInstanceComponent(UActorComponent* Component);
	ENGINE_API const TArray<TObjectPtr<UActorComponent>>& GetInstanceComponents() const { return InstanceComponents; }

	/*----- Transform (the root component's) -----*/
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (ScriptName = "GetActorTransform"))
	ENGINE_API FTransform GetTransform() const;
	ENGINE_API FTransform GetActorTransform() const { return GetTransform(); }

	/** The root component's location. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetActorLocation", ScriptName = "GetActorLocation"))
	ENGINE_API FVector K2_GetActorLocation() const;
	ENGINE_API FVector GetActorLocation() const { return K2_GetActorLocation(); }

	/** The root component's rotation. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetActorRotation", ScriptName = "GetActorRotation"))
	ENGINE_API FRotator K2_GetActorRotation() const;
	ENGINE_API FRotator GetActorRotation() const { return K2_GetActorRotation(); }

	/** The root component's world scale. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API FVector GetActorScale3D() const;

	/** Moves the actor; false when it has no root component. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetActorLocation", ScriptName = "SetActorLocation"))
	ENGINE_API bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	ENGINE_API bool SetActorLocation(const FVector& NewLocation);

	/** Turns the actor; false when it has no root component. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetActorRotation", ScriptName = "SetActorRotation"))
	ENGINE_API bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);

	/** Places the actor; false when it has no root component. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetActorTransform", ScriptName = "SetActorTransform"))
	ENGINE_API bool K2_SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);
	ENGINE_API bool SetActorTransform(const FTransform& NewTransform);

	/** Sets the root component's world scale. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API void SetActorScale3D(FVector NewScale3D);

	/*----- Level -----*/
	ENGINE_API ULevel* GetLevel() const;
	ENGINE_API virtual UWorld* GetWorld() const override;

	/** Removes the actor from its level; false when it cannot be destroyed. */
	ENGINE_API bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);

	/** Destroys the actor. */
	UFUNCTION(BlueprintCallable, Category = "Actor", meta = (DisplayName = "DestroyActor", ScriptName = "DestroyActor"))
	ENGINE_API virtual void K2_DestroyActor();

	/** Whether Destroy has run and the actor is out of its level. */
	ENGINE_API bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }
	void SetActorIsBeingDestroyed() { bActorIsBeingDestroyed = true; }
	void ClearActorIsBeingDestroyed() { bActorIsBeingDestroyed = false; }

	/** The names of the layers the actor belongs to. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	TArray<FName> Layers;

	/** Tags for scripts. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Actor")
	TArray<FName> Tags;

	/** Records the actor and its root component. */
	ENGINE_API virtual bool Modify(bool bAlwaysMarkDirty = true) override;

protected:
	UPROPERTY(BlueprintReadOnly, Category = "Utilities|Transformation")
	TObjectPtr<USceneComponent> RootComponent;

private:
	UPROPERTY()
	FString ActorLabel;

	/** Every component made with this actor as outer, in the order they were made. */
	UPROPERTY(Transient)
	TArray<TObjectPtr<UActorComponent>> OwnedComponents;

	UPROPERTY()
	TArray<TObjectPtr<UActorComponent>> InstanceComponents;

	UPROPERTY()
	bool bActorIsBeingDestroyed = false;
};
