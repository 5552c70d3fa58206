// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Materials of the selected actors: clean-up of the material slots that no part of the mesh
// uses, and a random pick of the Content Browser's selected materials set on every slot.

#include "ActorToolCommon.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ZelActor
{
	namespace MaterialSlots
	{
		/** A section of a LOD and the slot index it draws with. */
		struct FSectionSlot
		{
			long long Lod = 0;
			long long Section = 0;
			long long Slot = 0;
		};

		/** The slot of every section of every LOD, as the mesh records it. */
		inline std::vector<FSectionSlot> SectionSlots(const py::object& Mesh, const py::object& MeshSubsystem)
		{
			std::vector<FSectionSlot> Sections;
			const long long LodCount = Mesh.attr("get_num_lods")().cast<long long>();
			for (long long Lod = 0; Lod < LodCount; ++Lod)
			{
				const long long SectionCount = Mesh.attr("get_num_sections")(Lod).cast<long long>();
				for (long long Section = 0; Section < SectionCount; ++Section)
				{
					Sections.push_back({Lod, Section, MeshSubsystem.attr("get_lod_material_slot")(Mesh, Lod, Section).cast<long long>()});
				}
			}
			return Sections;
		}

		/** Slot indices that LOD 0's non-empty polygon groups stand for. */
		inline std::set<long long> SlotsOfPolygonGroups(const py::object& Mesh)
		{
			// An empty result tells CleanMesh that the polygon groups gave no answer, and it then
			// falls back to the slots' materials.
			std::set<long long> Used;
			const py::object Description = Mesh.attr("get_static_mesh_description")(0);
			if (!Truthy(Description))
			{
				return Used;
			}
			const py::object GroupId = Unreal().attr("PolygonGroupID");
			const long long GroupCount = Description.attr("get_polygon_group_count")().cast<long long>();
			for (long long Group = 0; Group < GroupCount; ++Group)
			{
				const py::object Id = GroupId(Group);
				if (Truthy(Description.attr("is_polygon_group_valid")(Id))
					&& Description.attr("get_num_polygon_group_polygons")(Id).cast<long long>() > 0)
				{
					// The group's number itself is taken as the slot index. With four groups of
					// which only 0 and 3 hold polygons, the result is {0, 3}. This match is gone
					// once the slot list has been shortened.
					Used.insert(Group);
				}
			}
			return Used;
		}

		/** Refreshes the component after its mesh changed; any failing call ends the refresh quietly. */
		inline void RefreshComponent(const py::object& Component)
		{
			try
			{
				const py::object Location = Component.attr("get_world_location_at_distance_from_actor_base")(0);
				const py::object Rotation = Component.attr("get_world_rotation")();
				const py::object Scale = Component.attr("get_world_scale3d")();
				const py::object TempMesh = Component.attr("static_mesh");
				Component.attr("set_static_mesh")(py::none());
				Unreal().attr("SystemLibrary").attr("execute_console_command")(py::none(), "tick");
				Component.attr("set_static_mesh")(TempMesh);
				Component.attr("set_world_location_and_rotation")(Location, Rotation);
				Component.attr("set_world_scale3d")(Scale);
			}
			catch (py::error_already_set& Error)
			{
				// Only errors that IsStandardException accepts are swallowed; others go on to the
				// caller.
				if (!IsStandardException(Error))
				{
					throw;
				}
			}
		}

		/** Shortens the mesh's slot list to the used slots; true when it wrote the mesh. */
		inline bool CleanMesh(const py::object& Mesh, const py::object& Component, long long& ProcessedCount)
		{
			const py::list OriginalMaterials(Mesh.attr("static_materials"));
			const long long OriginalCount = static_cast<long long>(OriginalMaterials.size());

			// A slot stays when some section of some LOD draws it; LOD 0's polygon groups and then the
			// filled slots decide only for a mesh that reports no section.
			const py::object MeshSubsystem = EditorSubsystem("StaticMeshEditorSubsystem");
			const std::vector<FSectionSlot> Sections = SectionSlots(Mesh, MeshSubsystem);
			std::set<long long> Used;
			for (const FSectionSlot& Drawn : Sections)
			{
				Used.insert(Drawn.Slot);
			}
			if (Sections.empty())
			{
				Used = SlotsOfPolygonGroups(Mesh);
				if (Used.empty())
				{
					for (long long Index = 0; Index < OriginalCount; ++Index)
					{
						if (Truthy(OriginalMaterials[Index].attr("material_interface")))
						{
							Used.insert(Index);
						}
					}
				}
			}
			py::list NewMaterials;
			std::map<long long, long long> NewIndexOf;
			for (const long long Index : Used)
			{
				if (Index >= 0 && Index < OriginalCount)
				{
					NewIndexOf[Index] = static_cast<long long>(NewMaterials.size());
					NewMaterials.append(OriginalMaterials[Index]);
				}
			}
			if (static_cast<long long>(NewMaterials.size()) == OriginalCount)
			{
				return false;
			}

			Mesh.attr("modify")();
			Mesh.attr("set_editor_property")("static_materials", NewMaterials);
			// The rebuild keeps each section's recorded slot index: every section is pointed at its slot's new place.
			for (const FSectionSlot& Drawn : Sections)
			{
				const auto Kept = NewIndexOf.find(Drawn.Slot);
				if (Kept != NewIndexOf.end() && Kept->second != Drawn.Slot)
				{
					MeshSubsystem.attr("set_lod_material_slot")(Mesh, Kept->second, Drawn.Lod, Drawn.Section);
				}
			}

			const std::string AssetPath = Text(Mesh.attr("get_path_name")());
			const bool bSaved = Truthy(Unreal().attr("EditorAssetLibrary").attr("save_asset")(AssetPath));
			RefreshComponent(Component);
			if (!bSaved)
			{
				LogWarning("保存失败，未计入清理: " + AssetPath);
				return true;
			}
			++ProcessedCount;
			Log("✓ 清理 " + Text(Mesh.attr("get_name")()) + ": " + Text(OriginalCount) + " -> " + Text(static_cast<long long>(NewMaterials.size()))
				+ " 材质槽位");
			return true;
		}
	}

	inline void ClearnMatSlotsForSelectActor()
	{
		const py::object Selected = EditorSubsystem("EditorActorSubsystem").attr("get_selected_level_actors")();
		if (py::len(Selected) == 0)
		{
			LogWarning("没有选中任何Actor!");
			return;
		}

		long long ProcessedCount = 0;
		WithEditorTransaction("清理材质槽位 - Python版", [&](const py::object&) {
			// A mesh this run already cleaned keeps the list it got; its slot indices no longer match its groups.
			py::list CleanedMeshes;
			for (const py::handle Actor : Selected)
			{
				for (const py::handle ComponentHandle : Actor.attr("get_components_by_class")(Unreal().attr("StaticMeshComponent")))
				{
					const py::object Component = py::reinterpret_borrow<py::object>(ComponentHandle);
					const py::object Mesh = Component.attr("static_mesh");
					if (!Truthy(Mesh) || CleanedMeshes.contains(Mesh))
					{
						continue;
					}
					if (MaterialSlots::CleanMesh(Mesh, Component, ProcessedCount))
					{
						CleanedMeshes.append(Mesh);
					}
				}
			}
		});
		Log("处理完成，清理了 " + Text(ProcessedCount) + " 个网格体上的空材质插槽");
	}

	// Both selections are checked before the transaction opens, so a missing one leaves no undo
	// step. The materials are set on the components as overrides, and the mesh assets stay as they
	// are.
	inline void SetMatToSelectActor()
	{
		const py::object UnrealModule = Unreal();
		py::list Materials;
		for (const py::handle Asset : UnrealModule.attr("EditorUtilityLibrary").attr("get_selected_assets")())
		{
			// MaterialInterface is the common base of materials and material instances, so both
			// are accepted and other assets are ignored.
			if (py::isinstance(Asset, UnrealModule.attr("MaterialInterface")))
			{
				Materials.append(Asset);
			}
		}
		// This check also protects the random choice below, which raises an error on an empty
		// list.
		if (Materials.empty())
		{
			LogWarning("请先在内容浏览器中选中材质或材质实例。");
			return;
		}

		const py::object Actors = EditorSubsystem("EditorActorSubsystem").attr("get_selected_level_actors")();
		if (py::len(Actors) == 0)
		{
			LogWarning("请先在视口或世界大纲中选中需要修改的 Actor。");
			return;
		}

		long long ActorCount = 0;
		long long ComponentCount = 0;
		long long SlotCount = 0;
		WithEditorTransaction("批量设置所选 Actor 的材质覆盖", [&](const py::object&) {
			const py::object Choice = ModuleGlobal("random").attr("choice");
			for (const py::handle Actor : Actors)
			{
				// Picked once per actor, so all slots of all its mesh components get the same
				// material. Two actors can draw the same one.
				const py::object Material = Choice(Materials);
				bool bActorChanged = false;
				// MeshComponent is the base class of static and skeletal mesh components, so both
				// kinds are covered.
				for (const py::handle Component : Actor.attr("get_components_by_class")(UnrealModule.attr("MeshComponent")))
				{
					const long long NumSlots = Component.attr("get_num_materials")().cast<long long>();
					if (NumSlots == 0)
					{
						continue;
					}
					// Records the component's current overrides for undo before the loop replaces
					// them.
					Component.attr("modify")();
					for (long long Index = 0; Index < NumSlots; ++Index)
					{
						Component.attr("set_material")(Index, Material);
					}
					++ComponentCount;
					SlotCount += NumSlots;
					bActorChanged = true;
				}
				// An actor without a mesh component, or whose components have no slots, is neither
				// counted nor logged.
				if (bActorChanged)
				{
					++ActorCount;
					Log("已为 " + Text(Actor.attr("get_actor_label")()) + " 设置材质: " + Text(Material.attr("get_name")()));
				}
			}
		});
		Log("处理完成：" + Text(ActorCount) + " 个 Actor，" + Text(ComponentCount) + " 个网格组件，" + Text(SlotCount)
			+ " 个材质槽。源网格资产未修改；请保存关卡以保留改动。");
	}
}
