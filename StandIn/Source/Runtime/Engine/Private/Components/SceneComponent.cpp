/*
 * Holds a component's place relative to its parent and works out world values from it. Only the
 * relative location, rotation and scale are stored; GetComponentTransform multiplies up the chain
 * of parents on each call, and the world setters convert back into the parent's space. No world
 * transform is cached here, so moving a parent carries along everything attached below it. Each
 * link is kept on both sides, in AttachParent and in the parent's AttachChildren, so both must
 * change together.
 */
#include "Components/SceneComponent.h"

#include "GameFramework/Actor.h"

FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

USceneComponent::USceneComponent()
	: Mobility(EComponentMobility::Movable)
	, RelativeLocation(FVector::ZeroVector)
	, RelativeRotation(FRotator::ZeroRotator)
	, RelativeScale3D(FVector::OneVector)
{
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetTranslation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	RelativeScale3D = NewScale3D;
}

void USceneComponent::K2_SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetRelativeTransform(NewTransform);
	SweepHitResult = FHitResult();
}

void USceneComponent::K2_SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	RelativeLocation = NewLocation;
	SweepHitResult = FHitResult();
}

void USceneComponent::K2_SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	RelativeRotation = NewRotation;
	SweepHitResult = FHitResult();
}

FTransform USceneComponent::GetComponentTransform() const
{
	const FTransform Relative = GetRelativeTransform();
	// The component's own transform applies first, then its parent's: relative (10, 0, 0) under a
	// parent at (100, 0, 0) without rotation or scale gives (110, 0, 0).
	return AttachParent ? Relative * AttachParent->GetComponentTransform() : Relative;
}

FTransform USceneComponent::K2_GetComponentToWorld() const
{
	return GetComponentTransform();
}

FVector USceneComponent::K2_GetComponentLocation() const
{
	return GetComponentLocation();
}

FRotator USceneComponent::K2_GetComponentRotation() const
{
	return GetComponentRotation();
}

FVector USceneComponent::K2_GetComponentScale() const
{
	return GetComponentScale();
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
	SetRelativeTransform(AttachParent ? NewTransform.GetRelativeTransform(AttachParent->GetComponentTransform()) : NewTransform);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	// The parent's scale is taken out too: under an unrotated parent at (100, 0, 0) with scale 2,
	// the world location (120, 0, 0) is stored as (10, 0, 0).
	RelativeLocation = AttachParent ? AttachParent->GetComponentTransform().InverseTransformPosition(NewLocation) : NewLocation;
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation)
{
	// Quaternion products apply the right-hand side first, so world is parent * relative, and the
	// parent's inverse has to stand on the left.
	const FQuat Relative = AttachParent ? AttachParent->GetComponentQuat().Inverse() * NewRotation : NewRotation;
	RelativeRotation = Relative.Rotator();
}

void USceneComponent::K2_SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetWorldTransform(NewTransform);
	SweepHitResult = FHitResult();
}

void USceneComponent::K2_SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetWorldLocation(NewLocation);
	SweepHitResult = FHitResult();
}

void USceneComponent::K2_SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport)
{
	SetWorldRotation(NewRotation.Quaternion());
	SetWorldLocation(NewLocation);
	SweepHitResult = FHitResult();
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	if (AttachParent)
	{
		const FVector ParentScale = AttachParent->GetComponentScale();
		// An axis on which the parent's scale is almost zero gets 0 instead of a division by zero.
		// Otherwise a world scale of 3 under a parent scale of 2 is stored as 1.5.
		auto Divide = [](double A, double B) { return FMath::Abs(B) <= UE_SMALL_NUMBER ? 0.0 : A / B; };
		NewScale = FVector(Divide(NewScale.X, ParentScale.X), Divide(NewScale.Y, ParentScale.Y), Divide(NewScale.Z, ParentScale.Z));
	}
	RelativeScale3D = NewScale;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child);
			if (bIncludeAllDescendants)
			{
				// The recursive call empties the array it is given, so it needs one of its own;
				// passing Children would lose what was gathered so far. The result lists each
				// child directly before its own descendants.
				TArray<USceneComponent*> Below;
				Child->GetChildrenComponents(true, Below);
				Children.Append(Below);
			}
		}
	}
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	AttachToComponent(InParent, FAttachmentTransformRules::KeepRelativeTransform, InSocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!Parent || Parent == this)
	{
		return false;
	}
	// Refuses a parent that is already below this component. Such a loop would make
	// GetComponentTransform recurse without end.
	for (const USceneComponent* Above = Parent; Above; Above = Above->AttachParent)
	{
		if (Above == this)
		{
			return false;
		}
	}
	// Must be read before the detach, which drops the parent this transform is built from.
	const FTransform World = GetComponentTransform();
	DetachFromParent();
	AttachParent = Parent;
	Parent->AttachChildren.AddUnique(this);
	// The location rule alone picks the case, and each case treats location, rotation and scale
	// together.
	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepWorld:
		SetWorldTransform(World);
		break;
	case EAttachmentRule::SnapToTarget:
		SetRelativeTransform(FTransform::Identity);
		break;
	// The relative values stay as they were, so the component's world place can change with its
	// new parent.
	default:
		break;
	}
	return true;
}

void USceneComponent::DetachFromParent()
{
	if (AttachParent)
	{
		AttachParent->AttachChildren.Remove(this);
		AttachParent = nullptr;
	}
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	// A copy, because detaching a child removes it from AttachChildren while the loop is running.
	const TArray<TObjectPtr<USceneComponent>> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		if (Child)
		{
			Child->DetachFromParent();
			if (bPromoteChildren && AttachParent)
			{
				Child->AttachToComponent(AttachParent, FAttachmentTransformRules::KeepWorldTransform);
			}
		}
	}
	// Comes after the loop, which still needs AttachParent as the new parent for promoted
	// children.
	DetachFromParent();
	Super::DestroyComponent(bPromoteChildren);
}

void USceneComponent::SetMobility(TEnumAsByte<EComponentMobility::Type> NewMobility)
{
	Mobility = NewMobility;
}
