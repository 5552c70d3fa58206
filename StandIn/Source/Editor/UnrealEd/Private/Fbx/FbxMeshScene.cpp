// Static meshes and actors as FBX nodes: one mesh section per material slot, vertices shared
// inside a section only.
#include "Fbx/FbxMeshScene.h"

#include "AssetExportTask.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Exporters/Exporter.h"
#include "Exporters/FbxExportOption.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInterface.h"
#include "MeshDescription.h"
#include "Misc/FeedbackContext.h"

namespace UnFbx
{
	namespace
	{
		// Falls back in steps: an index outside the slots gives "None", and a slot without a
		// material gives its slot name. With two slots, index 2 gives "None".
		FString SlotMaterialName(const UStaticMesh& Mesh, int32 MaterialIndex)
		{
			const TArray<FStaticMaterial>& Materials = Mesh.GetStaticMaterials();
			if (!Materials.IsValidIndex(MaterialIndex))
			{
				return TEXT("None");
			}
			const FStaticMaterial& Slot = Materials[MaterialIndex];
			return Slot.MaterialInterface ? Slot.MaterialInterface->GetName() : Slot.MaterialSlotName.ToString();
		}

		/** The triangles' corners renumbered into a section of their own. */
		class FSectionBuilder
		{
		public:
			FSectionBuilder(const UStaticMesh& Mesh, int32 MaterialIndex, bool bVertexColors)
				: bColors(bVertexColors)
			{
				Section.MeshName = Mesh.GetName();
				Section.MaterialName = SlotMaterialName(Mesh, MaterialIndex);
			}

			// Gives each source vertex a section index the first time it appears and reuses it
			// afterwards. Source corners 10, 11, 12, 12, 11, 13 become 0, 1, 2, 2, 1, 3, with four
			// positions stored.
			void AddCorner(int32 SourceIndex, const FVector& Position)
			{
				int32* Known = Remap.Find(SourceIndex);
				if (!Known)
				{
					// Positions.Add returns the new element's index, which is exactly the vertex's
					// number inside the section.
					Known = &Remap.Add(SourceIndex, Section.Positions.Add(Position));
					// A colour is added only together with a position, so Colors is either empty
					// or as long as Positions.
					if (bColors)
					{
						// Meshes without colour data export white, as the render data's default.
						Section.Colors.Add(FColor::White);
					}
				}
				Section.Indices.Add(*Known);
			}

			// Moves the section out, so a builder serves for one section and must not be used
			// after this.
			FFbxMeshSection Finish() { return MoveTemp(Section); }

		private:
			FFbxMeshSection Section;
			TMap<int32, int32> Remap;
			bool bColors;
		};

		TArray<FFbxMeshSection> RenderSections(const UStaticMesh& Mesh, const FStaticMeshLODResources& Lod, bool bVertexColors)
		{
			TArray<FFbxMeshSection> Sections;
			for (const FStaticMeshSection& RenderSection : Lod.Sections)
			{
				FSectionBuilder Builder(Mesh, RenderSection.MaterialIndex, bVertexColors);
				for (int32 Corner = 0; Corner < RenderSection.NumTriangles * 3; ++Corner)
				{
					// FirstIndex is where the section starts in the LOD's shared index buffer.
					// With FirstIndex 6 and 2 triangles, entries 6 to 11 are read.
					const int32 Index = Lod.Indices[RenderSection.FirstIndex + Corner];
					Builder.AddCorner(Index, Lod.Positions[Index]);
				}
				Sections.Add(Builder.Finish());
			}
			return Sections;
		}

		TArray<FFbxMeshSection> SourceSections(const UStaticMesh& Mesh, const FMeshDescription& Source, bool bVertexColors)
		{
			TArray<FFbxMeshSection> Sections;
			for (int32 Group = 0; Group < Source.NumPolygonGroups(); ++Group)
			{
				// The slot is looked up by name because polygon groups needn't be in slot order.
				// If no slot has that name, the group's own number serves as the slot index.
				const int32 MaterialIndex = Mesh.GetMaterialIndex(Source.PolygonGroupSlotNames[Group]);
				FSectionBuilder Builder(Mesh, MaterialIndex == INDEX_NONE ? Group : MaterialIndex, bVertexColors);
				bool bAny = false;
				// Every group scans all the triangles, so the cost grows with groups times
				// triangles.
				for (int32 Triangle = 0; Triangle < Source.NumTriangles(); ++Triangle)
				{
					if (Source.TrianglePolygonGroups[Triangle] != Group)
					{
						continue;
					}
					bAny = true;
					for (int32 Corner = 0; Corner < 3; ++Corner)
					{
						// Three vertices are stored per triangle, so corner 1 of triangle 2 is
						// entry 7.
						const int32 Vertex = Source.TriangleVertices[Triangle * 3 + Corner];
						Builder.AddCorner(Vertex, Source.VertexPositions[Vertex]);
					}
				}
				// A group without triangles gives no section, so section numbers can differ from
				// group numbers.
				if (bAny)
				{
					Sections.Add(Builder.Finish());
				}
			}
			return Sections;
		}
	}

