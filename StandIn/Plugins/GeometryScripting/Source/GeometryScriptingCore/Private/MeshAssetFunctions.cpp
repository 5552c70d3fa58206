/*
 * Copies triangle geometry and material IDs between static mesh assets and dynamic meshes, with a
 * mesh description as the common form. A read picks one of three sources, converts it into a local
 * result and adjusts it for the LOD's build scale, and replaces the caller's mesh only once
 * everything has worked. A write validates its arguments, optionally opens a transaction, replaces
 * the slots, names the polygon groups after them, stores the mesh and then builds the asset. Both
 * directions rely on one convention: the index of a dynamic mesh's polygon group is its material
 * ID.
 */
#include "GeometryScript/MeshAssetFunctions.h"

#include "Editor.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"
#include "ScopedTransaction.h"
#include "UDynamicMesh.h"

#define LOCTEXT_NAMESPACE "UGeometryScriptLibrary_StaticMeshFunctions"

namespace
{
	// Debug is optional, so the message also goes to the log and a failure stays visible when the
	// caller passed no debug object.
	void AppendError(UGeometryScriptDebug* Debug, const FText& Message)
	{
		if (Debug)
		{
			Debug->Append(Message);
		}
		UE_LOG(LogTemp, Warning, TEXT("GeometryScript: %s"), *Message.ToString());
	}

	/** Positions scaled by Scale, or by its inverse (an axis of scale 0 is left as it is). */
	void ScalePositions(TArray<FVector>& Positions, const FVector& Scale, bool bInverse)
	{
		FVector Factor = Scale;
		if (bInverse)
		{
			// A zero axis gets factor 1 to avoid dividing by zero: scale (2, 0, 4) gives (0.5, 1,
			// 0.25).
			Factor = FVector(Scale.X != 0.0 ? 1.0 / Scale.X : 1.0, Scale.Y != 0.0 ? 1.0 / Scale.Y : 1.0, Scale.Z != 0.0 ? 1.0 / Scale.Z : 1.0);
		}
		for (FVector& Position : Positions)
		{
			Position *= Factor;
		}
	}

	/** The material ID of each polygon group of a source mesh: the slot its section draws with, or the group. */
	int32 MaterialIDOfGroup(const UStaticMesh& Mesh, const FMeshDescription& Source, int32 Group, bool bUseSectionMaterials)
	{
		if (!bUseSectionMaterials)
		{
			return Group;
		}
		// Slots are matched by imported name, not by position, because slot order can differ from
		// group order. With duplicate names the lowest slot wins.
		const FName SlotName = Source.GetPolygonGroupMaterialSlotName(FPolygonGroupID(Group));
		const TArray<FStaticMaterial>& Slots = Mesh.GetStaticMaterials();
		for (int32 Slot = 0; Slot < Slots.Num(); ++Slot)
		{
			if (!SlotName.IsNone() && Slots[Slot].ImportedMaterialSlotName == SlotName)
			{
				return Slot;
			}
		}
		// An unnamed group, or one whose name matches no slot, keeps its own index, which may
		// equal the ID another group got from its slot.
		return Group;
	}

	/** The dynamic mesh of a source mesh: same vertices and triangles, groups renumbered to material IDs. */
	void CopyFromSource(const UStaticMesh& Mesh, const FMeshDescription& Source, bool bUseSectionMaterials, FMeshDescription& Out)
	{
		Out.Empty();
		Out.VertexPositions = Source.VertexPositions;
		Out.TriangleVertices = Source.TriangleVertices;
		int32 MaxID = -1;
		TArray<int32> GroupToID;
		for (int32 Group = 0; Group < Source.NumPolygonGroups(); ++Group)
		{
			GroupToID.Add(MaterialIDOfGroup(Mesh, Source, Group, bUseSectionMaterials));
			MaxID = FMath::Max(MaxID, GroupToID.Last());
		}
		// Groups are created for every ID up to the highest, so that index and ID stay equal even
		// where IDs are skipped. If two source groups map to slots 2 and 0, MaxID is 2 and three
		// groups are made, with group 1 left empty.
		for (int32 ID = 0; ID <= MaxID; ++ID)
		{
			Out.CreatePolygonGroup();
		}
		for (const int32 Group : Source.TrianglePolygonGroups)
		{
			// Groups that share an ID merge here. The lookup requires each triangle's group to be
			// below the source's group count.
			Out.TrianglePolygonGroups.Add(GroupToID[Group]);
		}
	}

