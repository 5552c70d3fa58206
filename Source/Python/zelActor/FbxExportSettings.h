// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the two FBX exports of zelActor_def share: the option table, the JSON settings file, the
// exchange with the export settings dialog, the exporter options and the guarded export task.

#include "ActorToolCommon.h"

#include <pybind11/pybind11.h>

#include <array>
#include <optional>
#include <utility>

namespace ZelActorFbx
{
	namespace py = pybind11;

	using ZelActor::Truthy;
	using ZelActor::Unreal;

	/** A global of zelActor_def (the modules it imported, bound at import). */
	inline py::object Global(const char* Name)
	{
		return ZelActor::ModuleGlobal(Name);
	}

	inline py::object OsPath()
	{
		return Global("os").attr("path");
	}

	struct FFbxOption
	{
		const char* Key;
		const char* Label;
		bool bDefault;
	};

	/** The ten boolean options, in dialog, file and assignment order. */
	inline constexpr std::array<FFbxOption, 10> OptionTable = {{
		{"ascii", "ASCII 文本格式（不勾选 = 二进制 FBX）", false},
		{"level_of_detail", "导出 LOD", false},
		{"collision", "导出碰撞", false},
		{"export_morph_targets", "导出 Morph Target", true},
		{"force_front_x_axis", "强制 X 轴为正面（默认 -Y）", false},
		{"map_skeletal_motion_to_root", "骨骼运动映射到根骨骼", false},
		{"vertex_color", "导出顶点色", false},
		{"export_source_mesh", "导出原始网格（会忽略 LOD / 碰撞）", false},
		{"export_preview_mesh", "导出预览网格", false},
		{"export_local_time", "序列动画按局部时间导出", false},
	}};

	inline constexpr std::array<const char*, 8> CompatValues = {
		"FBX_2011", "FBX_2012", "FBX_2013", "FBX_2014", "FBX_2016", "FBX_2018", "FBX_2019", "FBX_2020"};

	inline constexpr const char* DefaultCompat = "FBX_2020";

	/** A string as it is, anything else as its Python display text. */
	inline py::str TextForm(const py::handle& Value)
	{
		return py::str(Value);
	}


	template <typename... TValues>
	inline py::str Format(const char* Pattern, TValues&&... Values)
	{
		return py::str(Pattern).attr("format")(std::forward<TValues>(Values)...);
	}

	inline void Log(const py::handle& Text) { Unreal().attr("log")(Text); }
	inline void LogWarning(const py::handle& Text) { Unreal().attr("log_warning")(Text); }
	inline void LogError(const py::handle& Text) { Unreal().attr("log_error")(Text); }

	/** The twelve members with their defaults, in file order. */
	inline py::dict DefaultSettings(const py::object& ExportDir)
	{
		py::dict Settings;
		Settings["export_dir"] = ExportDir;
		Settings["fbx_export_compatibility"] = DefaultCompat;
		for (const FFbxOption& Option : OptionTable)
		{
			Settings[Option.Key] = py::bool_(Option.bDefault);
		}
		return Settings;
	}

	/** The project's Saved folder as an absolute path; raises what the engine calls raise. */
	inline py::object AbsoluteSavedDir()
	{
		const py::object Paths = Unreal().attr("Paths");
		return Paths.attr("convert_relative_path_to_full")(Paths.attr("project_saved_dir")());
	}

	/** The folder that holds the module file. */
	inline py::object ModuleDir()
	{
		const py::object Path = OsPath();
		return Path.attr("dirname")(Path.attr("abspath")(Global("__file__")));
	}

	/** Saved/zelToolsUe/FileName, or FileName beside the module file when that cannot be computed. */
	inline py::object SettingsPath(const char* FileName)
	{
		try
		{
			return OsPath().attr("join")(AbsoluteSavedDir(), "zelToolsUe", FileName);
		}
		catch (py::error_already_set&)
		{
			return OsPath().attr("join")(ModuleDir(), FileName);
		}
	}

	/** Reads the file whole as UTF-8 text, closing it whatever happens. */
	inline py::object ReadText(const py::object& Path)
	{
		py::object File = py::module_::import("builtins").attr("open")(Path, "r", py::arg("encoding") = "utf-8");
		try
		{
			py::object Text = File.attr("read")();
			File.attr("close")();
			return Text;
		}
		catch (...)
		{
			File.attr("close")();
			throw;
		}
	}

