// Copyright 青石鹤. All Rights Reserved.

#pragma once

// LoopExportSelectedLayersFbx: one FBX file per layer selected in the Layers panel, holding that
// layer's actors, named after the layer.

#include "FbxExportSettings.h"
#include "ZelInstallationSettings.h"

namespace ZelActorFbx
{
	/** The installation's folder, or Saved/zelToolsUe/FbxExport/Layers when it names none. */
	inline py::object LayersDefaultDir()
	{
		const ZelInstallation::FSettings Installation = ZelInstallation::Load(Global("__file__"));
		if (!Installation.FbxLayerExportDir.empty())
		{
			return py::str(Installation.FbxLayerExportDir);
		}
		return OsPath().attr("join")(AbsoluteSavedDir(), "zelToolsUe", "FbxExport", "Layers");
	}

	inline bool IsWindowsDeviceName(const py::str& Stem)
	{
		const py::object Base = Stem.attr("split")(".", 1)[py::int_(0)].attr("strip")().attr("upper")();
		for (const char* Device : {"CON", "PRN", "AUX", "NUL"})
		{
			if (Base.equal(py::str(Device)))
			{
				return true;
			}
		}
		const std::string Text = Base.cast<std::string>();
		return Text.size() == 4 && (Text.rfind("COM", 0) == 0 || Text.rfind("LPT", 0) == 0) && Text[3] >= '1' && Text[3] <= '9';
	}

	/**
	 * The layer name as a file stem inside the export folder: path separators, the characters
	 * Windows forbids and control characters become "_", a Windows device name gets a trailing "_",
	 * an empty name becomes "Layer". Ordinary names stay exactly as they are.
	 */
	inline py::str LayerFileStem(const py::str& Name)
	{
		py::str Stem("");
		for (const py::handle& Char : Name)
		{
			const std::string Text = py::str(Char).cast<std::string>();
			const bool bControl = Text.size() == 1 && static_cast<unsigned char>(Text[0]) < 0x20;
			const bool bForbidden = Text.size() == 1 && std::string("\\/:*?\"<>|").find(Text[0]) != std::string::npos;
			Stem = py::str(Stem + ((bControl || bForbidden) ? py::str("_") : py::str(Char)));
		}
		if (py::len(Stem) == 0)
		{
			return py::str("Layer");
		}
		return IsWindowsDeviceName(Stem) ? py::str(Stem + py::str("_")) : Stem;
	}

	inline py::object LoopExportSelectedLayersFbx()
	{
		const py::object UnrealModule = Unreal();
		const py::object DialogLibrary = UnrealModule.attr("ZelSlateDialogLibrary");
		const py::object DefaultExportDir = LayersDefaultDir();
		const py::object SettingsFile = SettingsPath("fbx_export_settings.json");
		const py::dict Settings = ReadSettings(SettingsFile, DefaultSettings(DefaultExportDir));

		const py::object SelectedLayers = UnrealModule.attr("ZelSlateLayersLibrary").attr("get_selected_layer_names")();
		const size_t Total = py::len(SelectedLayers);
		if (Total == 0)
		{
			LogWarning(py::str("没有找到任何 Layer。"));
			return py::none();
		}

		const std::optional<FAcceptedRun> Run = AskSettings(DialogLibrary, Settings, SettingsFile, Total, DefaultExportDir);
		if (!Run)
		{
			return py::none();
		}
		const py::object LayersSubsystem = UnrealModule.attr("get_editor_subsystem")(UnrealModule.attr("LayersSubsystem"));
		const py::object LevelLibrary = UnrealModule.attr("EditorLevelLibrary");
		const py::object World = LevelLibrary.attr("get_editor_world")();

		// Stems given out in this run, in lower case, so a changed name cannot overwrite another layer's file.
		py::set Used;
		for (const py::handle& LayerName : SelectedLayers)
		{
			Used.add(py::str(LayerName).attr("lower")());
		}

		size_t Succeeded = 0;
		py::list Failed;
		size_t Index = 0;
		for (const py::handle& LayerHandle : SelectedLayers)
		{
			const py::object LayerName = py::reinterpret_borrow<py::object>(LayerHandle);
			LogProgress(++Index, Total);
			const py::object Actors = LayersSubsystem.attr("get_actors_from_layer")(LayerName);
			if (py::len(Actors) == 0)
			{
				LogWarning(Format("图层 {} 里没有 Actor，跳过。", LayerName));
				continue;
			}
			LevelLibrary.attr("set_selected_level_actors")(Actors);

			const py::str Name(LayerName);
			py::str Stem = LayerFileStem(Name);
			if (!Stem.equal(Name))
			{
				const py::str Base = Stem;
				for (int Suffix = 2; Used.contains(Stem.attr("lower")()); ++Suffix)
				{
					Stem = Format("{}_{}", Base, Suffix);
				}
				Used.add(Stem.attr("lower")());
				LogWarning(Format("图层名 {} 不能直接用作文件名，导出为 {}.fbx", Name, Stem));
			}
			const py::object Filename = ExportFilename(Run->ExportDir, Stem);

			py::object Traceback;
			switch (ExportSelection(World, Filename, Run->Options, Traceback))
			{
			case EExportOutcome::Exported:
				++Succeeded;
				Log(Format("成功导出到单个 FBX: {}（包含 {} 个独立 Actor）", Filename, py::len(Actors)));
				break;
			case EExportOutcome::ReturnedFalse:
				Failed.append(LayerName);
				LogWarning(Format("导出返回失败：{}（详见 Output Log）", Filename));
				break;
			case EExportOutcome::Raised:
				Failed.append(LayerName);
				LogError(Format("导出失败！图层 {}，请检查路径、Actor 类型或 Output Log\n{}", LayerName, Traceback));
				break;
			}
		}
		LogSummary(Failed, Total, Run->ExportDir, "导出结束，{} 个图层失败：{}", "全部导出完成，共 {} 个图层 -> {}");
		return py::make_tuple(Succeeded, Failed);
	}
}
