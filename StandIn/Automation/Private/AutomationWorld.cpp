// The editor world for tests: empty levels, procedural static meshes and materials, instanced
// components, undo and redo, and property-by-property snapshots of objects.
#include "AutomationAreas.h"

#include <pybind11/stl.h>

#include "Components/HierarchicalInstancedStaticMeshComponent.h"
#include "Components/InstancedStaticMeshComponent.h"
#include "Editor.h"
#include "Editor/TransBuffer.h"
#include "Engine/Level.h"
#include "Engine/SkeletalMesh.h"
#include "LaunchEngineLoop.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "IContentBrowserSingleton.h"
#include "GameFramework/Actor.h"
#include "Materials/Material.h"
#include "Misc/PackageName.h"
#include "Selection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace py = pybind11;

namespace UeAutomation
{
	namespace
	{
		using FVec = std::array<double, 3>;
		using FTransformTuple = std::tuple<FVec, FVec, FVec>;

		// Guards the entry points that need the editor. The boot check comes first, so an editor
		// that never started is reported as such and not as a missing world. Once it returns, a
		// caller may use GEditor and its world without null checks, as MakeBoxMesh does. Function
		// is the Python name that starts the error text.
		UEditorEngine& RequireEditor(const char* Function)
		{
			RequireBooted(Function);
			if (!GEditor || !GEditor->GetEditorWorldContext().World())
			{
				throw std::runtime_error(std::string(Function) + ": the editor engine has no world");
			}
			return *GEditor;
		}

		/** The unreal wrapper of an object (found again by its path), or None. */
		py::object ToUnreal(UObject* Object)
		{
			py::module_ Unreal = py::module_::import("unreal");
			if (!Object)
			{
				return py::none();
			}
			// The lookup goes by full path name, so the object must already sit in its final
			// package or level under its final name when it is passed here.
			return Unreal.attr("find_object")(py::none(), ToPy(Object->GetPathName()));
		}

		// Turns a Python argument into the live object through its path. None comes back as null
		// without an error, so a caller that needs an object must test for null itself.
		UObject* FromUnreal(const py::object& Value, const char* Function, const char* Param)
		{
			if (Value.is_none())
			{
				return nullptr;
			}
			// Any Python value with this method is accepted; a string or a number has none and
			// ends in the TypeError.
			if (!py::hasattr(Value, "get_path_name"))
			{
				throw py::type_error(std::string(Function) + ": parameter '" + Param + "' must be an unreal object or None");
			}
			const std::u16string Path = Value.attr("get_path_name")().cast<std::u16string>();
			// With no outer given, the text is read as a full path. This searches memory and loads
			// nothing from disk, so a stale wrapper whose object is gone ends in the error below.
			UObject* Object = StaticFindObject(UObject::StaticClass(), nullptr, *ToUE(Path));
			if (!Object)
			{
				throw std::runtime_error(std::string(Function) + ": parameter '" + Param + "' names no object in memory");
			}
			return Object;
		}

		// Adds a class check to FromUnreal. An object of the wrong class throws, so a null result
		// means that Python passed None and nothing else.
		template<class T>
		T* FromUnrealAs(const py::object& Value, const char* Function, const char* Param)
		{
			UObject* Object = FromUnreal(Value, Function, Param);
			T* Typed = Cast<T>(Object);
			if (Object && !Typed)
			{
				// The UTF-8 conversion is a temporary that lives until the end of the full
				// expression, so it has to be joined into the string right here and not kept as a
				// pointer.
				throw py::type_error(std::string(Function) + ": parameter '" + Param + "' must be a " + TCHAR_TO_UTF8(*T::StaticClass()->GetName()));
			}
			return Typed;
		}

		FVector ToVector(const FVec& V) { return FVector(V[0], V[1], V[2]); }
		/** (pitch, yaw, roll) in degrees. */
		FRotator ToRotator(const FVec& V) { return FRotator(V[0], V[1], V[2]); }
		// The tuple is (location, rotation, scale), but FTransform takes the rotation first, hence
		// the swapped indices. For example ((0, 0, 100), (0, 90, 0), (1, 1, 1)) is 100 units up,
		// turned by a yaw of 90 degrees.
		FTransform ToTransform(const FTransformTuple& T) { return FTransform(ToRotator(std::get<1>(T)), ToVector(std::get<0>(T)), ToVector(std::get<2>(T))); }