	/** The defaults overlaid by the members of the settings file that carry one of the twelve names. */
	inline py::dict ReadSettings(const py::object& Path, const py::dict& Defaults)
	{
		py::dict Settings = Defaults.attr("copy")();
		if (!Truthy(OsPath().attr("isfile")(Path)))
		{
			return Settings;
		}
		try
		{
			const py::object Stored = Global("json").attr("loads")(ReadText(Path));
			if (py::isinstance<py::dict>(Stored))
			{
				for (const auto& [Name, Value] : Stored.cast<py::dict>())
				{
					if (Settings.contains(Name))
					{
						Settings[Name] = Value;
					}
				}
			}
		}
		catch (py::error_already_set& Error)
		{
			LogWarning(Format("读取导出设置失败，使用默认值：{} ({})", Path, Error.value()));
		}
		return Settings;
	}

	inline py::list OptionKeys()
	{
		py::list Keys;
		for (const FFbxOption& Option : OptionTable)
		{
			Keys.append(Option.Key);
		}
		return Keys;
	}

	/** The dialog's arguments from the working settings. */
	inline py::object DialogArgs(const py::dict& Settings, size_t ItemCount, const py::object& DefaultExportDir)
	{
		py::list Labels;
		py::dict Values;
		py::dict DefaultValues;
		for (const FFbxOption& Option : OptionTable)
		{
			Labels.append(Option.Label);
			Values[Option.Key] = py::bool_(Truthy(Settings[Option.Key]));
			DefaultValues[Option.Key] = py::bool_(Option.bDefault);
		}
		py::list Compats;
		for (const char* Compat : CompatValues)
		{
			Compats.append(Compat);
		}
		py::object Args = Unreal().attr("ZelFbxExportDialogArgs")();
		Args.attr("export_dir") = TextForm(Settings["export_dir"]);
		Args.attr("compat") = TextForm(Settings["fbx_export_compatibility"]);
		Args.attr("option_keys") = OptionKeys();
		Args.attr("option_labels") = Labels;
		Args.attr("option_values") = Values;
		Args.attr("compat_options") = Compats;
		Args.attr("layer_count") = py::int_(ItemCount);
		Args.attr("default_export_dir") = TextForm(DefaultExportDir);
		Args.attr("default_compat") = DefaultCompat;
		Args.attr("default_option_values") = DefaultValues;
		return Args;
	}

	/** `accepted`, or `b_accepted` when that is missing or None. */
	inline bool IsAccepted(const py::object& Result)
	{
		py::object Accepted = py::getattr(Result, "accepted", py::none());
		if (Accepted.is_none())
		{
			Accepted = py::getattr(Result, "b_accepted", py::bool_(false));
		}
		return Truthy(Accepted);
	}

	/** The settings chosen in the dialog; an option the result leaves out takes its table default. */
	inline py::dict SettingsFromResult(const py::object& Result)
	{
		py::dict Settings;
		Settings["export_dir"] = TextForm(Result.attr("export_dir"));
		Settings["fbx_export_compatibility"] = TextForm(Result.attr("fbx_export_compatibility"));
		const py::object BoolOptions = Result.attr("bool_options");
		for (const FFbxOption& Option : OptionTable)
		{
			const py::str Key(Option.Key);
			Settings[Key] = py::bool_(BoolOptions.contains(Key) ? Truthy(BoolOptions[Key]) : Option.bDefault);
		}
		return Settings;
	}

	/** Writes the settings as indented UTF-8 JSON with the platform's line endings; a failure is a warning. */
	inline void WriteSettings(const py::object& Path, const py::dict& Settings)
	{
		try
		{
			Global("os").attr("makedirs")(OsPath().attr("dirname")(Path), py::arg("exist_ok") = true);
			py::object File = py::module_::import("builtins").attr("open")(Path, "w", py::arg("encoding") = "utf-8");
			try
			{
				Global("json").attr("dump")(Settings, File, py::arg("indent") = 2, py::arg("ensure_ascii") = false);
				File.attr("close")();
			}
			catch (...)
			{
				File.attr("close")();
				throw;
			}
		}
		catch (py::error_already_set& Error)
		{
			LogWarning(Format("保存导出设置失败：{} ({})", Path, Error.value()));
		}
	}

