/*
 * Decides which material a mesh element shows, and keeps the instances of instanced meshes. A
 * component's own override comes first, then the mesh's material through GetMeshMaterial.
 * Instances sit in one array in the component's space, so they follow the component when it moves,
 * and an instance's index is its position in that array. World-space transforms are converted on
 * the way in and out.
 */
#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Components/MeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	// An entry inside the array can still be null, which means no override, so both checks are
	// needed before the mesh's own material is passed over.
	if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
	{
		return OverrideMaterials[ElementIndex];
	}
	return GetMeshMaterial(ElementIndex);
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (OverrideMaterials.Num() <= ElementIndex)
	{
		// Setting element 2 on an empty array makes three entries; 0 and 1 stay null and keep
		// showing the mesh's materials.
		OverrideMaterials.SetNum(ElementIndex + 1);
	}
	OverrideMaterials[ElementIndex] = Material;
}

void UMeshComponent::EmptyOverrideMaterials()
{
	OverrideMaterials.Reset();
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	// The override materials are left as they are, so they apply to the new mesh by the same
	// element index.
	StaticMesh = NewMesh;
	return true;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	return StaticMesh ? StaticMesh->GetStaticMaterials().Num() : 0;
}

UMaterialInterface* UStaticMeshComponent::GetMeshMaterial(int32 ElementIndex) const
{
	return StaticMesh ? StaticMesh->GetMaterial(ElementIndex) : nullptr;
}

TArray<FName> UStaticMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> Names;
	if (StaticMesh)
	{
		for (const FStaticMaterial& Slot : StaticMesh->GetStaticMaterials())
		{
			Names.Add(Slot.MaterialSlotName);
		}
	}
	return Names;
}

int32 UInstancedStaticMeshComponent::AddInstance(const FTransform& InstanceTransform, bool bWorldSpace)
{
	FInstancedStaticMeshInstanceData& Instance = PerInstanceSMData.AddDefaulted_GetRef();
	Instance.Transform = bWorldSpace ? InstanceTransform.GetRelativeTransform(GetComponentTransform()) : InstanceTransform;
	return PerInstanceSMData.Num() - 1;
}

TArray<int32> UInstancedStaticMeshComponent::AddInstances(const TArray<FTransform>& InstanceTransforms, bool bShouldReturnIndices, bool bWorldSpace, bool bUpdateNavigation)
{
	TArray<int32> Indices;
	// Read once for the whole batch, because each call multiplies up the chain of attached
	// parents.
	const FTransform ComponentTransform = GetComponentTransform();
	PerInstanceSMData.Reserve(PerInstanceSMData.Num() + InstanceTransforms.Num());
	if (bShouldReturnIndices)
	{
		Indices.Reserve(InstanceTransforms.Num());
	}
	for (const FTransform& InstanceTransform : InstanceTransforms)
	{
		FInstancedStaticMeshInstanceData& Instance = PerInstanceSMData.AddDefaulted_GetRef();
		Instance.Transform = bWorldSpace ? InstanceTransform.GetRelativeTransform(ComponentTransform) : InstanceTransform;
		if (bShouldReturnIndices)
		{
			Indices.Add(PerInstanceSMData.Num() - 1);
		}
	}
	return Indices;
}

int32 UInstancedStaticMeshComponent::GetInstanceCount() const
{
	return PerInstanceSMData.Num();
}

bool UInstancedStaticMeshComponent::GetInstanceTransform(int32 InstanceIndex, FTransform& OutInstanceTransform, bool bWorldSpace) const
{
	if (!PerInstanceSMData.IsValidIndex(InstanceIndex))
	{
		return false;
	}
	const FTransform& Local = PerInstanceSMData[InstanceIndex].Transform;
	// The instance's transform applies first, then the component's, which undoes the conversion
	// made in AddInstance.
	OutInstanceTransform = bWorldSpace ? Local * GetComponentTransform() : Local;
	return true;
}

bool UInstancedStaticMeshComponent::UpdateInstanceTransform(int32 InstanceIndex, const FTransform& NewInstanceTransform, bool bWorldSpace, bool bMarkRenderStateDirty, bool bTeleport)
{
	if (!PerInstanceSMData.IsValidIndex(InstanceIndex))
	{
		return false;
	}
	PerInstanceSMData[InstanceIndex].Transform = bWorldSpace ? NewInstanceTransform.GetRelativeTransform(GetComponentTransform()) : NewInstanceTransform;
	return true;
}

bool UInstancedStaticMeshComponent::RemoveInstance(int32 InstanceIndex)
{
	if (!PerInstanceSMData.IsValidIndex(InstanceIndex))
	{
		return false;
	}
	// Later instances move down by one: after removing 1 from 0 to 3, the old 2 is found at 1.
	// Indices held by callers go stale, so remove several from the highest down.
	PerInstanceSMData.RemoveAt(InstanceIndex);
	return true;
}

void UInstancedStaticMeshComponent::ClearInstances()
{
	PerInstanceSMData.Reset();
}
