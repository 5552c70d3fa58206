// A skeletal mesh asset (as far as its material slots).
#pragma once

#include "CoreMinimal.h"
#include "Engine/SkinnedAsset.h"
#include "SkeletalMesh.generated.h"

// Stores the material slots that USkinnedAsset only exposes, so code holding the base type still
// reaches this mesh's own array.
UCLASS(BlueprintType, MinimalAPI)
class USkeletalMesh : public USkinnedAsset
{
	GENERATED_BODY()

public:
	ENGINE_API virtual TArray<FSkeletalMaterial>& GetMaterials() override { return Materials; }
	ENGINE_API virtual const TArray<FSkeletalMaterial>& GetMaterials() const override { return Materials; }
	// Copies the given slots over the old ones; element references taken earlier from GetMaterials
	// must not be used afterwards.
	ENGINE_API void SetMaterials(const TArray<FSkeletalMaterial>& InMaterials) { Materials = InMaterials; }

private:
	/** The material slots. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SkeletalMesh", meta = (AllowPrivateAccess = "true"))
	TArray<FSkeletalMaterial> Materials;
};