		/** Empties the editor world: no actors, no layers, nothing selected, no undo history. */
		void NewLevel()
		{
			UEditorEngine& Editor = RequireEditor("new_level");
			// The undo history goes first, so that no recorded transaction still refers to the
			// actors destroyed below.
			Editor.ResetTransaction(FText::GetEmpty());
			// Deselecting before the destruction keeps the selection from holding actors that are
			// about to go.
			Editor.SelectNone(false, true);
			// Syncing to an empty list clears what set_content_browser_selection selected.
			IContentBrowserSingleton::Get().SyncBrowserToAssets(TArray<UObject*>());
			UWorld* World = Editor.GetEditorWorldContext().World();
			World->Layers.Reset();
			if (ULevel* Level = World->PersistentLevel)
			{
				// The loop runs over a copy, because DestroyActor may change Level->Actors and an
				// array must not change while a range-for walks it.
				const TArray<TObjectPtr<AActor>> Actors = Level->Actors;
				for (AActor* Actor : Actors)
				{
					// A level's actor array can hold null entries.
					if (Actor)
					{
						World->DestroyActor(Actor);
					}
				}
				// Drops whatever entries remain after the destruction, null ones included.
				Level->Actors.Reset();
			}
		}

		/** Splits "/Game/Folder/Name" into a new package and the asset name. */
		UPackage* MakeAssetPackage(const std::u16string& Path, FString& OutAssetName, const char* Function)
		{
			const FString PackageName = ToUE(Path);
			FText Reason;
			// A bare "Name" fails here because a long package name starts with a slash and a
			// mounted root, as "/Game/Folder/Name" does.
			if (!FPackageName::IsValidLongPackageName(PackageName, false, &Reason))
			{
				throw std::invalid_argument(std::string(Function) + ": '" + TCHAR_TO_UTF8(*PackageName) + "' is not a long package name");
			}
			// "/Game/Props/Box" yields "Box", so the finished asset has the object path
			// "/Game/Props/Box.Box".
			OutAssetName = FPackageName::GetLongPackageAssetName(PackageName);
			// A package in memory is no obstacle by itself; the name counts as taken when the
			// package already holds an object of the asset's name. In the other case CreatePackage
			// hands back the existing package.
			if (UPackage* Existing = FindPackage(nullptr, *PackageName); Existing && StaticFindObjectFast(nullptr, Existing, FName(*OutAssetName)))
			{
				throw std::runtime_error(std::string(Function) + ": an asset '" + TCHAR_TO_UTF8(*PackageName) + "' exists already");
			}
			return CreatePackage(*PackageName);
		}

