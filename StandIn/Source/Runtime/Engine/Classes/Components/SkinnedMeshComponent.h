// A mesh component that draws a skinned asset.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "SkinnedMeshComponent.generated.h"

// Holds the skinned asset a component draws and declares overrides for the mesh component's
// material queries. The asset pointer is private, so derived components such as
// USkeletalMeshComponent read it with GetSkinnedAsset and change it through the virtual
// SetSkinnedAssetAndUpdate.
class USkinnedAsset;

UCLASS(Abstract, BlueprintType, MinimalAPI)
class USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	/** The skinned asset drawn. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	ENGINE_API USkinnedAsset* GetSkinnedAsset() const { return SkinnedAsset; }

	/** Changes the skinned asset. */
	UFUNCTION(BlueprintCallable, Category = "Components|SkinnedMesh")
	ENGINE_API virtual void SetSkinnedAssetAndUpdate(USkinnedAsset* NewMesh, bool bReinitPose = true);

	ENGINE_API virtual int32 GetNumMaterials() const override;
	ENGINE_API virtual UMaterialInterface* GetMeshMaterial(int32 ElementIndex) const override;
	ENGINE_API virtual TArray<FName> GetMaterialSlotNames() const override;

private:
	// Starts out null, so callers of GetSkinnedAsset must expect null until an asset is assigned.
	UPROPERTY(EditAnywhere, Category = "Mesh")
	TObjectPtr<USkinnedAsset> SkinnedAsset;
};
