/*
 * Keeps a mesh's editable source geometry and derives its drawable data from it. Build turns each
 * source model's description into positions, indices and sections, then replaces RenderData and
 * Bounds. LOD, section and bounds queries read that result, so edits to descriptions or to the
 * number of source models reach them only after another Build. Undo, property changes and loading
 * end in one.
 */
#include "Engine/StaticMesh.h"

#include "Materials/MaterialInterface.h"
#include "StaticMeshDescription.h"

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
	return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface.Get() : nullptr;
}

void UStaticMesh::SetMaterial(int32 MaterialIndex, UMaterialInterface* NewMaterial)
{
	if (StaticMaterials.IsValidIndex(MaterialIndex))
	{
		// Has to come before the write, so that the undo record holds the old material.
		Modify();
		StaticMaterials[MaterialIndex].MaterialInterface = NewMaterial;
	}
}

int32 UStaticMesh::GetMaterialIndex(FName MaterialSlotName) const
{
	for (int32 Index = 0; Index < StaticMaterials.Num(); ++Index)
	{
		if (StaticMaterials[Index].MaterialSlotName == MaterialSlotName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UStaticMesh::GetNumLODs() const
{
	return RenderData ? RenderData->LODResources.Num() : 0;
}

void UStaticMesh::SetNumSourceModels(int32 Num)
{
	// Shrinking discards the geometry of the removed LODs; RenderData keeps its LODs until the
	// next Build.
	SourceModels.SetNum(FMath::Max(Num, 0));
}

// The pointer leads into the SourceModels array, so don't hold it across a call that resizes the
// array. The flag tells a LOD without a description from one whose description is empty.
FMeshDescription* UStaticMesh::GetMeshDescription(int32 LodIndex)
{
	return SourceModels.IsValidIndex(LodIndex) && SourceModels[LodIndex].bHasMeshDescription ? &SourceModels[LodIndex].MeshDescription : nullptr;
}

const FMeshDescription* UStaticMesh::GetMeshDescription(int32 LodIndex) const
{
	return const_cast<UStaticMesh*>(this)->GetMeshDescription(LodIndex);
}

FMeshDescription* UStaticMesh::CreateMeshDescription(int32 LodIndex)
{
	if (LodIndex < 0)
	{
		return nullptr;
	}
	if (SourceModels.Num() <= LodIndex)
	{
		// Asking for LOD 3 of a mesh with one source model makes four, with LODs 1 and 2
		// default-made.
		SourceModels.SetNum(LodIndex + 1);
	}
	FStaticMeshSourceModel& Model = SourceModels[LodIndex];
	Model.MeshDescription.Empty();
	Model.bHasMeshDescription = true;
	return &Model.MeshDescription;
}

void UStaticMesh::CreateMeshDescription(int32 LodIndex, const FMeshDescription& MeshDescription)
{
	if (FMeshDescription* Target = CreateMeshDescription(LodIndex))
	{
		*Target = MeshDescription;
	}
}

void UStaticMesh::ClearMeshDescription(int32 LodIndex)
{
	if (SourceModels.IsValidIndex(LodIndex))
	{
		SourceModels[LodIndex].MeshDescription.Empty();
		SourceModels[LodIndex].bHasMeshDescription = false;
	}
}

UStaticMeshDescription* UStaticMesh::GetStaticMeshDescription(int32 LODIndex)
{
	const FMeshDescription* Mesh = GetMeshDescription(LODIndex);
	if (!Mesh)
	{
		return nullptr;
	}
	// Each call makes a new object holding a copy; edits to it reach the mesh only when passed
	// back through CreateMeshDescription.
	UStaticMeshDescription* Description = NewObject<UStaticMeshDescription>(this);
	Description->SetMeshDescription(*Mesh);
	return Description;
}

// Tries the section's own entry first, then the slot whose imported name matches the group's, and
// last the group number itself, which may lie beyond StaticMaterials.
int32 UStaticMesh::MaterialIndexOfSection(const FMeshDescription& Mesh, int32 LodIndex, int32 SectionIndex, int32 GroupIndex) const
{
	if (SectionInfoMap.IsValidSection(LodIndex, SectionIndex))
	{
		return SectionInfoMap.Get(LodIndex, SectionIndex).MaterialIndex;
	}
	const FName SlotName = Mesh.GetPolygonGroupMaterialSlotName(FPolygonGroupID(GroupIndex));
	if (!SlotName.IsNone())
	{
		for (int32 Index = 0; Index < StaticMaterials.Num(); ++Index)
		{
			if (StaticMaterials[Index].ImportedMaterialSlotName == SlotName)
			{
				return Index;
			}
		}
	}
	return GroupIndex;
}

void UStaticMesh::Build()
{
	// Filled separately because LODs without source geometry are copied from the old RenderData.
	TSharedPtr<FStaticMeshRenderData> NewRenderData = MakeShared<FStaticMeshRenderData>();
	NewRenderData->LODResources.SetNum(SourceModels.Num());
	for (int32 LodIndex = 0; LodIndex < SourceModels.Num(); ++LodIndex)
	{
		const FMeshDescription* Mesh = GetMeshDescription(LodIndex);
		if (!Mesh)
		{
			// A LOD without source geometry keeps what was built before.
			if (RenderData && RenderData->LODResources.IsValidIndex(LodIndex))
			{
				NewRenderData->LODResources[LodIndex] = RenderData->LODResources[LodIndex];
			}
			continue;
		}
		FStaticMeshLODResources& LOD = NewRenderData->LODResources[LodIndex];
		const FVector BuildScale = SourceModels[LodIndex].BuildSettings.BuildScale3D;
		for (const FVector& Position : Mesh->VertexPositions)
		{
			// Every vertex is copied in order, even unused ones, so the triangles' vertex indices
			// stay right without remapping.
			LOD.Positions.Add(Position * BuildScale);
		}
		// One section per polygon group that holds triangles, in group order; empty groups make no section.
		for (int32 Group = 0; Group < Mesh->NumPolygonGroups(); ++Group)
		{
			FStaticMeshSection Section;
			Section.FirstIndex = LOD.Indices.Num();
			// Sections.Num() is the index this section gets if kept. With group 0 empty, group 1
			// becomes section 0: it looks up section 0's entry but group 1's slot name.
			Section.MaterialIndex = MaterialIndexOfSection(*Mesh, LodIndex, LOD.Sections.Num(), Group);
			// Gathering one group at a time makes its indices contiguous: two triangles in group 0
			// and one in group 1 give sections starting at 0 and 6.
			for (int32 Triangle = 0; Triangle < Mesh->NumTriangles(); ++Triangle)
			{
				if (Mesh->TrianglePolygonGroups[Triangle] == Group)
				{
					for (int32 Corner = 0; Corner < 3; ++Corner)
					{
						LOD.Indices.Add(Mesh->TriangleVertices[Triangle * 3 + Corner]);
					}
					++Section.NumTriangles;
				}
			}
			if (Section.NumTriangles > 0)
			{
				LOD.Sections.Add(Section);
			}
		}
	}
	// Trailing LODs that have nothing drawable are not LODs.
	while (!NewRenderData->LODResources.IsEmpty() && NewRenderData->LODResources.Last().Positions.IsEmpty())
	{
		// An empty LOD before a drawable one stays, so later LODs keep their numbers.
		NewRenderData->LODResources.Pop();
	}
	RenderData = NewRenderData;
	// Only LOD 0 counts, with its build scale already applied.
	Bounds = RenderData->LODResources.IsEmpty() ? FBox(ForceInit) : FBox(RenderData->LODResources[0].Positions);
}

FBox UStaticMesh::GetBoundingBox() const
{
	return Bounds;
}

FBoxSphereBounds UStaticMesh::GetBounds() const
{
	return FBoxSphereBounds(GetBoundingBox());
}

int32 UStaticMesh::GetNumSections(int32 InLOD) const
{
	return RenderData && RenderData->LODResources.IsValidIndex(InLOD) ? RenderData->LODResources[InLOD].Sections.Num() : 0;
}

void UStaticMesh::PostEditUndo()
{
	Super::PostEditUndo();
	Build();
}

void UStaticMesh::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	Build();
}

void UStaticMesh::PostLoad()
{
	Super::PostLoad();
	Build();
}
