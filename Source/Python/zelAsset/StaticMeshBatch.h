// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The frame shared by the static-mesh batch tools: the Content Browser selection filtered to
// static meshes, the static-mesh editor subsystem, one undo transaction around the per-mesh
// edits, per-mesh failures, saving, the closing report and the viewport refresh.

#include "PythonCalls.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ZelAsset
{
	/** What one tool brings to the frame. */
	struct FBatchTool
	{
		const char* TransactionDescription;
		/** Summary text around the count: Before + count + After. */
		const char* SummaryBefore;
		const char* SummaryAfter;
		/** Between the object path and the error text of a failed mesh; nullptr: the edit is not guarded. */
		const char* FailureWords;
		/** Runs straight into the number of skipped meshes; nullptr: the tool logs no skipped line. */
		const char* SkipReason;
	};

	/** The outcome of one mesh's edit: skipped, or done with the success line to log after the save. */
	struct FMeshEdit
	{
		bool bSkipped = false;
		std::string SuccessLine;

		static FMeshEdit Skipped() { return FMeshEdit{true, {}}; }
		static FMeshEdit Done(std::string Line) { return FMeshEdit{false, std::move(Line)}; }
	};

	/** The guarded part of a mesh's edit; Prepared is what the unguarded check gave. */
	using FMeshEditFunction = std::function<FMeshEdit(const py::object& StaticMesh, const std::string& MeshPath, const py::object& Prepared)>;

	/** An unguarded check before the edit: None skips the mesh, anything else goes to the edit. */
	using FMeshCheckFunction = std::function<py::object(const py::object& StaticMesh)>;

	/** The selected assets that are static meshes (subclasses too), in selection order. */
	inline std::vector<py::object> StaticMeshesOf(const py::object& Unreal, const py::object& SelectedAssets)
	{
		const py::object StaticMeshClass = Unreal.attr("StaticMesh");
		std::vector<py::object> Meshes;
		for (const py::handle Asset : SelectedAssets)
		{
			if (py::isinstance(Asset, StaticMeshClass))
			{
				Meshes.push_back(py::reinterpret_borrow<py::object>(Asset));
			}
		}
		return Meshes;
	}

	inline py::object SelectedAssets(const py::object& Unreal)
	{
		return Unreal.attr("EditorUtilityLibrary").attr("get_selected_assets")();
	}

	/** The static-mesh editor subsystem, or nothing after logging why it could not be had. */
	inline std::optional<py::object> MeshEditorSubsystem(const py::object& Unreal)
	{
		py::object Subsystem;
		const std::optional<py::object> Error = CatchException([&]()
		{
			Subsystem = Unreal.attr("get_editor_subsystem")(Unreal.attr("StaticMeshEditorSubsystem"));
		});
		if (Error)
		{
			Unreal.attr("log_error")("拿不到 StaticMeshEditorSubsystem（StaticMeshEditor 模块未加载？）: " + Text(*Error));
			return std::nullopt;
		}
		return Subsystem;
	}

	inline void InvalidateViewports(const py::object& Unreal)
	{
		Unreal.attr("get_editor_subsystem")(Unreal.attr("LevelEditorSubsystem")).attr("editor_invalidate_viewports")();
	}

	/** A red on-screen text for five seconds under the module's one notice key. */
	inline void ShowNotice(const py::object& Unreal, const char* Message)
	{
		const py::object Red = Unreal.attr("LinearColor")(1.0, 0.1, 0.1, 1.0);
		Unreal.attr("SystemLibrary").attr("print_string")(py::none(), Message, true, false, Red, 5.0, "zel_msg");
	}

	/**
	 * Runs Edit on every mesh inside one undo transaction, saves each edited mesh and logs the run's
	 * report, then refreshes the viewports. A mesh whose save fails is reported and listed as failed,
	 * never counted as done.
	 */
	inline void RunStaticMeshBatch(const py::object& Unreal, const FBatchTool& Tool, const std::vector<py::object>& Meshes, const FMeshEditFunction& Edit,
		const FMeshCheckFunction& Check = nullptr)
	{
		const py::object Log = Unreal.attr("log");
		const py::object LogWarning = Unreal.attr("log_warning");
		const py::object LogError = Unreal.attr("log_error");
		const py::object SaveLoadedAsset = Unreal.attr("EditorAssetLibrary").attr("save_loaded_asset");

		int Count = 0;
		std::vector<std::string> Skipped;
		std::vector<std::string> Failed;

		WithEditorTransaction(Unreal, Tool.TransactionDescription, [&]()
		{
			for (const py::object& StaticMesh : Meshes)
			{
				const std::string MeshPath = StaticMesh.attr("get_path_name")().cast<std::string>();
				py::object Prepared = py::none();
				if (Check)
				{
					Prepared = Check(StaticMesh);
					if (Prepared.is_none())
					{
						Skipped.push_back(MeshPath);
						continue;
					}
				}
				FMeshEdit Outcome;
				if (Tool.FailureWords)
				{
					const std::optional<py::object> Error = CatchException([&]() { Outcome = Edit(StaticMesh, MeshPath, Prepared); });
					if (Error)
					{
						Failed.push_back(MeshPath);
						LogError(MeshPath + Tool.FailureWords + Text(*Error));
						continue;
					}
				}
				else
				{
					Outcome = Edit(StaticMesh, MeshPath, Prepared);
				}
				if (Outcome.bSkipped)
				{
					if (Tool.SkipReason)
					{
						Skipped.push_back(MeshPath);
					}
					continue;
				}
				if (!SaveLoadedAsset(StaticMesh).cast<bool>())
				{
					Failed.push_back(MeshPath);
					LogWarning(MeshPath + " 已修改，但保存失败");
					continue;
				}
				Log(Outcome.SuccessLine);
				++Count;
			}
		});

		Log(Tool.SummaryBefore + std::to_string(Count) + Tool.SummaryAfter);
		if (!Skipped.empty())
		{
			Log(Tool.SkipReason + std::to_string(Skipped.size()) + " 个: " + Join(Skipped, ", "));
		}
		if (!Failed.empty())
		{
			LogWarning("失败 " + std::to_string(Failed.size()) + " 个: " + Join(Failed, ", "));
		}
		InvalidateViewports(Unreal);
	}
}