		/** Appends a box between Min and Max: 8 corners, two triangles per face, face f in group Groups[f]. */
		void AddBox(FMeshDescription& Mesh, const FVector& Min, const FVector& Max, const std::array<int32, 6>& FaceGroups)
		{
			FVertexID Corners[8];
			for (int32 Corner = 0; Corner < 8; ++Corner)
			{
				// The bits of the index choose the coordinates: bit 0 for X, bit 1 for Y, bit 2
				// for Z, a set bit meaning the maximum. Corner 5 (binary 101) is therefore (Max.X,
				// Min.Y, Max.Z).
				Corners[Corner] = Mesh.CreateVertex(FVector((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z));
			}
			// The faces in order are min Z, max Z, min Y, max Y, min X, max X. Each row goes round
			// its face so that, for a box with Min below Max, the cross product of the first two
			// edges from its first corner points outwards. Reordering a row can flip the face, and
			// reordering the rows changes which polygon group a face falls into.
			static const int32 Faces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
			for (int32 Face = 0; Face < 6; ++Face)
			{
				// The group's index is used directly as its ID, which relies on the groups having
				// been created in the order 0, 1, 2 and so on in a fresh description.
				const FPolygonGroupID Group(FaceGroups[Face]);
				// The quad is split along the diagonal from its first to its third corner: the row
				// 0, 2, 3, 1 gives the triangles 0-2-3 and 0-3-1, both with the same winding.
				Mesh.CreateTriangle(Group, Corners[Faces[Face][0]], Corners[Faces[Face][1]], Corners[Faces[Face][2]]);
				Mesh.CreateTriangle(Group, Corners[Faces[Face][0]], Corners[Faces[Face][2]], Corners[Faces[Face][3]]);
			}
		}

		// Builds the source geometry of one LOD or of the high-resolution model. Groups listed in
		// EmptyGroups are still created, so the group numbers keep matching the material slots,
		// but they receive no face.
		FMeshDescription MakeBoxDescription(const FVector& Min, const FVector& Max, int32 NumGroups, const std::vector<int32>& EmptyGroups)
		{
			FMeshDescription Mesh;
			std::vector<int32> Filled;
			for (int32 Group = 0; Group < NumGroups; ++Group)
			{
				// These names must stay the same as the slot names MakeBoxMesh sets, so that group
				// i and slot i belong together.
				Mesh.CreatePolygonGroup(FName(*FString::Printf(TEXT("Slot%d"), Group)));
				if (std::find(EmptyGroups.begin(), EmptyGroups.end(), Group) == EmptyGroups.end())
				{
					Filled.push_back(Group);
				}
			}
			// With every group empty there is nowhere to put a face, and the modulo below would
			// divide by zero. The result then has its groups but no vertices.
			if (Filled.empty())
			{
				return Mesh;
			}
			std::array<int32, 6> FaceGroups;
			for (int32 Face = 0; Face < 6; ++Face)
			{
				// Deals the six faces round the filled groups. With three groups and group 1
				// empty, Filled is {0, 2} and the faces get 0, 2, 0, 2, 0, 2. With more than six
				// filled groups, those after the sixth get no face.
				FaceGroups[Face] = Filled[Face % Filled.size()];
			}
			AddBox(Mesh, Min, Max, FaceGroups);
			return Mesh;
		}

		/** What the engine's import does after the first build: each section's slot goes into the section info map. */
		void RecordImportedSections(UStaticMesh& Mesh)
		{
			const FStaticMeshRenderData* RenderData = Mesh.GetRenderData();
			// The null test sits in the loop condition, so a mesh without render data passes
			// through with nothing recorded. The sections exist only after a build, so this has to
			// follow Build().
			for (int32 Lod = 0; RenderData && Lod < RenderData->LODResources.Num(); ++Lod)
			{
				const TArray<FStaticMeshSection>& Sections = RenderData->LODResources[Lod].Sections;
				for (int32 Section = 0; Section < Sections.Num(); ++Section)
				{
					// Section number and slot number need not agree: if section 1 draws with
					// material index 2, the entry for (Lod, 1) records 2.
					Mesh.GetSectionInfoMap().Set(Lod, Section, FMeshSectionInfo(Sections[Section].MaterialIndex));
				}
			}
		}

		// Creates the mesh object, fills its slots and source models, builds it, and then removes
		// the sources the test wants missing. The order matters, since Build() reads the source
		// geometry and settings, and the later steps work on its result.
		py::object MakeBoxMesh(const std::u16string& Path, const FVec& Min, const FVec& Max, int32 PolygonGroups, const std::vector<int32>& EmptyGroups,
			int32 Lods, bool bHiRes, const std::optional<FVec>& HiResMin, const std::optional<FVec>& HiResMax, const std::vector<int32>& LodsWithoutSource,
			const std::optional<py::list>& Materials, bool bAsset, const std::optional<FVec>& BuildScale)
		{
			RequireEditor("make_box_mesh");
			if (PolygonGroups < 1 || Lods < 1)
			{
				throw std::invalid_argument("make_box_mesh: polygon_groups and lods must be at least 1");
			}
			UStaticMesh* Mesh = nullptr;
			if (bAsset)
			{
				FString AssetName;
				UPackage* Package = MakeAssetPackage(Path, AssetName, "make_box_mesh");
				// Standalone keeps the asset alive through garbage collection though nothing
				// refers to it yet, public lets other packages refer to it, and transactional lets
				// undo record its changes.
				Mesh = NewObject<UStaticMesh>(Package, FName(*AssetName), EObjectFlags(RF_Public | RF_Standalone | RF_Transactional));
			}
			else
			{
				ULevel* Level = GEditor->GetEditorWorldContext().World()->PersistentLevel;
				// Path is just a base name here. A number is added when it is taken, so repeated
				// calls with the same path give separate meshes instead of an error.
				const FName Name = MakeUniqueObjectName(Level, UStaticMesh::StaticClass(), FName(*ToUE(Path)));
				Mesh = NewObject<UStaticMesh>(Level, Name, RF_Transactional);
			}
			TArray<FStaticMaterial> Slots;
			// The slot count follows the materials list when one is given, independently of
			// polygon_groups; three groups with a list of one entry make one slot.
			const int32 NumSlots = Materials ? int32(Materials->size()) : PolygonGroups;
			for (int32 Slot = 0; Slot < NumSlots; ++Slot)
			{
				// A None entry gives a null material, so the slot exists but is unassigned.
				UMaterialInterface* Material = Materials ? FromUnrealAs<UMaterialInterface>((*Materials)[Slot], "make_box_mesh", "materials") : nullptr;
				const FName SlotName(*FString::Printf(TEXT("Slot%d"), Slot));
				Slots.Add(FStaticMaterial(Material, SlotName, SlotName));
			}
			Mesh->SetStaticMaterials(Slots);
			for (int32 Lod = 0; Lod < Lods; ++Lod)
			{
				// Every LOD receives the same box, with no reduction between LODs.
				Mesh->CreateMeshDescription(Lod, MakeBoxDescription(ToVector(Min), ToVector(Max), PolygonGroups, EmptyGroups));
				if (BuildScale)
				{
					Mesh->GetSourceModel(Lod).BuildSettings.BuildScale3D = ToVector(*BuildScale);
				}
			}
			if (bHiRes)
			{
				FStaticMeshSourceModel& HiRes = Mesh->GetHiResSourceModel();
				// The two corners fall back separately, so giving just hi_res_max keeps the lower
				// corner of the normal box.
				HiRes.MeshDescription = MakeBoxDescription(ToVector(HiResMin.value_or(Min)), ToVector(HiResMax.value_or(Max)), PolygonGroups, EmptyGroups);
				// MeshVertices reads this flag to decide whether there is a high-resolution
				// source, so the geometry alone is not enough.
				HiRes.bHasMeshDescription = true;
			}
			Mesh->Build();
			RecordImportedSections(*Mesh);
			// Clearing must wait until after the build, which needs these descriptions. Afterwards
			// mesh_vertices gives None for 'source' on such a LOD, while 'render' still has
			// positions.
			for (const int32 Lod : LodsWithoutSource)
			{
				Mesh->ClearMeshDescription(Lod);
			}
			if (bAsset)
			{
				// A level mesh skips this, as its package is the level's own and not one made for
				// it.
				Mesh->MarkPackageDirty();
			}
			return ToUnreal(Mesh);
		}

		// The material is made with its defaults: no expressions or settings are added here.
		py::object MakeMaterial(const std::u16string& Path)
		{
			RequireEditor("make_material");
			FString AssetName;
			UPackage* Package = MakeAssetPackage(Path, AssetName, "make_material");
			UMaterial* Material = NewObject<UMaterial>(Package, FName(*AssetName), EObjectFlags(RF_Public | RF_Standalone | RF_Transactional));
			return ToUnreal(Material);
		}

		/** The positions of a LOD's source geometry (or the high-resolution source, or the render data); None when there is none. */
		py::object MeshVertices(const py::object& MeshArg, int32 Lod, const std::u16string& Source)
		{
			RequireBooted("mesh_vertices");
			UStaticMesh* Mesh = FromUnrealAs<UStaticMesh>(MeshArg, "mesh_vertices", "mesh");
			// FromUnrealAs lets None through as null, so it has to be refused here.
			if (!Mesh)
			{
				throw py::type_error("mesh_vertices: parameter 'mesh' must be a StaticMesh");
			}
			// Points into the mesh's own data and is copied to Python before returning. Null
			// stands for missing geometry and gives None, whereas geometry without vertices gives
			// an empty list.
			const TArray<FVector>* Positions = nullptr;
			if (Source == u"source")
			{
				const FMeshDescription* Description = Mesh->GetMeshDescription(Lod);
				Positions = Description ? &Description->VertexPositions : nullptr;
			}
			else if (Source == u"hi_res")
			{
				Positions = Mesh->GetHiResSourceModel().bHasMeshDescription ? &Mesh->GetHiResSourceModel().MeshDescription.VertexPositions : nullptr;
			}
			else if (Source == u"render")
			{
				const FStaticMeshRenderData* RenderData = Mesh->GetRenderData();
				// A negative LOD or one past the last gives None instead of reading outside the
				// array.
				Positions = RenderData && RenderData->LODResources.IsValidIndex(Lod) ? &RenderData->LODResources[Lod].Positions : nullptr;
			}
			else
			{
				throw std::invalid_argument("mesh_vertices: parameter 'source' must be 'source', 'hi_res' or 'render'");
			}
			if (!Positions)
			{
				return py::none();
			}
			py::list Result;
			for (const FVector& P : *Positions)
			{
				Result.append(py::make_tuple(P.X, P.Y, P.Z));
			}
			return Result;
		}

		/** The sections of a LOD's render data: (material index, triangle count) in drawing order. */
		py::list MeshSections(const py::object& MeshArg, int32 Lod)
		{
			RequireBooted("mesh_sections");
			UStaticMesh* Mesh = FromUnrealAs<UStaticMesh>(MeshArg, "mesh_sections", "mesh");
			py::list Result;
			// Unlike mesh_vertices, a mesh of None is not an error here: it gives an empty list,
			// as do missing render data and a LOD out of range.
			const FStaticMeshRenderData* RenderData = Mesh ? Mesh->GetRenderData() : nullptr;
			if (RenderData && RenderData->LODResources.IsValidIndex(Lod))
			{
				for (const FStaticMeshSection& Section : RenderData->LODResources[Lod].Sections)
				{
					Result.append(py::make_tuple(Section.MaterialIndex, Section.NumTriangles));
				}
			}
			return Result;
		}

		// Makes an asset that carries material slots and no geometry. An entry of None keeps its
		// place as an unassigned slot, so slot numbers match list positions.
		py::object MakeSkeletalMesh(const std::u16string& Path, const py::list& Materials)
		{
			RequireEditor("make_skeletal_mesh");
			FString AssetName;
			UPackage* Package = MakeAssetPackage(Path, AssetName, "make_skeletal_mesh");
			USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Package, FName(*AssetName), EObjectFlags(RF_Public | RF_Standalone | RF_Transactional));
			TArray<FSkeletalMaterial> Slots;
			for (size_t Slot = 0; Slot < Materials.size(); ++Slot)
			{
				Slots.Add(FSkeletalMaterial(FromUnrealAs<UMaterialInterface>(Materials[Slot], "make_skeletal_mesh", "materials"), FName(*FString::Printf(TEXT("Slot%d"), int32(Slot)))));
			}
			Mesh->SetMaterials(Slots);
			return ToUnreal(Mesh);
		}

