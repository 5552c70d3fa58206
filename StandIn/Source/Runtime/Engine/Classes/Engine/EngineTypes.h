// Types shared by actors and components: mobility and attachment rules.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

/** Whether a component may move or change while the game runs. */
UENUM(BlueprintType)
namespace EComponentMobility
{
	enum Type : int
	{
		/** Static objects cannot be moved or changed in game. */
		Static,
		/** A stationary object may change but not move. */
		Stationary,
		/** Movable objects can be moved and changed in game. */
		Movable
	};
}

/** How a transform is kept when a component is attached. */
UENUM()
enum class EAttachmentRule : uint8
{
	/** Keeps the current relative transform as the relative transform to the new parent. */
	KeepRelative,
	/** Works out the relative transform so that the world transform stays as it was. */
	KeepWorld,
	/** Snaps to the parent: the relative transform becomes the identity. */
	SnapToTarget,
};

/** The rules applied to location, rotation and scale when attaching. */
struct FAttachmentTransformRules
{
	ENGINE_API static FAttachmentTransformRules KeepRelativeTransform;
	ENGINE_API static FAttachmentTransformRules KeepWorldTransform;
	ENGINE_API static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

/** What a spawn does when the new actor would overlap others. */
UENUM()
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};
