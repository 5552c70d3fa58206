// The base of the parts an actor is made of.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;

UCLASS(Abstract, BlueprintType, MinimalAPI)
class UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	/** The actor that owns this component (its outer actor). */
	UFUNCTION(BlueprintCallable, Category = "Components")
	ENGINE_API AActor* GetOwner() const;

	ENGINE_API virtual UWorld* GetWorld() const override;

	/** Called when the component was created outside of its owner's construction. */
	ENGINE_API virtual void OnComponentCreated();
	/** Adds the component to its owner's world. */
	ENGINE_API void RegisterComponent();
	ENGINE_API void UnregisterComponent();
	ENGINE_API bool IsRegistered() const { return bRegistered; }
	/** Unregisters the component and removes it from its owner. */
	ENGINE_API virtual void DestroyComponent(bool bPromoteChildren = false);

	/** Whether OnComponentCreated has run. */
	ENGINE_API bool HasBeenCreated() const { return bHasBeenCreated; }

	ENGINE_API virtual void PostInitProperties() override;

private:
	UPROPERTY()
	bool bRegistered = false;

	UPROPERTY()
	bool bHasBeenCreated = false;
};
