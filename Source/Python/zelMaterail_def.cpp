// Copyright 青石鹤. All Rights Reserved.

// zelMaterail_def: the parent-material tools. The body imports what they use, binds the asset
// tools, the library's folders on disk and the project's content folder once, and defines
// CopyParentMaterial, createParentMaterialInstance and CopyParentMaterialInstance.

#include "ZelPythonModule.h"
#include "zelMaterail/ParentMaterialInstall.h"
#include "zelMaterail/ParentMaterialInstances.h"

namespace py = pybind11;

namespace
{
	/**
	 * The plug-in's Content folder: the parent of the folder this module was loaded from, which is
	 * the plug-in's Content/Python (whatever the folders above are called, whatever the separators).
	 */
	py::object PluginContentFolder(const py::module_& Module)
	{
		const py::object Path = py::module_::import("os").attr("path");
		const py::object ModuleFolder = Path.attr("dirname")(Path.attr("abspath")(Module.attr("__file__")));
		return Path.attr("dirname")(ModuleFolder);
	}

	void ModuleBody(py::module_& Module)
	{
		for (const char* Name : {"unreal", "time", "os", "stat", "shutil"})
		{
			Module.attr(Name) = py::module_::import(Name);
		}
		Module.attr("zelEditor") = py::module_::import("zelEditor_def");

		const py::object Unreal = Module.attr("unreal");
		Module.attr("asset_tools") = Unreal.attr("AssetToolsHelpers").attr("get_asset_tools")();
		Module.attr("editor_asset") = Unreal.attr("EditorAssetLibrary");
		Module.attr("zelToolsPlugingPath") = PluginContentFolder(Module);
		Module.attr("sourceParentMaterialPath") = ZelMat::Concat(Module.attr("zelToolsPlugingPath"), py::str("/ParentMaterial"));
		Module.attr("project_dir") = Unreal.attr("Paths").attr("project_content_dir")();
		Module.attr("Absproject_dir") = Unreal.attr("Paths").attr("convert_relative_path_to_full")(Module.attr("project_dir"));
		Module.attr("absTargetParentMaterialPath") = ZelMat::Concat(Module.attr("Absproject_dir"), py::str("ZEL_Common/ParentMaterial"));

		py::options Options;
		Options.disable_function_signatures();
		Module.def("CopyParentMaterial", [] { ZelMat::CopyParentMaterial(); });
		Module.def("createParentMaterialInstance", [] { ZelMat::CreateParentMaterialInstance(); });
		Module.def("CopyParentMaterialInstance", [](py::object Name) { return ZelMat::CopyParentMaterialInstance(Name); },
			py::arg("MaterialInstanceName"));
	}
}

ZEL_PYTHON_MODULE(zelMaterail_def, ModuleBody)
