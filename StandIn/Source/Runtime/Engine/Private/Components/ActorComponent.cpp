/*
 * Ties a component to its owner, the nearest actor in its outer chain: it joins that actor's list
 * once its properties are initialized and leaves it when destroyed.
 */
#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"

AActor* UActorComponent::GetOwner() const
{
	return GetTypedOuter<AActor>();
}

UWorld* UActorComponent::GetWorld() const
{
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Class defaults and archetypes are templates, so they never join an actor's list.
	if (!HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		if (AActor* Owner = GetOwner())
		{
			Owner->AddOwnedComponent(this);
		}
	}
}

void UActorComponent::OnComponentCreated()
{
	bHasBeenCreated = true;
}

void UActorComponent::RegisterComponent()
{
	bRegistered = true;
}

void UActorComponent::UnregisterComponent()
{
	bRegistered = false;
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	UnregisterComponent();
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkAsGarbage();
}
