/*
 * Keeps an actor's label, its component lists and its place in a level. The actor stores no
 * transform of its own: getters and setters forward to the root component, and without one the
 * getters give identity values while the setters change nothing. The level is found through the
 * outer chain and the world through the level, which is the path destruction takes. Label changes
 * and component removal call Modify first, so the earlier state is what gets recorded.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"

const FString& AActor::GetActorLabel(bool bCreateIfNone) const
{
	if (ActorLabel.IsEmpty() && bCreateIfNone)
	{
		// The default label is stored on first request, so even this const getter can change the
		// actor; Modify is not called for it.
		const_cast<AActor*>(this)->ActorLabel = GetDefaultActorLabel();
	}
	return ActorLabel;
}

void AActor::SetActorLabel(const FString& NewActorLabel, bool bMarkDirty)
{
	FString Label = NewActorLabel.TrimStartAndEnd();
	if (Label.IsEmpty())
	{
		Label = GetDefaultActorLabel();
	}
	// Comparing after trimming and defaulting means an unchanged label records nothing and dirties
	// nothing; a change of case alone still counts as a change.
	if (Label.Equals(ActorLabel, ESearchCase::CaseSensitive))
	{
		return;
	}
	Modify(bMarkDirty);
	ActorLabel = Label;
}

FString AActor::GetDefaultActorLabel() const
{
	FString Label = GetClass()->GetName();
	Label.RemoveFromEnd(TEXT("_C"), ESearchCase::CaseSensitive);
	// FName stores its number plus one, with 0 for no number. An object BP_Door_C_3 of class
	// BP_Door_C holds 4, giving "BP_Door3"; a suffix of _0 or none adds no digits.
	const int32 NameNumber = GetFName().GetNumber() - 1;
	if (NameNumber > 0)
	{
		Label.AppendInt(NameNumber);
	}
	return Label;
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// A component owned by another actor is refused and the current root stays; null is accepted
	// and clears the root.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

TArray<UActorComponent*> AActor::K2_GetComponentsByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	TArray<UActorComponent*> Result;
	const UClass* Class = ComponentClass.Get();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Class && Component->IsA(Class))
		{
			Result.Add(Component);
		}
	}
	return Result;
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	OutComponents.Reset();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component)
		{
			OutComponents.Add(Component);
		}
	}
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	Modify();
	OwnedComponents.Remove(Component);
	InstanceComponents.Remove(Component);
	// The root must not outlive its removal from the lists; afterwards the actor has no transform
	// until a new root is set.
	if (RootComponent == Component)
	{
		RootComponent = nullptr;
	}
}

void AActor::AddInstanceComponent(UActorComponent* Component)
{
	InstanceComponents.AddUnique(Component);
}

FTransform AActor::GetTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::K2_GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::K2_GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector::OneVector;
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SweepHitResult = FHitResult();
	return SetActorLocation(NewLocation);
}

bool AActor::K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation.Quaternion());
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform);
	return true;
}

bool AActor::K2_SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SweepHitResult = FHitResult();
	return SetActorTransform(NewTransform);
}

void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

UWorld* AActor::GetWorld() const
{
	const ULevel* Level = GetLevel();
	return Level ? Level->GetOwningWorld() : nullptr;
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	// A repeated call reports success without asking the world again; an actor outside any world
	// gives false.
	if (bActorIsBeingDestroyed)
	{
		return true;
	}
	UWorld* World = GetWorld();
	return World ? World->DestroyActor(this, bNetForce, bShouldModifyLevel) : false;
}

void AActor::K2_DestroyActor()
{
	Destroy();
}

bool AActor::Modify(bool bAlwaysMarkDirty)
{
	bool bSaved = Super::Modify(bAlwaysMarkDirty);
	if (RootComponent)
	{
		// The root's Modify stands left of the || so that it runs even when the actor itself was
		// already saved.
		bSaved = RootComponent->Modify(bAlwaysMarkDirty) || bSaved;
	}
	return bSaved;
}
