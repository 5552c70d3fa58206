// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The three Nanite tools on the static-mesh batch frame: Nanite off, the hi-res source cleared,
// and a fixed table of Nanite settings with caller overrides.

#include "StaticMeshBatch.h"

#include <string>
#include <utility>
#include <vector>

namespace ZelAsset
{
	/** Nanite off on every selected mesh that has it on. */
	inline void DisableNanite()
	{
		const py::object Unreal = ThisModule().attr("unreal");
		const std::vector<py::object> Meshes = StaticMeshesOf(Unreal, SelectedAssets(Unreal));
		if (Meshes.empty())
		{
			Unreal.attr("log_error")("请在内容浏览器中选中要关闭 Nanite 的静态网格资产，脚本终止。");
			return;
		}
		const std::optional<py::object> Subsystem = MeshEditorSubsystem(Unreal);
		if (!Subsystem)
		{
			return;
		}
		const FBatchTool Tool{"批量关闭所选 StaticMesh 的 Nanite", "处理完成，共关闭 ", " 个 StaticMesh 的 Nanite。",
			" 关闭 Nanite 失败: ", "跳过（本来就是关闭状态）"};
		RunStaticMeshBatch(Unreal, Tool, Meshes, [&](const py::object& StaticMesh, const std::string& MeshPath, const py::object&)
		{
			const py::object Settings = Subsystem->attr("get_nanite_settings")(StaticMesh);
			if (!py::bool_(Settings.attr("get_editor_property")("enabled")))
			{
				return FMeshEdit::Skipped();
			}
			Settings.attr("set_editor_property")("enabled", false);
			Subsystem->attr("set_nanite_settings")(StaticMesh, Settings, true);
			return FMeshEdit::Done("已关闭 " + MeshPath + " 的 Nanite");
		});
	}

	/** Clears the Nanite hi-res source of every selected mesh that has one, where the engine offers it. */
	inline void RemoveNaniteHiResSource()
	{
		const py::module_ Module = ThisModule();
		const py::object Unreal = Module.attr("unreal");
		const std::vector<py::object> Meshes = StaticMeshesOf(Unreal, Module.attr("editor_util").attr("get_selected_assets")());
		if (Meshes.empty())
		{
			Unreal.attr("log_error")("请在内容浏览器中选中要修改的静态网格资产，脚本终止。");
			return;
		}
		const py::object Subsystem = Unreal.attr("get_editor_subsystem")(Unreal.attr("StaticMeshEditorSubsystem"));
		if (Subsystem.is_none())
		{
			return;
		}
		if (!py::hasattr(Subsystem, "update_nanite_source_filename"))
		{
			Unreal.attr("log_error")("当前引擎未暴露 update_nanite_source_filename（需 UE5.6+），脚本终止。");
			return;
		}
		const FBatchTool Tool{"批量移除所选 StaticMesh 的 Nanite 高模源", "处理完成，共移除 ", " 个 StaticMesh 的 Nanite 高模源。",
			" 移除 Nanite 高模源失败: ", "跳过（原本没有高模源）"};
		RunStaticMeshBatch(Unreal, Tool, Meshes,
			[&](const py::object& StaticMesh, const std::string& MeshPath, const py::object& SourceFilename)
			{
				if (!py::bool_(Subsystem.attr("update_nanite_source_filename")(StaticMesh, "")))
				{
					PyErr_SetString(PyExc_RuntimeError, "update_nanite_source_filename 返回 False");
					throw py::error_already_set();
				}
				return FMeshEdit::Done("已移除 " + MeshPath + " 的 Nanite 高模源: " + Text(SourceFilename));
			},
			[&](const py::object& StaticMesh) -> py::object
			{
				py::object SourceFilename = Subsystem.attr("get_nanite_source_filename")(StaticMesh);
				return py::bool_(SourceFilename) ? SourceFilename : py::none();
			});
	}

	/** One row of the settings table: a Nanite settings property and the value to write (None: keep). */
	struct FNaniteSetting
	{
		const char* Name;
		py::object Value;
	};

