// Copyright 青石鹤. All Rights Reserved.

#pragma once

// LoopExportSelectedLayersFbx: one FBX file per layer selected in the Layers panel, holding that
// layer's actors, named after the layer.

#include "FbxExportSettings.h"
#include "ZelInstallationSettings.h"

#include <cctype>
#include <cstring>
#include <string>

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

	/** Whether Windows takes the stem for a device (CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any extension). */
	inline bool IsWindowsDeviceName(const std::string& Stem)
	{
		std::string Base = Stem.substr(0, Stem.find('.'));
		while (!Base.empty() && Base.back() == ' ')
		{
			Base.pop_back();
		}
		for (char& Char : Base)
		{
			Char = static_cast<char>(std::toupper(static_cast<unsigned char>(Char)));
		}
		if (Base == "CON" || Base == "PRN" || Base == "AUX" || Base == "NUL")
		{
			return true;
		}
		return Base.size() == 4 && (Base.rfind("COM", 0) == 0 || Base.rfind("LPT", 0) == 0) && Base[3] >= '1' && Base[3] <= '9';
	}

	/**
	 * The layer name as a file stem inside the export folder: path separators, the characters
	 * Windows forbids and control characters become "_", a Windows device name gets a trailing "_",
	 * an empty name becomes "Layer". Ordinary names stay exactly as they are.
	 */
	inline py::str LayerFileStem(const py::str& Name)
	{
		// In UTF-8 every byte below 0x80 is a character of its own, so the ASCII ones can be replaced in
		// place; a character UTF-8 cannot hold (a lone surrogate) is encoded as "?", replaced with them.
		std::string Stem = Name.attr("encode")("utf-8", "replace").cast<std::string>();
		for (char& Char : Stem)
		{
			const unsigned char Byte = static_cast<unsigned char>(Char);
			if (Byte < 0x20 || std::strchr("\\/:*?\"<>|", Char) != nullptr)
			{
				Char = '_';
			}
		}
		if (Stem.empty())
		{
			return py::str("Layer");
		}
		return py::str(IsWindowsDeviceName(Stem) ? Stem + "_" : Stem);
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
				LogWarning(Format("图层 {} 里没有 Actor，跳过。", ZelActor::Text(LayerName)));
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
				LogWarning(Format("图层名 {} 不能直接用作文件名，导出为 {}.fbx", ZelActor::Text(Name), Stem));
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
				LogError(Format("导出失败！图层 {}，请检查路径、Actor 类型或 Output Log\n{}", ZelActor::Text(LayerName), Traceback));
				break;
			}
		}
		LogSummary(Failed, Total, Run->ExportDir, "导出结束，{} 个图层失败：{}", "全部导出完成，共 {} 个图层 -> {}");
		return py::make_tuple(Succeeded, Failed);
	}
}
