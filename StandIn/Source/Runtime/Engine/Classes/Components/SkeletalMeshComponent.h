// A component that draws a skeletal mesh.
#pragma once

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "SkeletalMeshComponent.generated.h"

class USkeletalMesh;

UCLASS(BlueprintType, MinimalAPI)
class USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	/** The skeletal mesh drawn. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	ENGINE_API USkeletalMesh* GetSkeletalMeshAsset() const;

	/** Changes the skeletal mesh. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	ENGINE_API void SetSkeletalMeshAsset(USkeletalMesh* NewMesh);
};
