// Copyright 青石鹤. All Rights Reserved.

// zelTex_def: the texture tools. The body imports what the tools use, binds the editor handles
// once and defines selectPowTex, isUdimTex, reduceTexture, filterTexBySize and autoOnOffRGBA.

#include "ZelPythonModule.h"
#include "zelTex/InPlaceResize.h"
#include "zelTex/SizeClasses.h"
#include "zelTex/SrgbByName.h"

namespace py = pybind11;

namespace
{
	// The tools find unreal, math and the editor_ handles through Global by these exact names when
	// they run, so renaming one here breaks the tool that looks it up.
	void ModuleBody(py::module_& Module)
	{
		Module.attr("unreal") = py::module_::import("unreal");
		Module.attr("math") = py::module_::import("math");

		const py::object Unreal = Module.attr("unreal");
		Module.attr("editor_util") = Unreal.attr("EditorUtilityLibrary");
		Module.attr("editor_asset") = Unreal.attr("EditorAssetLibrary");
		Module.attr("editor_assetSub") = Unreal.attr("EditorAssetSubsystem");
		Module.attr("editor_System") = Unreal.attr("SystemLibrary");
		Module.attr("editor_Subsys") = Unreal.attr("EditorSubsystem");
		Module.attr("editor_ueSubsys") = Unreal.attr("UnrealEditorSubsystem");
		Module.attr("editor_Render") = Unreal.attr("RenderingLibrary");
		// get_editor_world is called on the subsystem instance, not on the class bound above, so
		// the instance has to be fetched first.
		Module.attr("editor_subsystem") = Unreal.attr("get_editor_subsystem")(Unreal.attr("UnrealEditorSubsystem"));
		Module.attr("editor_world") = Module.attr("editor_subsystem").attr("get_editor_world")();

		py::options Options;
		// The setting lasts as long as Options lives and affects only functions defined after it,
		// so it stands ahead of the defs.
		Options.disable_function_signatures();
		Module.def("selectPowTex", [](py::object Shelf) { ZelTex::SelectPowTex(Shelf); }, py::arg("shelf"));
		Module.def("isUdimTex", [](py::object Asset) { return ZelTex::IsUdimTex(Asset); }, py::arg("asset"));
		Module.def("reduceTexture", [](py::object X, py::object Y) { ZelTex::ReduceTexture(X, Y); },
			py::arg("newTexSizeX"), py::arg("newTexSizeY"));
		// The arguments arrive as plain Python objects and are first checked when compared.
		// Keyword callers must use minSzie and maxSzie exactly as spelled here.
		Module.def("filterTexBySize", [](py::object Min, py::object Max) { ZelTex::FilterTexBySize(Min, Max); },
			py::arg("minSzie"), py::arg("maxSzie"));
		Module.def("autoOnOffRGBA", [] { ZelTex::AutoOnOffRgba(); });
	}
}

ZEL_PYTHON_MODULE(zelTex_def, ModuleBody)