	// Rebuilds a mesh description from built render data, taking material IDs directly from the
	// sections. Positions are copied as they stand, with no welding, so vertices duplicated in the
	// render data stay separate. Triangles come out in section order.
	void CopyFromRenderData(const FStaticMeshLODResources& LOD, FMeshDescription& Out)
	{
		Out.Empty();
		Out.VertexPositions = LOD.Positions;
		int32 MaxID = -1;
		for (const FStaticMeshSection& Section : LOD.Sections)
		{
			MaxID = FMath::Max(MaxID, Section.MaterialIndex);
		}
		for (int32 ID = 0; ID <= MaxID; ++ID)
		{
			Out.CreatePolygonGroup();
		}
		for (const FStaticMeshSection& Section : LOD.Sections)
		{
			for (int32 Triangle = 0; Triangle < Section.NumTriangles; ++Triangle)
			{
				for (int32 Corner = 0; Corner < 3; ++Corner)
				{
					// Each section owns a run of the shared index buffer. With FirstIndex 12,
					// corner 1 of triangle 2 is read from 12 + 6 + 1 = 19.
					Out.TriangleVertices.Add(LOD.Indices[Section.FirstIndex + Triangle * 3 + Corner]);
				}
				Out.TrianglePolygonGroups.Add(Section.MaterialIndex);
			}
		}
	}

	/** The source mesh of a dynamic mesh: polygon group i holds material ID i, named by slot i of the asset. */
	FMeshDescription ToSource(const FMeshDescription& Dynamic, const UStaticMesh& Mesh)
	{
		FMeshDescription Out = Dynamic;
		const TArray<FStaticMaterial>& Slots = Mesh.GetStaticMaterials();
		for (int32 Group = 0; Group < Out.NumPolygonGroups(); ++Group)
		{
			// The imported slot name is what MaterialIDOfGroup searches for, so a later read can
			// map the group back to its slot. A group beyond the last slot gets a made-up name
			// such as MaterialID3.
			Out.PolygonGroupSlotNames[Group] = Slots.IsValidIndex(Group) ? Slots[Group].ImportedMaterialSlotName : FName(*FString::Printf(TEXT("MaterialID%d"), Group));
		}
		return Out;
	}
}

