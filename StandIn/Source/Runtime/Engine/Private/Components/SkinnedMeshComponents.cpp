/*
 * Answers material questions for skinned meshes from the assigned asset, and lets the skeletal
 * mesh component set and read that same asset as a skeletal mesh. Without an asset there are no
 * materials and no slot names.
 */
#include "Components/SkeletalMeshComponent.h"
#include "Components/SkinnedMeshComponent.h"
#include "Engine/SkeletalMesh.h"

void USkinnedMeshComponent::SetSkinnedAssetAndUpdate(USkinnedAsset* NewMesh, bool bReinitPose)
{
	SkinnedAsset = NewMesh;
}

int32 USkinnedMeshComponent::GetNumMaterials() const
{
	return SkinnedAsset ? SkinnedAsset->GetMaterials().Num() : 0;
}

UMaterialInterface* USkinnedMeshComponent::GetMeshMaterial(int32 ElementIndex) const
{
	// Gives null both without an asset and for an index outside its material list.
	return SkinnedAsset && SkinnedAsset->GetMaterials().IsValidIndex(ElementIndex) ? SkinnedAsset->GetMaterials()[ElementIndex].MaterialInterface.Get() : nullptr;
}

TArray<FName> USkinnedMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> Names;
	if (SkinnedAsset)
	{
		for (const FSkeletalMaterial& Slot : SkinnedAsset->GetMaterials())
		{
			Names.Add(Slot.MaterialSlotName);
		}
	}
	return Names;
}

USkeletalMesh* USkeletalMeshComponent::GetSkeletalMeshAsset() const
{
	// The cast gives null when the asset is some other kind of skinned asset.
	return Cast<USkeletalMesh>(GetSkinnedAsset());
}

void USkeletalMeshComponent::SetSkeletalMeshAsset(USkeletalMesh* NewMesh)
{
	SetSkinnedAssetAndUpdate(NewMesh, true);
}
