// Copyright 青石鹤. All Rights Reserved.

// zelAsset_def: batch Nanite settings and material assignment on the static meshes selected in the
// Content Browser (one undo step per run), copying the selected assets' package files into a chosen
// folder, and the functions behind the PBR asset widget.

#include "ZelPythonModule.h"
#include "ZelToolGlobals.h"
#include "zelAsset/AssetFileCopy.h"
#include "zelAsset/MaterialAssignment.h"
#include "zelAsset/NaniteTools.h"
#include "zelAsset/PbrAssetWidget.h"

namespace py = pybind11;

namespace
{
	void SetEditorGlobals(py::module_& Module, const py::module_& Unreal)
	{
		ZelPython::BindEditorHandles(Module, Unreal);
		Module.attr("asset_tools") = Unreal.attr("AssetToolsHelpers").attr("get_asset_tools")();
		Module.attr("asset_registry") = Unreal.attr("AssetRegistryHelpers").attr("get_asset_registry")();
	}

	void ModuleBody(py::module_& Module)
	{
		const py::module_ Unreal = py::module_::import("unreal");
		Module.attr("unreal") = Unreal;
		for (const char* Name : {"math", "os", "json", "shutil"})
		{
			Module.attr(Name) = py::module_::import(Name);
		}
		Module.attr("Path") = py::module_::import("pathlib").attr("Path");
		Module.attr("random") = py::module_::import("random");
		SetEditorGlobals(Module, Unreal);

		Module.def("openCreatPbrMaxAsset", &ZelAsset::OpenPbrAssetWidget, "Opens the PBR asset widget in an editor tab.");
		Module.def("RefreshtargetAssetList", &ZelAsset::RefreshTargetAssetList, py::arg("TargetAssetPath"),
			"Lists the FBX files of a folder, or failing those its PNG files, into zelAsset.json beside this module.");
		Module.def("SetMatToSelectStaticMesh", &ZelAsset::SetMaterialOnSelectedMeshes,
			"Gives every slot of each selected static mesh one material drawn at random from the selected materials.");
		Module.def("RemoveNaniteHiResSourceForSelectStaticMesh", &ZelAsset::RemoveNaniteHiResSource,
			"Clears the Nanite hi-res source of the selected static meshes, where the engine offers it.");
		Module.def("SetNaniteToSelectStaticMesh", &ZelAsset::SetNanite,
			"Writes the Nanite settings table, with keyword overrides, to the selected static meshes.");
		Module.def("DisableNaniteToSelectStaticMesh", &ZelAsset::DisableNanite, "Switches Nanite off on the selected static meshes.");
		Module.def("ExportSelectAssetToFolder", &ZelAsset::ExportSelectedAssetsToFolder,
			"Copies the selected assets' package files below a chosen folder, keeping their place below Content.");

		Module.def("_normalise_chosen_folder", &ZelAsset::NormaliseChosenFolder, py::arg("chosen"), py::arg("path_module"),
			"The folder picker's answer with the path module's separators and no trailing separator; a root stays a root.");
		Module.def("_plan_copies", [](const py::list& Files, const py::object& Target, const py::object& PathModule)
			{
				py::list Clashes;
				py::list Plan = ZelAsset::PlanCopies(Files, Target, PathModule, Clashes);
				return py::make_tuple(Plan, Clashes);
			},
			py::arg("files"), py::arg("target"), py::arg("path_module"),
			"The (source, destination) copies below target and the clashing (source, destination, file that keeps that place) left out.");
	}
}

// The name must stay equal to the one ThisModule() imports, or the tools cannot find their
// globals.
ZEL_PYTHON_MODULE(zelAsset_def, ModuleBody)
