// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Expansion of instanced and plain static mesh components into one static mesh actor per
// instance, in one undo step that is rolled back whole when anything fails.

#include "ActorToolCommon.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ZelActor
{
	namespace Expansion
	{
		/** One static mesh actor to create. */
		struct FTarget
		{
			// Seq and Total number the instance within its component: instance 7 of 12 has Seq 7
			// and Total 12. A plain component, like a component with one instance, has Total 1,
			// which keeps the number out of its label.
			py::str ComponentName;
			long long Seq = 1;
			long long Total = 1;
			py::object Mesh;
			py::object Location;
			py::object Rotation;
			py::object Scale;
			py::object Mobility;
			// Copying a py::list copies a reference, so all targets of one component share a
			// single Python list. Treat it as read-only, since a change made through one target
			// would show in the others.
			py::list Materials;
		};

		/** The component's name without a trailing "_<digits>", or the mesh's name for a default name. */
		inline py::str LabelBase(const py::object& Component, const py::object& Mesh)
		{
			// The suffix goes first, so that a default name matches with or without its number:
			// "StaticMeshComponent_3" becomes "StaticMeshComponent" and gives way to the mesh's
			// name. Only the last digit group is cut, so "Rock_2_15" becomes "Rock_2".
			const py::str Stripped = ModuleGlobal("re").attr("sub")(R"(_\d+$)", "", Component.attr("get_name")());
			const py::tuple DefaultNames = py::make_tuple("StaticMeshComponent", "HierarchicalInstancedStaticMeshComponent", "InstancedStaticMeshComponent");
			return Truthy(Stripped.attr("startswith")(DefaultNames)) ? py::str(Mesh.attr("get_name")()) : Stripped;
		}

		// Appends the component's targets without touching the level. All values an actor needs
		// are read here, before anything is spawned or destroyed.
		inline void CollectTargets(const std::string& ActorLabel, const py::object& Component, std::vector<FTarget>& Targets)
		{
			const py::object UnrealModule = Unreal();
			const py::object Mesh = Component.attr("get_editor_property")("static_mesh");
			if (!Truthy(Mesh))
			{
				py::print(ActorLabel + ": 组件 " + Text(Component.attr("get_name")()) + " 没有静态网格体，跳过该组件");
				return;
			}
			const py::object Mobility = Component.attr("get_editor_property")("mobility");
			py::list Materials;
			const long long MaterialCount = Component.attr("get_num_materials")().cast<long long>();
			for (long long Index = 0; Index < MaterialCount; ++Index)
			{
				// Empty materials are appended too, so that a position in the list stays equal to
				// the slot index.
				Materials.append(Component.attr("get_material")(Index));
			}
			const py::str Base = LabelBase(Component, Mesh);

			// The hierarchical component derives from the instanced one, so this test sends both
			// to the instance loop below.
			if (!py::isinstance(Component, UnrealModule.attr("InstancedStaticMeshComponent")))
			{
				Targets.push_back({Base, 1, 1, Mesh, Component.attr("get_world_location")(), Component.attr("get_world_rotation")(),
					Component.attr("get_world_scale")(), Mobility, Materials});
				return;
			}

			const py::object Math = UnrealModule.attr("MathLibrary");
			const py::object QuatRotator = Math.attr("quat_rotator");
			const py::object TransformLocation = Math.attr("transform_location");
			const long long Count = Component.attr("get_instance_count")().cast<long long>();
			const py::object ComponentTransform = Component.attr("get_world_transform")();
			const FXyz ComponentScale = FXyz::Of(ComponentTransform.attr("scale3d"));
			const py::object GetInstanceTransform = Component.attr("get_instance_transform");
			for (long long Index = 0; Index < Count; ++Index)
			{
				// False asks for the transform relative to the component, which is why the
				// component's own transform is applied in the lines below.
				const py::object InstanceTransform = GetInstanceTransform(Index, false);
				if (!Truthy(InstanceTransform))
				{
					continue;
				}
				const py::object Location = TransformLocation(ComponentTransform, InstanceTransform.attr("translation"));
				// The instance turns inside the component: the world orientation is the two rotations composed.
				const py::object Rotation = QuatRotator(InstanceTransform.attr("multiply")(ComponentTransform).attr("rotation"));
				// Scales multiply axis by axis: a component at (2, 1, 1) with an instance at (1,
				// 3, 1) gives (2, 3, 1).
				const FXyz InstanceScale = FXyz::Of(InstanceTransform.attr("scale3d"));
				const py::object Scale = FXyz{ComponentScale.X * InstanceScale.X, ComponentScale.Y * InstanceScale.Y,
					ComponentScale.Z * InstanceScale.Z}.ToVector();
				// Seq follows the instance index, so a skipped instance leaves a gap in the
				// numbers instead of shifting the later ones.
				Targets.push_back({Base, Index + 1, Count, Mesh, Location, Rotation, Scale, Mobility, Materials});
			}
		}

		/** Labels are Python text throughout, so a name UTF-8 cannot hold is given on exactly as it is. */
		inline py::str UniqueLabel(const FTarget& Target, py::set& UsedNames)
		{
			py::str Base = Target.ComponentName;
			if (Target.Total > 1)
			{
				// Padding is to at least three digits: "Rock" with Seq 7 becomes "Rock_007", and
				// Seq 1000 becomes "Rock_1000".
				Base = py::str("{}_{:03d}").format(Base, Target.Seq);
			}
			py::str Label = Base;
			// Each try starts again from Base, so repeats of "Rock" run "Rock_2", "Rock_3" and
			// never "Rock_2_3". The set knows only the labels given out through it.
			for (long long Dup = 2; UsedNames.contains(Label); ++Dup)
			{
				Label = py::str("{}_{}").format(Base, Dup);
			}
			UsedNames.add(Label);
			return Label;
		}

		inline void SpawnTarget(const FTarget& Target, const py::str& Label)
		{
			const py::object UnrealModule = Unreal();
			const py::object NewActor = UnrealModule.attr("EditorLevelLibrary").attr("spawn_actor_from_class")(
				UnrealModule.attr("StaticMeshActor"), Target.Location, Target.Rotation);
			NewActor.attr("set_actor_label")(Label);
			NewActor.attr("static_mesh_component").attr("set_static_mesh")(Target.Mesh);
			NewActor.attr("set_actor_scale3d")(Target.Scale);
			NewActor.attr("static_mesh_component").attr("set_editor_property")("mobility", Target.Mobility);

			const py::object MeshComponent = NewActor.attr("static_mesh_component");
			// The slot count depends on the mesh, so it is read after set_static_mesh.
			const long long SlotCount = MeshComponent.attr("get_num_materials")().cast<long long>();
			// Overrides beyond the new component's slots are not applied: with five materials and
			// three slots, only indices 0 to 2 are set.
			const long long Shared = std::min<long long>(static_cast<long long>(Target.Materials.size()), SlotCount);
			long long Kept = 0;
			for (long long Index = 0; Index < static_cast<long long>(Target.Materials.size()); ++Index)
			{
				const py::handle Material = Target.Materials[Index];
				// A slot without a material is left with what the mesh itself supplies.
				if (!Truthy(Material))
				{
					continue;
				}
				++Kept;
				if (Index < Shared)
				{
					MeshComponent.attr("set_material")(Index, Material);
				}
			}
			py::print(Text(Label) + ": 已用静态网格体 " + Text(Target.Mesh.attr("get_name")()) + " 替换，保留世界变换 + " + Text(Kept) + " 个材质槽");
		}

		inline void ExpandActor(const py::handle& Actor, const py::object& ActorSubsystem, py::set& UsedNames)
		{
			const std::string Label = Text(Actor.attr("get_actor_label")());
			const py::object Components = Actor.attr("get_components_by_class")(Unreal().attr("StaticMeshComponent"));
			if (py::len(Components) == 0)
			{
				py::print(Label + ": ❌ 没有 StaticMeshComponent，跳过");
				return;
			}

			// Targets of all components are gathered before the first spawn, so an actor that
			// yields none is left in the level untouched.
			std::vector<FTarget> Targets;
			for (const py::handle Component : Components)
			{
				CollectTargets(Label, py::reinterpret_borrow<py::object>(Component), Targets);
			}
			if (Targets.empty())
			{
				py::print(Label + ": ❌ 没有可用的静态网格体，跳过");
				return;
			}

			for (const FTarget& Target : Targets)
			{
				SpawnTarget(Target, UniqueLabel(Target, UsedNames));
			}
			py::print(Label + ": 共展开 " + Text(static_cast<long long>(Targets.size())) + " 个StaticMeshActor");
			// The source actor goes last: an exception while spawning leaves this call unreached.
			ActorSubsystem.attr("destroy_actor")(Actor);
		}
	}

	inline void ConvertInstancesToStaticMeshActors()
	{
		const py::object UnrealModule = Unreal();
		const py::object Selected = UnrealModule.attr("EditorLevelLibrary").attr("get_selected_level_actors")();
		const py::object ActorSubsystem = EditorSubsystem("EditorActorSubsystem");
		// One set serves the whole run, so actors whose components share a name still get distinct
		// labels.
		py::set UsedNames;
		const std::string Description = "实例转换为StaticMeshActor";

		WithEditorTransaction(Description, [&](const py::object& Transaction) {
			try
			{
				for (const py::handle Actor : Selected)
				{
					Expansion::ExpandActor(Actor, ActorSubsystem, UsedNames);
				}
			}
			catch (py::error_already_set& Error)
			{
				// An exception that fails this test is passed on as it is, with neither the cancel
				// nor the log entry.
				if (!IsStandardException(Error))
				{
					throw;
				}
				// Cancelling comes before the rethrow, while the transaction object is still at
				// hand, and covers the actors already expanded in this run as well as the failing
				// one.
				Transaction.attr("cancel")();
				LogError("❌ 转换出错，已撤销全部改动: " + Text(Error.value()));
				throw;
			}
		});
		Log("✅ 转换完成，可 Ctrl+Z 撤销（事务名: " + Description + "）");
	}
}
