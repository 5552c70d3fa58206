// Copyright 青石鹤. All Rights Reserved.

#pragma once

// LoopExportSelectedActorsFbx: one FBX file per selected actor, named after its label.

#include "FbxExportSettings.h"

namespace ZelActorFbx
{
	/** Saved/zelToolsUe/FbxExport/SelectedActors, else beside the module file, else in the working folder. */
	inline py::object SelectedActorsDefaultDir()
	{
		const py::object Path = OsPath();
		try
		{
			return Path.attr("join")(AbsoluteSavedDir(), "zelToolsUe", "FbxExport", "SelectedActors");
		}
		catch (py::error_already_set&)
		{
		}
		try
		{
			return Path.attr("join")(ModuleDir(), "FbxExport", "SelectedActors");
		}
		catch (py::error_already_set&)
		{
		}
		return Path.attr("join")(Global("os").attr("getcwd")(), "FbxExport", "SelectedActors");
	}

	/** The actor's label, or its object name when the label is empty or cannot be read. */
	inline py::str DisplayName(const py::object& Actor)
	{
		py::str Name("");
		try
		{
			Name = py::str(Actor.attr("get_actor_label")());
		}
		catch (py::error_already_set&)
		{
			Name = py::str("");
		}
		if (py::len(Name) == 0)
		{
			Name = py::str(Actor.attr("get_name")());
		}
		return Name;
	}

	/** The display name with the nine characters Windows forbids made "_", trimmed, "Actor" when empty. */
	inline py::str ActorFileStem(const py::str& Name)
	{
		py::object Stem = Name;
		for (const char* Forbidden : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
		{
			Stem = Stem.attr("replace")(Forbidden, "_");
		}
		Stem = Stem.attr("strip")();
		return py::len(Stem) == 0 ? py::str("Actor") : py::str(Stem);
	}

	/** Stem, or Stem_2, Stem_3 … when it is taken in this run (compared in lower case); the result is marked taken. */
	inline py::str UniqueStem(const py::str& Stem, py::set& Used)
	{
		py::str Unique = Stem;
		for (int Suffix = 2; Used.contains(Unique.attr("lower")()); ++Suffix)
		{
			Unique = Format("{}_{}", Stem, Suffix);
		}
		Used.add(Unique.attr("lower")());
		return Unique;
	}

	inline py::object LoopExportSelectedActorsFbx()
	{
		const py::object UnrealModule = Unreal();
		const py::object DialogLibrary = UnrealModule.attr("ZelSlateDialogLibrary");
		const py::object DefaultExportDir = SelectedActorsDefaultDir();
		const py::object SettingsFile = SettingsPath("fbx_export_settings_selected_actors.json");
		const py::dict Settings = ReadSettings(SettingsFile, DefaultSettings(DefaultExportDir));

		const py::object ActorSubsystem = UnrealModule.attr("get_editor_subsystem")(UnrealModule.attr("EditorActorSubsystem"));
		const py::object SelectedActors = ActorSubsystem.attr("get_selected_level_actors")();
		const size_t Total = py::len(SelectedActors);
		if (Total == 0)
		{
			LogWarning(py::str("没有选中任何 Actor。"));
			return py::none();
		}

		const std::optional<FAcceptedRun> Run = AskSettings(DialogLibrary, Settings, SettingsFile, Total, DefaultExportDir);
		if (!Run)
		{
			return py::none();
		}
		const py::object World = UnrealModule.attr("EditorLevelLibrary").attr("get_editor_world")();

		size_t Succeeded = 0;
		py::list Failed;
		py::set Used;
		size_t Index = 0;
		for (const py::handle& ActorHandle : SelectedActors)
		{
			const py::object Actor = py::reinterpret_borrow<py::object>(ActorHandle);
			LogProgress(++Index, Total);
			const py::str ShortName = DisplayName(Actor);
			const py::str Stem = UniqueStem(ActorFileStem(ShortName), Used);
			py::list Only;
			Only.append(Actor);
			ActorSubsystem.attr("set_selected_level_actors")(Only);
			const py::object Filename = ExportFilename(Run->ExportDir, Stem);

			py::object Traceback;
			switch (ExportSelection(World, Filename, Run->Options, Traceback))
			{
			case EExportOutcome::Exported:
				++Succeeded;
				Log(Format("成功导出到单个 FBX: {}（Actor: {}）", Filename, ShortName));
				break;
			case EExportOutcome::ReturnedFalse:
				Failed.append(ShortName);
				LogWarning(Format("导出返回失败：{}（详见 Output Log）", Filename));
				break;
			case EExportOutcome::Raised:
				Failed.append(ShortName);
				LogError(Format("导出失败！Actor {}，请检查路径、Actor 类型或 Output Log\n{}", ShortName, Traceback));
				break;
			}
		}

		try
		{
			ActorSubsystem.attr("set_selected_level_actors")(SelectedActors);
		}
		catch (py::error_already_set&)
		{
		}
		LogSummary(Failed, Total, Run->ExportDir, "导出结束，{} 个 Actor 失败：{}", "全部导出完成，共 {} 个 Actor -> {}");
		return py::make_tuple(Succeeded, Failed);
	}
}