UDynamicMesh* UGeometryScriptLibrary_StaticMeshFunctions::CopyMeshFromStaticMeshV2(UStaticMesh* FromStaticMeshAsset, UDynamicMesh* ToDynamicMesh,
	FGeometryScriptCopyMeshFromAssetOptions AssetOptions, FGeometryScriptMeshReadLOD RequestedLOD, EGeometryScriptOutcomePins& Outcome, bool bUseSectionMaterials, UGeometryScriptDebug* Debug)
{
	// Failure is set first so that the early returns need not set it; only the end of the function
	// changes it.
	Outcome = EGeometryScriptOutcomePins::Failure;
	if (!FromStaticMeshAsset)
	{
		AppendError(Debug, LOCTEXT("CopyMeshFromAsset_NullMesh", "CopyMeshFromStaticMesh: FromStaticMeshAsset is Null"));
		return ToDynamicMesh;
	}
	if (!ToDynamicMesh)
	{
		AppendError(Debug, LOCTEXT("CopyMeshFromAsset_NullDynamicMesh", "CopyMeshFromStaticMesh: ToDynamicMesh is Null"));
		return ToDynamicMesh;
	}
	EGeometryScriptLODType LODType = RequestedLOD.LODType;
	if (LODType == EGeometryScriptLODType::MaxAvailable)
	{
		// MaxAvailable falls back to a source model, never to render data.
		LODType = FromStaticMeshAsset->GetHiResSourceModel().bHasMeshDescription ? EGeometryScriptLODType::HiResSourceModel : EGeometryScriptLODType::SourceModel;
	}
	FMeshDescription Result;
	switch (LODType)
	{
	case EGeometryScriptLODType::HiResSourceModel:
	{
		const FStaticMeshSourceModel& HiRes = FromStaticMeshAsset->GetHiResSourceModel();
		if (!HiRes.bHasMeshDescription)
		{
			AppendError(Debug, LOCTEXT("CopyMeshFromAsset_NoHiRes", "CopyMeshFromStaticMesh: HiRes Source Model requested but not available"));
			return ToDynamicMesh;
		}
		CopyFromSource(*FromStaticMeshAsset, HiRes.MeshDescription, bUseSectionMaterials, Result);
		break;
	}
	case EGeometryScriptLODType::SourceModel:
	{
		// An index that is too high is clamped rather than rejected: asking for LOD 5 of an asset
		// with three source models reads LOD 2.
		const int32 LODIndex = FMath::Clamp(RequestedLOD.LODIndex, 0, FromStaticMeshAsset->GetNumSourceModels() - 1);
		if (const FMeshDescription* Source = FromStaticMeshAsset->GetMeshDescription(LODIndex))
		{
			CopyFromSource(*FromStaticMeshAsset, *Source, bUseSectionMaterials, Result);
			if (AssetOptions.bUseBuildScale)
			{
				ScalePositions(Result.VertexPositions, FromStaticMeshAsset->GetSourceModel(LODIndex).BuildSettings.BuildScale3D, false);
			}
			break;
		}
		AppendError(Debug, LOCTEXT("CopyMeshFromAsset_NoSource", "CopyMeshFromStaticMesh: Requested LOD Source Model is not available"));
		return ToDynamicMesh;
	}
	default:
	{
		const FStaticMeshRenderData* RenderData = FromStaticMeshAsset->GetRenderData();
		// Clamping cannot help when there are no LODs, so the index is checked again below before
		// it is used.
		const int32 LODIndex = RenderData ? FMath::Clamp(RequestedLOD.LODIndex, 0, RenderData->LODResources.Num() - 1) : INDEX_NONE;
		if (!RenderData || !RenderData->LODResources.IsValidIndex(LODIndex))
		{
			AppendError(Debug, LOCTEXT("CopyMeshFromAsset_NoRenderData", "CopyMeshFromStaticMesh: Requested LOD Render Data is not available"));
			return ToDynamicMesh;
		}
		// The render data is built with the build scale; only the source model knows it to take it out again.
		if (!AssetOptions.bUseBuildScale && !FromStaticMeshAsset->IsSourceModelValid(LODIndex))
		{
			AppendError(Debug, LOCTEXT("CopyMeshFromAsset_NoBuildScale", "CopyMeshFromStaticMesh: Requested LOD Source Model is not valid, so Build Scale cannot be removed from the Render Data"));
			return ToDynamicMesh;
		}
		CopyFromRenderData(RenderData->LODResources[LODIndex], Result);
		if (!AssetOptions.bUseBuildScale)
		{
			// With a build scale of 2, a built X of 10 is multiplied by 0.5 and read as 5.
			ScalePositions(Result.VertexPositions, FromStaticMeshAsset->GetSourceModel(LODIndex).BuildSettings.BuildScale3D, true);
		}
		break;
	}
	}
	// The target is touched only here, so a failed read leaves its previous geometry intact.
	ToDynamicMesh->GetMeshRef() = MoveTemp(Result);
	Outcome = EGeometryScriptOutcomePins::Success;
	return ToDynamicMesh;
}

UDynamicMesh* UGeometryScriptLibrary_StaticMeshFunctions::CopyMeshFromStaticMesh(UStaticMesh* FromStaticMeshAsset, UDynamicMesh* ToDynamicMesh,
	FGeometryScriptCopyMeshFromAssetOptions AssetOptions, FGeometryScriptMeshReadLOD RequestedLOD, EGeometryScriptOutcomePins& Outcome, UGeometryScriptDebug* Debug)
{
	return CopyMeshFromStaticMeshV2(FromStaticMeshAsset, ToDynamicMesh, AssetOptions, RequestedLOD, Outcome, true, Debug);
}