		/** Adds a component of a class to an actor as the editor adds one (see add_instanced_component). */
		UActorComponent* AddComponentOfClass(AActor* Actor, UClass* Class, const std::u16string& Name, const std::optional<FTransformTuple>& Relative, const char* Function)
		{
			const FName ComponentName = Name.empty() ? MakeUniqueObjectName(Actor, Class) : FName(*ToUE(Name));
			// The search covers objects of any class inside the actor. NewObject with a name
			// already in use there would construct over the existing object, so the clash must be
			// caught first.
			if (StaticFindObjectFast(nullptr, Actor, ComponentName))
			{
				throw std::runtime_error(std::string(Function) + ": the actor has a component of that name already");
			}
			// Must come before the changes, so that an open transaction records the actor as it
			// was and undo can bring that state back.
			Actor->Modify();
			UActorComponent* Component = NewObject<UActorComponent>(Actor, Class, ComponentName, RF_Transactional);
			if (USceneComponent* Scene = Cast<USceneComponent>(Component))
			{
				if (Relative)
				{
					// Set before registration, so the component comes up in its place. For a
					// component that becomes the root, this transform is the actor's placement in
					// the world.
					Scene->SetRelativeTransform(ToTransform(*Relative));
				}
				if (USceneComponent* Root = Actor->GetRootComponent())
				{
					Scene->SetupAttachment(Root);
				}
				else
				{
					Actor->SetRootComponent(Scene);
				}
			}
			// Being listed as an instance component is what gets it saved with the actor and shown
			// in the editor's details.
			Actor->AddInstanceComponent(Component);
			Component->OnComponentCreated();
			// Registration comes last because it creates the component's render and physics state
			// from the attachment and transform set above.
			Component->RegisterComponent();
			return Component;
		}