	const UFbxExportOption& ExportOptionsOf(const UExporter& Exporter)
	{
		if (Exporter.ExportTask)
		{
			if (const UFbxExportOption* Options = Cast<UFbxExportOption>(Exporter.ExportTask->Options))
			{
				return *Options;
			}
		}
		// Without a task or options of the right class, the class defaults apply, including values
		// loaded from the user's config. The returned reference belongs to the task's options or
		// to the default object, so callers don't own it.
		return *GetDefault<UFbxExportOption>();
	}

	FFbxScene MakeScene(const UFbxExportOption& Options)
	{
		FFbxScene Scene;
		Scene.bASCII = Options.bASCII;
		Scene.bForceFrontXAxis = Options.bForceFrontXAxis;
		return Scene;
	}

	// Chooses the geometry in order: source data if asked for and present, then one child per
	// render LOD, then render LOD 0 alone. A mesh without render data still gives a named node,
	// but with no sections.
	FFbxNode MeshNode(const FString& Name, const FTransform& Transform, const UStaticMesh& Mesh, const UFbxExportOption& Options)
	{
		FFbxNode Node;
		Node.Name = Name;
		Node.Transform = Transform;
		if (Options.bExportSourceMesh)
		{
			// If the source data is absent, the code below falls back to render LOD 0, still
			// without LOD children.
			if (const FMeshDescription* Source = Mesh.GetMeshDescription(0))
			{
				Node.Sections = SourceSections(Mesh, *Source, Options.VertexColor);
				return Node;
			}
		}
		const FStaticMeshRenderData* RenderData = Mesh.GetRenderData();
		if (!RenderData || RenderData->LODResources.IsEmpty())
		{
			return Node;
		}
		const int32 NumLods = RenderData->LODResources.Num();
		if (Options.LevelOfDetail && !Options.bExportSourceMesh && NumLods > 1)
		{
			for (int32 LodIndex = 0; LodIndex < NumLods; ++LodIndex)
			{
				FFbxNode& Lod = Node.Children.AddDefaulted_GetRef();
				// A mesh node "Rock" with two LODs gets the children "Rock_LOD0" and "Rock_LOD1",
				// and holds no sections itself.
				Lod.Name = FString::Printf(TEXT("%s_LOD%d"), *Name, LodIndex);
				Lod.Sections = RenderSections(Mesh, RenderData->LODResources[LodIndex], Options.VertexColor);
			}
			return Node;
		}
		Node.Sections = RenderSections(Mesh, RenderData->LODResources[0], Options.VertexColor);
		return Node;
	}

	// Turns an actor into one node, with its mesh components on the node or below it. Returns
	// false when no component has a mesh, and the level exporter then leaves the actor out.
	bool ActorNode(const AActor& Actor, const UFbxExportOption& Options, FFbxNode& OutNode)
	{
		TArray<UStaticMeshComponent*> Components;
		Actor.GetComponents(Components);
		const FTransform ActorTransform = Actor.GetActorTransform();
		OutNode = FFbxNode();
		OutNode.Name = Actor.GetActorLabel();
		OutNode.Transform = ActorTransform;
		bool bAnyMesh = false;
		for (const UStaticMeshComponent* Component : Components)
		{
			const UStaticMesh* Mesh = Component ? Component->GetStaticMesh() : nullptr;
			if (!Mesh)
			{
				continue;
			}
			bAnyMesh = true;
			// Child nodes are placed relative to their parent, so the actor's transform is taken
			// out of the component's world transform.
			const FTransform Relative = Component->GetComponentTransform().GetRelativeTransform(ActorTransform);
			// The root component's mesh goes straight onto the actor's node, as long as that is
			// still empty. If another component has already added a child, the root's mesh becomes
			// a child too.
			if (Component == Actor.GetRootComponent() && !OutNode.Sections.Num() && !OutNode.Children.Num())
			{
				FFbxNode Root = MeshNode(OutNode.Name, ActorTransform, *Mesh, Options);
				// Only the geometry is taken over; the node already has the actor's label and
				// transform.
				OutNode.Sections = MoveTemp(Root.Sections);
				OutNode.Children = MoveTemp(Root.Children);
			}
			else
			{
				OutNode.Children.Add(MeshNode(Component->GetName(), Relative, *Mesh, Options));
			}
		}
		return bAnyMesh;
	}

	bool WriteExportFile(const FFbxScene& Scene, const UExporter& Exporter)
	{
		FString Error;
		// The target path comes from UExporter's static CurrentFilename, so it has to be set
		// before the export starts.
		if (WriteFbxScene(Scene, UExporter::CurrentFilename, Error))
		{
			return true;
		}
		const FString Message = FString::Printf(TEXT("Can't write FBX file '%s': %s"), *UExporter::CurrentFilename, *Error);
		UE_LOG(LogExporter, Error, TEXT("%s"), *Message);
		if (Exporter.ExportTask)
		{
			// The message also goes to the task, so a script that runs the export can read the
			// failure without the log.
			Exporter.ExportTask->Errors.Add(Message);
		}
		return false;
	}
}
