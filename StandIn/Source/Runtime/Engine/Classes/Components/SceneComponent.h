// A component with a transform, attachable to another: the relative transform is kept; the world
// transform is the relative one placed by the parent's world transform (for a component with no
// parent, the relative transform is the world transform).
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "SceneComponent.generated.h"

UCLASS(BlueprintType, MinimalAPI)
class USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	ENGINE_API USceneComponent();

	/*----- Relative transform -----*/
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API FTransform GetRelativeTransform() const;

	ENGINE_API FVector GetRelativeLocation() const { return RelativeLocation; }
	ENGINE_API FRotator GetRelativeRotation() const { return RelativeRotation; }
	ENGINE_API FVector GetRelativeScale3D() const { return RelativeScale3D; }
	ENGINE_API void SetRelativeTransform(const FTransform& NewTransform);
	ENGINE_API void SetRelativeLocation(const FVector& NewLocation) { RelativeLocation = NewLocation; }
	ENGINE_API void SetRelativeRotation(const FRotator& NewRotation) { RelativeRotation = NewRotation; }

	/** Sets the relative scale. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API void SetRelativeScale3D(FVector NewScale3D);

	/** Sets the transform relative to the parent. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetRelativeTransform", ScriptName = "SetRelativeTransform"))
	ENGINE_API void K2_SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	/** Sets the location relative to the parent. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetRelativeLocation", ScriptName = "SetRelativeLocation"))
	ENGINE_API void K2_SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	/** Sets the rotation relative to the parent. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetRelativeRotation", ScriptName = "SetRelativeRotation"))
	ENGINE_API void K2_SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	/*----- World transform -----*/
	ENGINE_API FTransform GetComponentTransform() const;
	ENGINE_API FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }
	ENGINE_API FRotator GetComponentRotation() const { return GetComponentTransform().Rotator(); }
	ENGINE_API FQuat GetComponentQuat() const { return GetComponentTransform().GetRotation(); }
	ENGINE_API FVector GetComponentScale() const { return GetComponentTransform().GetScale3D(); }

	/** The transform in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetWorldTransform", ScriptName = "GetWorldTransform"))
	ENGINE_API FTransform K2_GetComponentToWorld() const;

	/** The location in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetWorldLocation", ScriptName = "GetWorldLocation"))
	ENGINE_API FVector K2_GetComponentLocation() const;

	/** The rotation in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetWorldRotation", ScriptName = "GetWorldRotation"))
	ENGINE_API FRotator K2_GetComponentRotation() const;

	/** The scale in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetWorldScale", ScriptName = "GetWorldScale"))
	ENGINE_API FVector K2_GetComponentScale() const;

	ENGINE_API void SetWorldTransform(const FTransform& NewTransform);
	ENGINE_API void SetWorldLocation(const FVector& NewLocation);
	ENGINE_API void SetWorldRotation(const FQuat& NewRotation);

	/** Sets the transform in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetWorldTransform", ScriptName = "SetWorldTransform"))
	ENGINE_API void K2_SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	/** Sets the location in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetWorldLocation", ScriptName = "SetWorldLocation"))
	ENGINE_API void K2_SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	/** Sets the location and rotation in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "SetWorldLocationAndRotation", ScriptName = "SetWorldLocationAndRotation"))
	ENGINE_API void K2_SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	/** Sets the scale in world space. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API void SetWorldScale3D(FVector NewScale);

	/*----- Attachment -----*/
	/** The component this one is attached to. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API USceneComponent* GetAttachParent() const { return AttachParent; }

	/** The components attached to this one. */
	UFUNCTION(BlueprintCallable, Category = "Transformation")
	ENGINE_API void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;

	ENGINE_API const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }

	/** Sets the parent before the component is registered; the relative transform is kept. */
	ENGINE_API void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	ENGINE_API bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	ENGINE_API void DetachFromParent();

	ENGINE_API virtual void DestroyComponent(bool bPromoteChildren = false) override;

	/*----- Mobility -----*/
	/** Sets whether the component may move. */
	UFUNCTION(BlueprintCallable, Category = "Components|Mobility")
	ENGINE_API virtual void SetMobility(TEnumAsByte<EComponentMobility::Type> NewMobility);

	ENGINE_API EComponentMobility::Type GetMobility() const { return Mobility; }

	/** How the component may change while the game runs. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mobility")
	TEnumAsByte<EComponentMobility::Type> Mobility;

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Transform", meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D;

	UPROPERTY()
	TObjectPtr<USceneComponent> AttachParent;

	UPROPERTY()
	TArray<TObjectPtr<USceneComponent>> AttachChildren;
};
