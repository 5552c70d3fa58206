// A static mesh component that draws its mesh many times, once per instance. Instance transforms
// are kept relative to the component.
#pragma once

#include "CoreMinimal.h"
#include "Components/StaticMeshComponent.h"
#include "InstancedStaticMeshComponent.generated.h"

/** One instance: its transform relative to the component. */
USTRUCT()
struct ENGINE_API FInstancedStaticMeshInstanceData
{
	GENERATED_BODY()

	UPROPERTY()
	FTransform Transform;
};

UCLASS(BlueprintType, MinimalAPI)
class UInstancedStaticMeshComponent : public UStaticMeshComponent
{
	GENERATED_BODY()

public:
	/** Adds an instance; returns its index. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API virtual int32 AddInstance(const FTransform& InstanceTransform, bool bWorldSpace = false);

	/** Adds instances; returns their indices when asked, else nothing. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API virtual TArray<int32> AddInstances(const TArray<FTransform>& InstanceTransforms, bool bShouldReturnIndices, bool bWorldSpace = false, bool bUpdateNavigation = true);

	/** The number of instances. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API int32 GetInstanceCount() const;

	/** An instance's transform, relative to the component or in world space; false for a bad index. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API bool GetInstanceTransform(int32 InstanceIndex, FTransform& OutInstanceTransform, bool bWorldSpace = false) const;

	/** Moves an instance; false for a bad index. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API virtual bool UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace = false, bool bMarkRenderStateDirty = false, bool bTeleport = false);

	/** Removes an instance; the later ones move down by one. False for a bad index. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API virtual bool RemoveInstance(int32 InstanceIndex);

	/** Removes every instance. */
	UFUNCTION(BlueprintCallable, Category = "Components|InstancedStaticMesh")
	ENGINE_API virtual void ClearInstances();

	/** The instances. */
	UPROPERTY()
	TArray<FInstancedStaticMeshInstanceData> PerInstanceSMData;
};