	/** The settings written by SetNanite, in the order they are written, with their defaults. */
	inline std::vector<FNaniteSetting> DefaultNaniteSettings()
	{
		return {
			{"enabled", py::bool_(true)},
			{"keep_percent_triangles", py::float_(1.0)},
			{"trim_relative_error", py::float_(0.0)},
			{"position_precision", py::none()},
			{"normal_precision", py::none()},
			{"tangent_precision", py::none()},
			{"explicit_tangents", py::none()},
			{"lerp_u_vs", py::none()},
			{"shape_preservation", py::none()},
			{"generate_fallback", py::none()},
			{"fallback_target", py::str("relative_error")},
			{"fallback_percent_triangles", py::none()},
			{"fallback_relative_error", py::float_(0.0)},
			{"max_edge_length_factor", py::none()},
		};
	}

	/** The enum class of the editor API whose member names a setting may be given as; nullptr for others. */
	inline const char* NaniteEnumClassOf(const std::string& Setting)
	{
		static const std::pair<const char*, const char*> EnumFields[] = {
			{"shape_preservation", "NaniteShapePreservation"},
			{"generate_fallback", "NaniteGenerateFallback"},
			{"fallback_target", "NaniteFallbackTarget"},
		};
		for (const auto& [Field, EnumClass] : EnumFields)
		{
			if (Setting == Field)
			{
				return EnumClass;
			}
		}
		return nullptr;
	}

	/**
	 * The value to write: an enum setting given as text becomes the member of that name in capitals.
	 * The enum class is looked up only here, so an engine without it fails just the settings that need it.
	 */
	inline py::object NaniteValueFor(const py::object& Unreal, const FNaniteSetting& Setting)
	{
		const char* EnumClass = NaniteEnumClassOf(Setting.Name);
		if (!EnumClass || !py::isinstance<py::str>(Setting.Value))
		{
			return Setting.Value;
		}
		const py::object Enum = Unreal.attr(EnumClass);
		const py::object EnumName = Setting.Value.attr("upper")();
		if (!py::hasattr(Enum, EnumName))
		{
			const std::string Message = std::string(Setting.Name) + " 不支持取值 " + Text(Setting.Value);
			PyErr_SetString(PyExc_ValueError, Message.c_str());
			throw py::error_already_set();
		}
		return Enum.attr(EnumName);
	}

	/** Writes the settings table, with the caller's keyword overrides, to every selected mesh. */
	inline void SetNanite(const py::kwargs& Overrides)
	{
		const py::object Unreal = ThisModule().attr("unreal");
		std::vector<FNaniteSetting> Settings = DefaultNaniteSettings();

		std::vector<std::string> UnknownKeys;
		for (const auto& [Key, Value] : Overrides)
		{
			const std::string Name = Key.cast<std::string>();
			bool bKnown = false;
			for (FNaniteSetting& Setting : Settings)
			{
				if (Name == Setting.Name)
				{
					Setting.Value = py::reinterpret_borrow<py::object>(Value);
					bKnown = true;
				}
			}
			if (!bKnown)
			{
				UnknownKeys.push_back(Name);
			}
		}
		if (!UnknownKeys.empty())
		{
			Unreal.attr("log_error")("忽略未知参数: " + Join(UnknownKeys, ", "));
		}

		const std::vector<py::object> Meshes = StaticMeshesOf(Unreal, SelectedAssets(Unreal));
		if (Meshes.empty())
		{
			Unreal.attr("log_error")("请在内容浏览器中选中要修改的静态网格资产，脚本终止。");
			return;
		}
		const std::optional<py::object> Subsystem = MeshEditorSubsystem(Unreal);
		if (!Subsystem)
		{
			return;
		}
		const FBatchTool Tool{"批量设置所选 StaticMesh 的 Nanite 参数", "处理完成，共设置 ", " 个 StaticMesh 的 Nanite 参数。",
			" 设置 Nanite 失败: ", nullptr};
		RunStaticMeshBatch(Unreal, Tool, Meshes, [&](const py::object& StaticMesh, const std::string& MeshPath, const py::object&)
		{
			const py::object NaniteSettings = Subsystem->attr("get_nanite_settings")(StaticMesh);
			const py::object SetProperty = NaniteSettings.attr("set_editor_property");
			for (const FNaniteSetting& Setting : Settings)
			{
				if (!Setting.Value.is_none())
				{
					SetProperty(Setting.Name, NaniteValueFor(Unreal, Setting));
				}
			}
			Subsystem->attr("set_nanite_settings")(StaticMesh, NaniteSettings, true);
			return FMeshEdit::Done("已设置 " + MeshPath + " 的 Nanite 参数 (enabled=" + Text(NaniteSettings.attr("get_editor_property")("enabled")) + ")");
		});
	}
}
