// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Pivot-to-bottom baking: each selected static mesh actor's mesh gets its vertices moved so
// that the bottom centre of its bounds is the origin, LOD by LOD through Geometry Script, and
// the actors showing it move by the same amount in the level, in one undo step.

#include "ActorToolCommon.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace ZelActor
{
	namespace Pivot
	{
		// Tolerance per axis, in the mesh's own units, below which the pivot counts as already in
		// place.
		constexpr double Epsilon = 0.0001;
		// Switches for the extra targets in BakeLods. The LOD 0 source model is processed whatever
		// their values.
		constexpr bool bIncludeHiRes = true;
		constexpr bool bIncludeLods = true;

		struct FEntry
		{
			py::object Actor;
			py::object Component;
		};

		// Groups the selected actors by mesh, so a shared mesh is baked once and all its collected
		// actors are moved for that one bake.
		struct FMeshEntries
		{
			py::object Mesh;
			std::vector<FEntry> Entries;
		};

		// The high-resolution source is listed with index 0 as well, so only the flag tells it
		// apart from the normal LOD 0.
		struct FLodTarget
		{
			long long LodIndex = 0;
			bool bHiRes = false;
		};

		// EditedMeshes counts only meshes that were saved, while MovedActors also includes actors
		// whose mesh could not be saved. Failed holds the paths of meshes whose LOD 0 could not be
		// read or written.
		struct FRunCounts
		{
			long long EditedMeshes = 0;
			long long MovedActors = 0;
			py::list Failed;
		};

		inline void ShowMessage(const std::string& Title, const std::string& Message)
		{
			const py::object UnrealModule = Unreal();
			UnrealModule.attr("EditorDialog").attr("show_message")(Title, Message, UnrealModule.attr("AppMsgType").attr("OK"));
		}

		/** The read options; with bUseBuildScale the vertices come in the built mesh's space. */
		inline py::object FromOptions(bool bUseBuildScale)
		{
			return Unreal().attr("GeometryScriptCopyMeshFromAssetOptions")(py::arg("apply_build_settings") = false,
				py::arg("request_tangents") = true, py::arg("ignore_remove_degenerates") = false, py::arg("use_build_scale") = bUseBuildScale);
		}

		/** The write options; with bUseBuildScale the vertices given are those of the built mesh. */
		inline py::object ToOptions(bool bUseBuildScale)
		{
			py::object Options = Unreal().attr("GeometryScriptCopyMeshToAssetOptions")();
			for (const char* Field : {"emit_transaction", "enable_recompute_normals", "enable_recompute_tangents",
					 "enable_remove_degenerates", "use_build_scale", "replace_materials"})
			{
				Options.attr(Field) = false;
			}
			Options.attr("use_original_vertex_order") = true;
			Options.attr("use_build_scale") = bUseBuildScale;
			return Options;
		}

		/** The offset in the source space of a LOD built with BuildScale (an axis of scale 0 has none). */
		inline FXyz UnscaledOffset(const FXyz& Offset, const FXyz& BuildScale)
		{
			const auto Axis = [](double Value, double Scale) { return Scale != 0.0 ? Value / Scale : 0.0; };
			return {Axis(Offset.X, BuildScale.X), Axis(Offset.Y, BuildScale.Y), Axis(Offset.Z, BuildScale.Z)};
		}

		// LodType is the name of a GeometryScriptLODType member, looked up as a Python attribute,
		// so a misspelt name raises an error at run time.
		inline py::object ReadLod(const char* LodType, long long LodIndex)
		{
			const py::object UnrealModule = Unreal();
			return UnrealModule.attr("GeometryScriptMeshReadLOD")(
				py::arg("lod_type") = UnrealModule.attr("GeometryScriptLODType").attr(LodType), py::arg("lod_index") = LodIndex);
		}

		/** The world move of an actor that keeps its mesh in place once the vertices moved by Offset. */
		inline py::object CompensatingMove(const FEntry& Entry, const FXyz& Offset)
		{
			// The component's world transform carries the mesh's space into the level, rotation and scale included.
			const py::object World = Entry.Component.attr("get_world_transform")();
			// Offset is transformed as a point, and subtracting the translation leaves the pure
			// move. With scale 2, no rotation, a component at (100, 0, 0) and Offset (0, 0, -50),
			// the point lands at (100, 0, -100) and the move is (0, 0, -100).
			const FXyz Moved = FXyz::Of(Unreal().attr("MathLibrary").attr("transform_location")(World, Offset.ToVector()));
			const FXyz Origin = FXyz::Of(World.attr("translation"));
			return FXyz{Moved.X - Origin.X, Moved.Y - Origin.Y, Moved.Z - Origin.Z}.ToVector();
		}

		/**
		 * Rewrites every LOD target of the mesh with its pivot at Offset (in the space of the built mesh,
		 * as the bounds are); false when LOD0 failed. Each LOD keeps its build settings.
		 */
		inline bool BakeLods(const py::object& Mesh, const std::string& Path, const FXyz& Offset, const py::object& MeshEditor)
		{
			const py::object UnrealModule = Unreal();
			const py::object AssetUtils = UnrealModule.attr("GeometryScript_AssetUtils");
			const py::object Success = UnrealModule.attr("GeometryScriptOutcomePins").attr("SUCCESS");

			std::vector<FLodTarget> Targets = {{0, false}};
			if (bIncludeHiRes)
			{
				Targets.push_back({0, true});
			}
			if (bIncludeLods)
			{
				const long long LodCount = MeshEditor.attr("get_lod_count")(Mesh).cast<long long>();
				for (long long Lod = 1; Lod < LodCount; ++Lod)
				{
					Targets.push_back({Lod, false});
				}
			}
			// Source models are read and written without their build scale; render data is read with it,
			// as only that read is possible without a source model.
			const py::object From = FromOptions(false);
			const py::object To = ToOptions(false);
			const py::object FromBuilt = FromOptions(true);
			const py::object ToBuilt = ToOptions(true);
			bool bBaseOk = false;

			for (const FLodTarget& Target : Targets)
			{
				const bool bLod0 = Target.LodIndex == 0 && !Target.bHiRes;
				const std::string LodText = std::to_string(Target.LodIndex);
				// The high-resolution source is built with LOD0's settings.
				const py::object BuildSettings = MeshEditor.attr("get_lod_build_settings")(Mesh, Target.bHiRes ? 0 : Target.LodIndex);
				py::object DynMesh = UnrealModule.attr("DynamicMesh")();

				py::tuple Read = AssetUtils.attr("copy_mesh_from_static_mesh_v2")(
					Mesh, DynMesh, From, ReadLod(Target.bHiRes ? "HI_RES_SOURCE_MODEL" : "SOURCE_MODEL", Target.LodIndex), true, py::none());
				DynMesh = Read[0];
				py::object Outcome = Read[1];
				bool bBuiltSpace = false;
				if (!Outcome.equal(Success) && !Target.bHiRes)
				{
					Read = AssetUtils.attr("copy_mesh_from_static_mesh_v2")(
						Mesh, DynMesh, FromBuilt, ReadLod("RENDER_DATA", Target.LodIndex), true, py::none());
					DynMesh = Read[0];
					Outcome = Read[1];
					bBuiltSpace = true;
				}
				if (!Outcome.equal(Success))
				{
					if (Target.bHiRes)
					{
						Log("[信息] " + Path + " 没有 HiRes Source Model");
						continue;
					}
					if (bLod0)
					{
						LogError("[失败] 无法读取 " + Path + " 的 LOD0");
						return false;
					}
					LogWarning("[警告] " + Path + " 的 LOD" + LodText + " 无法读取，未平移");
					continue;
				}

				const FXyz LodOffset = bBuiltSpace ? Offset : UnscaledOffset(Offset, FXyz::Of(BuildSettings.attr("build_scale3d")));
				DynMesh = DynMesh.attr("translate_pivot_to_location")(LodOffset.ToVector());
				const py::object WriteLod = UnrealModule.attr("GeometryScriptMeshWriteLOD")(
					py::arg("write_hi_res_source") = Target.bHiRes, py::arg("lod_index") = Target.LodIndex);
				const py::tuple Written = AssetUtils.attr("copy_mesh_to_static_mesh")(DynMesh, Mesh, bBuiltSpace ? ToBuilt : To, WriteLod, true, py::none());
				// The write gives the LOD the options' flags (and, unscaled, a build scale of 1): put its own back.
				if (!Target.bHiRes && !MeshEditor.attr("get_lod_build_settings")(Mesh, Target.LodIndex).equal(BuildSettings))
				{
					MeshEditor.attr("set_lod_build_settings")(Mesh, Target.LodIndex, BuildSettings);
				}
				if (!py::object(Written[1]).equal(Success))
				{
					if (bLod0)
					{
						LogError("[失败] 无法改写 " + Path + " 的 LOD0");
						return false;
					}
					LogWarning("[警告] " + Path + " 的 LOD" + LodText + (Target.bHiRes ? "(HiRes)" : "") + " 写回失败");
					continue;
				}
				if (bLod0)
				{
					bBaseOk = true;
				}
			}
			return bBaseOk;
		}

		inline void ProcessMesh(const FMeshEntries& Item, const py::object& MeshEditor, FRunCounts& Counts)
		{
			const py::object& Mesh = Item.Mesh;
			const std::string Path = Text(Mesh.attr("get_path_name")());
			const py::object Box = Mesh.attr("get_bounding_box")();
			const FXyz Min = FXyz::Of(Box.attr("min"));
			const FXyz Max = FXyz::Of(Box.attr("max"));
			const FXyz Offset{(Min.X + Max.X) * 0.5, (Min.Y + Max.Y) * 0.5, Min.Z};
			if (std::abs(Offset.X) < Epsilon && std::abs(Offset.Y) < Epsilon && std::abs(Offset.Z) < Epsilon)
			{
				Log("[跳过] " + Path + " 的枢轴已在底部");
				return;
			}

			std::vector<py::object> Deltas;
			for (const FEntry& Entry : Item.Entries)
			{
				Deltas.push_back(CompensatingMove(Entry, Offset));
			}

			Mesh.attr("modify")();
			if (!BakeLods(Mesh, Path, Offset, MeshEditor))
			{
				Counts.Failed.append(py::str(Path));
				return;
			}

			if (Truthy(Unreal().attr("EditorAssetLibrary").attr("save_loaded_asset")(Mesh)))
			{
				++Counts.EditedMeshes;
			}
			else
			{
				LogWarning("[警告] " + Path + " 保存失败，未计入修改的资产");
			}

			for (size_t Index = 0; Index < Item.Entries.size(); ++Index)
			{
				const py::object& Actor = Item.Entries[Index].Actor;
				Actor.attr("modify")();
				const FXyz Location = FXyz::Of(Actor.attr("get_actor_location")());
				const FXyz Delta = FXyz::Of(Deltas[Index]);
				Actor.attr("set_actor_location")(FXyz{Location.X + Delta.X, Location.Y + Delta.Y, Location.Z + Delta.Z}.ToVector(), false, false);
				++Counts.MovedActors;
			}
		}
	}

	inline void SetPivotToBottomPreserveLocation()
	{
		using namespace Pivot;

		const py::object ActorSubsystem = EditorSubsystem("EditorActorSubsystem");
		const py::object MeshEditor = EditorSubsystem("StaticMeshEditorSubsystem");
		const py::object LevelEditor = EditorSubsystem("LevelEditorSubsystem");

		const py::object Selected = ActorSubsystem.attr("get_selected_level_actors")();
		if (py::len(Selected) == 0)
		{
			ShowMessage("未选择Actor", "请在视口中选择静态网格体Actor。");
			return;
		}

		std::vector<FMeshEntries> MeshToEntries;
		py::list TargetActors;
		for (const py::handle ActorHandle : Selected)
		{
			const py::object Actor = py::reinterpret_borrow<py::object>(ActorHandle);
			// Compares the exact class name, so actors of derived classes, Blueprint ones
			// included, are passed over.
			if (Text(Actor.attr("get_class")().attr("get_name")()) != "StaticMeshActor")
			{
				continue;
			}
			const py::object Component = Actor.attr("static_mesh_component");
			if (!Truthy(Component))
			{
				continue;
			}
			const py::object Mesh = Component.attr("static_mesh");
			if (!Truthy(Mesh))
			{
				continue;
			}
			// A linear search using Python equality; it also keeps the meshes in the order in
			// which they were first selected.
			auto Found = std::find_if(MeshToEntries.begin(), MeshToEntries.end(), [&](const FMeshEntries& Item) { return Item.Mesh.equal(Mesh); });
			if (Found == MeshToEntries.end())
			{
				MeshToEntries.push_back({Mesh, {}});
				// push_back may move the vector's storage and invalidate Found, so the iterator is
				// taken anew.
				Found = std::prev(MeshToEntries.end());
			}
			Found->Entries.push_back({Actor, Component});
			TargetActors.append(Actor);
		}

		if (MeshToEntries.empty())
		{
			ShowMessage("无静态网格体Actor", "选择的Actor中没有静态网格体Actor。");
			return;
		}

		FRunCounts Counts;
		WithEditorTransaction("批量把枢轴移到底部（烘焙进网格顶点）", [&](const py::object&) {
			for (const FMeshEntries& Item : MeshToEntries)
			{
				ProcessMesh(Item, MeshEditor, Counts);
			}
		});

		// Narrows the selection to the actors collected above, including those whose mesh was
		// skipped or failed.
		ActorSubsystem.attr("set_selected_level_actors")(TargetActors);
		LevelEditor.attr("editor_invalidate_viewports")();

		const long long FailedCount = static_cast<long long>(Counts.Failed.size());
		std::string Summary = "完成：修改 " + Text(Counts.EditedMeshes) + " 个资产，补偿 " + Text(Counts.MovedActors) + " 个Actor";
		std::string Message = "已修改 " + Text(Counts.EditedMeshes) + " 个静态网格体资产，补偿 " + Text(Counts.MovedActors) + " 个Actor位置。";
		if (FailedCount > 0)
		{
			Summary += "，失败 " + Text(FailedCount) + " 个: " + Text(Counts.Failed);
			Message += "\n失败 " + Text(FailedCount) + " 个，详见 Output Log。";
		}
		Log(Summary);
		ShowMessage("完成", Message);
	}
}