UDynamicMesh* UGeometryScriptLibrary_StaticMeshFunctions::CopyMeshToStaticMesh(UDynamicMesh* FromDynamicMesh, UStaticMesh* ToStaticMeshAsset,
	FGeometryScriptCopyMeshToAssetOptions Options, FGeometryScriptMeshWriteLOD TargetLOD, EGeometryScriptOutcomePins& Outcome, bool bUseSectionMaterials, UGeometryScriptDebug* Debug)
{
	Outcome = EGeometryScriptOutcomePins::Failure;
	if (!FromDynamicMesh)
	{
		AppendError(Debug, LOCTEXT("CopyMeshToAsset_NullDynamicMesh", "CopyMeshToStaticMesh: FromDynamicMesh is Null"));
		return FromDynamicMesh;
	}
	if (!ToStaticMeshAsset)
	{
		AppendError(Debug, LOCTEXT("CopyMeshToAsset_NullMesh", "CopyMeshToStaticMesh: ToStaticMeshAsset is Null"));
		return FromDynamicMesh;
	}
	// An index equal to the number of source models is allowed and appends one LOD: with two
	// models, 0 to 2 are valid. Larger indices would leave gaps. The index is ignored for a
	// high-resolution write.
	if (!TargetLOD.bWriteHiResSource && (TargetLOD.LODIndex < 0 || TargetLOD.LODIndex > ToStaticMeshAsset->GetNumSourceModels()))
	{
		AppendError(Debug, LOCTEXT("CopyMeshToAsset_InvalidLOD", "CopyMeshToStaticMesh: TargetLOD.LODIndex is out of range"));
		return FromDynamicMesh;
	}

	// Declared at function scope so that the transaction stays open until return and covers all
	// the changes below. It comes after the checks, so rejected arguments create no undo step.
	TUniquePtr<FScopedTransaction> Transaction;
	if (Options.bEmitTransaction)
	{
		Transaction = MakeUnique<FScopedTransaction>(LOCTEXT("UpdateStaticMesh", "Update Static Mesh"));
	}
	// Must come before the first change, because it records the state that undo restores.
	ToStaticMeshAsset->Modify();
	// Slots are replaced before ToSource runs, since it names the polygon groups from the asset's
	// current slots.
	if (Options.bReplaceMaterials)
	{
		TArray<FStaticMaterial> Slots;
		for (int32 Index = 0; Index < Options.NewMaterials.Num(); ++Index)
		{
			const FName SlotName = Options.NewMaterialSlotNames.IsValidIndex(Index) ? Options.NewMaterialSlotNames[Index] : FName(*FString::Printf(TEXT("Material_%d"), Index));
			// The same name serves as slot name and imported name, so groups can be matched to the
			// new slots. A material without a supplied name gets Material_0, Material_1 and so on
			// by index.
			Slots.Add(FStaticMaterial(Options.NewMaterials[Index], SlotName, SlotName));
		}
		ToStaticMeshAsset->SetStaticMaterials(Slots);
	}
	FMeshDescription Source = ToSource(FromDynamicMesh->GetMeshRef(), *ToStaticMeshAsset);
	if (TargetLOD.bWriteHiResSource)
	{
		FStaticMeshSourceModel& HiRes = ToStaticMeshAsset->GetHiResSourceModel();
		HiRes.MeshDescription = MoveTemp(Source);
		HiRes.bHasMeshDescription = true;
	}
	else
	{
		if (ToStaticMeshAsset->GetNumSourceModels() <= TargetLOD.LODIndex)
		{
			// The source model must exist before its build settings are accessed below.
			ToStaticMeshAsset->SetNumSourceModels(TargetLOD.LODIndex + 1);
		}
		// The LOD's build settings take the options' flags; without the build scale the written mesh is
		// the built one, so the LOD's build scale becomes 1, else the mesh is stored unscaled by it.
		FMeshBuildSettings& BuildSettings = ToStaticMeshAsset->GetSourceModel(TargetLOD.LODIndex).BuildSettings;
		BuildSettings.bRecomputeNormals = Options.bEnableRecomputeNormals;
		BuildSettings.bRecomputeTangents = Options.bEnableRecomputeTangents;
		BuildSettings.bRemoveDegenerates = Options.bEnableRemoveDegenerates;
		if (Options.bUseBuildScale)
		{
			// The build multiplies by the scale again: at scale 2, an X of 10 is stored as 5 and
			// built as 10.
			ScalePositions(Source.VertexPositions, BuildSettings.BuildScale3D, true);
		}
		else
		{
			BuildSettings.BuildScale3D = FVector(1.0, 1.0, 1.0);
		}
		ToStaticMeshAsset->CreateMeshDescription(TargetLOD.LODIndex, Source);
	}
	// When deferred, no build happens here, so the caller has to trigger one before the render
	// data can show the new geometry.
	if (!Options.bDeferMeshPostEditChange)
	{
		ToStaticMeshAsset->Build();
	}
	ToStaticMeshAsset->MarkPackageDirty();
	Outcome = EGeometryScriptOutcomePins::Success;
	return FromDynamicMesh;
}

#undef LOCTEXT_NAMESPACE