	/** The engine's FBX export options for the chosen settings. */
	inline py::object ExportOptions(const py::dict& Settings)
	{
		const py::object UnrealModule = Unreal();
		py::object Options = UnrealModule.attr("FbxExportOption")();
		for (const FFbxOption& Option : OptionTable)
		{
			Options.attr("set_editor_property")(Option.Key, py::bool_(Truthy(Settings[Option.Key])));
		}
		Options.attr("set_editor_property")("fbx_export_compatibility",
			py::getattr(UnrealModule.attr("FbxExportCompatibility"), TextForm(Settings["fbx_export_compatibility"])));
		return Options;
	}

	/** What an accepted dialog gives the export loop. */
	struct FAcceptedRun
	{
		py::object ExportDir;
		py::object Options;
	};

	/**
	 * Shows the dialog for ItemCount items; when it is accepted, saves the chosen settings, makes
	 * the export folder and builds the exporter options. Nothing when it is cancelled.
	 */
	inline std::optional<FAcceptedRun> AskSettings(const py::object& DialogLibrary, const py::dict& Settings,
		const py::object& SettingsFile, size_t ItemCount, const py::object& DefaultExportDir)
	{
		const py::object Result = DialogLibrary.attr("show_fbx_export_settings_dialog")(DialogArgs(Settings, ItemCount, DefaultExportDir));
		if (!IsAccepted(Result))
		{
			Log(py::str("已取消导出。"));
			return std::nullopt;
		}
		const py::dict Chosen = SettingsFromResult(Result);
		WriteSettings(SettingsFile, Chosen);
		Global("os").attr("makedirs")(Chosen["export_dir"], py::arg("exist_ok") = true);
		return FAcceptedRun{Chosen["export_dir"], ExportOptions(Chosen)};
	}

	/** "进度百分之" and Index / Total * 100 as Python writes a float. */
	inline void LogProgress(size_t Index, size_t Total)
	{
		const double Percent = static_cast<double>(Index) / static_cast<double>(Total) * 100.0;
		Log(py::str("进度百分之") + py::str(py::float_(Percent)));
	}

	/** The export file ExportDir/Stem.fbx. */
	inline py::object ExportFilename(const py::object& ExportDir, const py::handle& Stem)
	{
		return OsPath().attr("join")(ExportDir, Format("{}.fbx", Stem));
	}

	enum class EExportOutcome
	{
		Exported,
		ReturnedFalse,
		Raised,
	};

	/** Exports the world's selection to Filename; an error raised on the way is caught and its traceback handed back. */
	inline EExportOutcome ExportSelection(const py::object& World, const py::object& Filename, const py::object& Options, py::object& OutTraceback)
	{
		try
		{
			const py::object UnrealModule = Unreal();
			py::object Task = UnrealModule.attr("AssetExportTask")();
			Task.attr("object") = World;
			Task.attr("selected") = true;
			Task.attr("filename") = Filename;
			Task.attr("options") = Options;
			Task.attr("automated") = true;
			Task.attr("prompt") = false;
			Task.attr("replace_identical") = true;
			return Truthy(UnrealModule.attr("Exporter").attr("run_asset_export_task")(Task)) ? EExportOutcome::Exported : EExportOutcome::ReturnedFalse;
		}
		catch (py::error_already_set& Error)
		{
			OutTraceback = py::str("").attr("join")(Global("traceback").attr("format_exception")(*ZelPython::ErrorParts(Error)));
			return EExportOutcome::Raised;
		}
	}

	/** The closing line: the failed items joined by ", ", or the success line with the total and the folder. */
	inline void LogSummary(const py::list& Failed, size_t Total, const py::object& ExportDir, const char* FailedPattern, const char* DonePattern)
	{
		if (py::len(Failed) > 0)
		{
			py::list Names;
			for (const py::handle& Name : Failed)
			{
				Names.append(py::str(Name));
			}
			LogWarning(Format(FailedPattern, py::len(Failed), py::str(", ").attr("join")(Names)));
		}
		else
		{
			Log(Format(DonePattern, Total, ExportDir));
		}
	}
}