		py::object AddComponent(const py::object& ActorArg, const py::object& ClassArg, const std::u16string& Name, const std::optional<FTransformTuple>& Relative)
		{
			RequireEditor("add_component");
			AActor* Actor = FromUnrealAs<AActor>(ActorArg, "add_component", "actor");
			if (!Actor)
			{
				throw py::type_error("add_component: parameter 'actor' must be an Actor");
			}
			// Python passes the class itself, such as unreal.StaticMeshComponent, and
			// static_class() turns it into a wrapped UClass. An argument without that method
			// becomes null and is refused below.
			UClass* Class = py::hasattr(ClassArg, "static_class") ? FromUnrealAs<UClass>(ClassArg.attr("static_class")(), "add_component", "component_class") : nullptr;
			// The null test must stay first, as the others dereference Class. Abstract classes are
			// refused because NewObject cannot make an instance of one.
			if (!Class || !Class->IsChildOf(UActorComponent::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
			{
				throw py::type_error("add_component: parameter 'component_class' must be a component class that is not abstract");
			}
			return ToUnreal(AddComponentOfClass(Actor, Class, Name, Relative, "add_component"));
		}

		void SetContentBrowserSelection(const std::vector<py::object>& Objects)
		{
			RequireEditor("set_content_browser_selection");
			TArray<UObject*> Assets;
			for (const py::object& Value : Objects)
			{
				// The whole list is converted before the browser is touched, so a bad entry leaves
				// the current selection as it was.
				UObject* Asset = FromUnreal(Value, "set_content_browser_selection", "objects");
				if (!Asset)
				{
					throw py::type_error("set_content_browser_selection: parameter 'objects' must hold unreal objects");
				}
				Assets.Add(Asset);
			}
			IContentBrowserSingleton::Get().SyncBrowserToAssets(Assets);
		}

		py::list ContentBrowserSelection()
		{
			RequireEditor("content_browser_selection");
			py::list Result;
			for (UObject* Asset : IContentBrowserSingleton::Get().GetSelectedAssetObjects())
			{
				Result.append(ToUnreal(Asset));
			}
			return Result;
		}

		/** Adds an instanced (or hierarchical instanced) component to an actor, attached to its root (or made its root). */
		py::object AddInstancedComponent(const py::object& ActorArg, const py::object& MeshArg, const std::vector<FTransformTuple>& Instances, bool bHierarchical,
			const std::u16string& Name, const std::optional<FTransformTuple>& Relative)
		{
			RequireEditor("add_instanced_component");
			AActor* Actor = FromUnrealAs<AActor>(ActorArg, "add_instanced_component", "actor");
			if (!Actor)
			{
				throw py::type_error("add_instanced_component: parameter 'actor' must be an Actor");
			}
			UStaticMesh* Mesh = FromUnrealAs<UStaticMesh>(MeshArg, "add_instanced_component", "mesh");
			UClass* Class = bHierarchical ? UHierarchicalInstancedStaticMeshComponent::StaticClass() : UInstancedStaticMeshComponent::StaticClass();
			// Both candidate classes are or derive from UInstancedStaticMeshComponent, so the
			// checked cast holds for either.
			UInstancedStaticMeshComponent* Component = CastChecked<UInstancedStaticMeshComponent>(AddComponentOfClass(Actor, Class, Name, Relative, "add_instanced_component"));
			Component->SetStaticMesh(Mesh);
			for (const FTransformTuple& Instance : Instances)
			{
				// Added in list order, so an instance's index is its position in the Python list.
				Component->AddInstance(ToTransform(Instance));
			}
			return ToUnreal(Component);
		}

		/** Every reflected property of an object as text, by name. */
		py::dict PropertiesOf(UObject* Object)
		{
			py::dict Values;
			// The PropertyLink chain includes the properties inherited from parent classes, not
			// just those the object's own class declares.
			for (const FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
			{
				FString Text;
				// No default value is passed, so the text is not a difference against the class
				// defaults.
				Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr<void>(Object), nullptr, Object, PPF_None);
				Values[ToPy(Property->GetName())] = ToPy(Text);
			}
			return Values;
		}

		/**
		 * The state of the level and of the given objects: for each live actor of the level and each of its
		 * components, and for each object given, its path with its class and properties as text.
		 */
		py::dict Snapshot(const std::vector<py::object>& Extra)
		{
			UEditorEngine& Editor = RequireEditor("snapshot");
			TArray<UObject*> Objects;
			for (AActor* Actor : Editor.GetEditorWorldContext().World()->GetActors())
			{
				Objects.Add(Actor);
				TArray<UActorComponent*> Components;
				Actor->GetComponents(Components);
				for (UActorComponent* Component : Components)
				{
					Objects.Add(Component);
				}
			}
			for (const py::object& Value : Extra)
			{
				// None entries are skipped here, whereas set_content_browser_selection rejects
				// them.
				if (UObject* Object = FromUnreal(Value, "snapshot", "objects"))
				{
					// An object given may be an actor or component already collected from the
					// level; it is exported once.
					Objects.AddUnique(Object);
				}
			}
			py::dict Result;
			for (UObject* Object : Objects)
			{
				py::dict Entry = PropertiesOf(Object);
				Entry["__class__"] = ToPy(Object->GetClass()->GetName());
				// The path is the key, so an object that was renamed between two snapshots shows
				// up as one key gone and another added, not as a changed property.
				Result[ToPy(Object->GetPathName())] = Entry;
			}
			// Added even when the world has no layers, so a comparison can rely on the key.
			Result["__layers__"] = py::list();
			for (const TObjectPtr<ULayer>& Layer : Editor.GetEditorWorldContext().World()->Layers)
			{
				if (Layer)
				{
					// The cast gives another reference to the same Python list, not a copy, so the
					// append reaches the list stored in Result.
					Result["__layers__"].cast<py::list>().append(py::make_tuple(ToPy(Layer->GetLayerName().ToString()), Layer->IsVisible()));
				}
			}
			return Result;
		}

		// The undo functions fetch the buffer through this on each call and keep no pointer to it
		// between calls. The cast is needed because the editor holds its transactor by a base
		// type.
		UTransBuffer& RequireBuffer(const char* Function)
		{
			UEditorEngine& Editor = RequireEditor(Function);
			UTransBuffer* Buffer = Cast<UTransBuffer>(Editor.Trans);
			if (!Buffer)
			{
				throw std::runtime_error(std::string(Function) + ": the editor has no transaction buffer");
			}
			return *Buffer;
		}
	}

	void RegisterWorld(py::module_& Module)
	{
		// Hooks the emptying of the level into the shared reset. The conditions are tested here
		// because NewLevel throws without a booted editor and a world, while a reset at that stage
		// should simply pass over this step.
		AddResetStep([]()
		{
			if (GEngineLoop.IsPreInitialized() && GEditor && GEditor->GetEditorWorldContext().World())
			{
				NewLevel();
			}
		});
		Module.def("new_level", &NewLevel,
			"new_level() -> None\nEmpties the editor world: no actors, no layers, nothing selected and no undo history (reset() does this too).");
		// The default box is 100 units on each side, centred in X and Y and standing on Z = 0.
		// Defaults appear both in the arguments and in the help text, which is written by hand, so
		// a change has to be made in both.
		Module.def("make_box_mesh", &MakeBoxMesh, py::arg("path"), py::arg("min") = FVec{ -50, -50, 0 }, py::arg("max") = FVec{ 50, 50, 100 },
			py::arg("polygon_groups") = 1, py::arg("empty_groups") = std::vector<int32>(), py::arg("lods") = 1, py::arg("hi_res") = false,
			py::arg("hi_res_min") = std::nullopt, py::arg("hi_res_max") = std::nullopt, py::arg("lods_without_source") = std::vector<int32>(),
			py::arg("materials") = std::nullopt, py::arg("asset") = true, py::arg("build_scale") = std::nullopt,
			"make_box_mesh(path, min=(-50,-50,0), max=(50,50,100), polygon_groups=1, empty_groups=[], lods=1, hi_res=False, hi_res_min=None,\n"
			"              hi_res_max=None, lods_without_source=[], materials=None, asset=True, build_scale=None) -> unreal.StaticMesh\n"
			"A static mesh whose every LOD is a box from min to max (8 vertices, 12 triangles), built (render data and bounds).\n"
			"polygon_groups: groups named Slot0..SlotN-1; the six faces go round the groups not listed in empty_groups.\n"
			"materials: one entry (a MaterialInterface or None) per material slot; default one empty slot per group. Slot i is named Sloti.\n"
			"hi_res: adds a high-resolution source model (a box from hi_res_min to hi_res_max, default min and max).\n"
			"lods_without_source: LODs whose source geometry is dropped after the build (their render data stays).\n"
			"build_scale: the build scale of every LOD (default 1, 1, 1), applied by the build.\n"
			"asset=True: path is a package name (/Game/Folder/Name), the mesh is public and standalone and its package dirty;\n"
			"asset=False: path is a base name and the mesh lives in the level, neither public nor standalone.");
		Module.def("make_material", &MakeMaterial, py::arg("path"),
			"make_material(path) -> unreal.Material\nA material asset in a new package (/Game/Folder/Name).");
		Module.def("mesh_vertices", &MeshVertices, py::arg("mesh"), py::arg("lod") = 0, py::arg("source") = std::u16string(u"source"),
			"mesh_vertices(mesh, lod=0, source='source') -> list[(x, y, z)] | None\nVertex positions of a LOD from its source model ('source'),\n"
			"the high-resolution source ('hi_res', lod ignored) or the render data ('render'); None when that geometry does not exist.");
		Module.def("mesh_sections", &MeshSections, py::arg("mesh"), py::arg("lod") = 0,
			"mesh_sections(mesh, lod=0) -> list[(material_index, triangles)]\nThe render sections of a LOD in drawing order.");
		Module.def("add_instanced_component", &AddInstancedComponent, py::arg("actor"), py::arg("mesh"), py::arg("instances"),
			py::arg("hierarchical") = false, py::arg("name") = std::u16string(), py::arg("relative") = std::nullopt,
			"add_instanced_component(actor, mesh, instances, hierarchical=False, name='', relative=None) -> unreal.InstancedStaticMeshComponent\n"
			"Adds an instanced (hierarchical=True: hierarchical instanced) static mesh component to an actor, as the editor adds one:\n"
			"attached to the root component (or made the root), listed as an instance component, registered.\n"
			"instances and relative are ((x, y, z), (pitch, yaw, roll), (sx, sy, sz)) transforms; instances are relative to the component.");
		Module.def("set_actor_label_unique", [](const py::object& ActorArg, const std::u16string& Label, const std::optional<std::vector<std::u16string>>& InUse)
			{
				RequireEditor("set_actor_label_unique");
				AActor* Actor = FromUnrealAs<AActor>(ActorArg, "set_actor_label_unique", "actor");
				if (!Actor)
				{
					throw py::type_error("set_actor_label_unique: parameter 'actor' must be an Actor");
				}
				FCachedActorLabels Cached;
				for (const std::u16string& Taken : InUse.value_or(std::vector<std::u16string>()))
				{
					Cached.Add(ToUE(Taken));
				}
				// None and an empty list differ: None passes no cache, so the labels of the level
				// count as taken, while an empty list passes an empty cache, in which no label is
				// taken.
				FActorLabelUtilities::SetActorLabelUnique(Actor, ToUE(Label), InUse ? &Cached : nullptr);
			}, py::arg("actor"), py::arg("label"), py::arg("in_use") = std::nullopt,
			"set_actor_label_unique(actor, label, in_use=None) -> None\nFActorLabelUtilities::SetActorLabelUnique: the label, or it with a number raised past\n"
			"the labels of the level, or past those of in_use (passed as FCachedActorLabels) when given.");
		Module.def("make_skeletal_mesh", &MakeSkeletalMesh, py::arg("path"), py::arg("materials"),
			"make_skeletal_mesh(path, materials) -> unreal.SkeletalMesh\nA skeletal mesh asset with one slot (Slot0, ...) per entry of materials (a MaterialInterface or None).");
		Module.def("add_component", &AddComponent, py::arg("actor"), py::arg("component_class"), py::arg("name") = std::u16string(), py::arg("relative") = std::nullopt,
			"add_component(actor, component_class, name='', relative=None) -> component\nAdds a component of an unreal component class to an actor as the editor\n"
			"adds one: a scene component is attached to the root (or made the root); listed as an instance component, registered, transactional.");
		Module.def("set_content_browser_selection", &SetContentBrowserSelection, py::arg("objects"),
			"set_content_browser_selection(objects) -> None\nSelects the assets in the Content Browser, in that order (reset() clears it).");
		Module.def("content_browser_selection", &ContentBrowserSelection,
			"content_browser_selection() -> list\nThe assets selected in the Content Browser, in selection order.");
		Module.def("snapshot", &Snapshot, py::arg("objects") = std::vector<py::object>(),
			"snapshot(objects=[]) -> dict\nThe level's state for comparing before and after: for every live actor of the level, each of\n"
			"its components and every object given, path -> {property name: value text, '__class__': class name}; '__layers__' -> [(name, visible)].");
		// Undo and the functions after it go straight to the transaction buffer, and RequireBuffer
		// gets the Python name so that its error says which call failed.
		Module.def("undo", []() { return RequireBuffer("undo").Undo(); }, "undo() -> bool\nUndoes the last transaction, as Ctrl+Z; False when there is none.");
		Module.def("redo", []() { return RequireBuffer("redo").Redo(); }, "redo() -> bool\nRedoes the last undone transaction; False when there is none.");
		Module.def("undo_count", []() { return RequireBuffer("undo_count").GetUndoCount(); }, "undo_count() -> int\nHow many transactions can be undone.");
		Module.def("redo_count", []() { return RequireBuffer("redo_count").GetRedoCount(); }, "redo_count() -> int\nHow many undone transactions can be redone.");
		Module.def("undo_title", []() { return ToPy(RequireBuffer("undo_title").GetUndoTitle().ToString()); },
			"undo_title() -> str\nThe description of the transaction the next undo takes back; '' when there is none.");
		Module.def("transaction_active", []() { return RequireBuffer("transaction_active").IsActive(); },
			"transaction_active() -> bool\nWhether a transaction is open.");
	}
}
