// Copyright 青石鹤. All Rights Reserved.

// zelTex_def: the texture tools. The body imports what the tools use, binds the editor handles
// once and defines selectPowTex, isUdimTex, reduceTexture, filterTexBySize and autoOnOffRGBA.

#include "ZelPythonModule.h"
#include "ZelToolGlobals.h"
#include "zelTex/InPlaceResize.h"
#include "zelTex/SizeClasses.h"
#include "zelTex/SrgbByName.h"

namespace py = pybind11;

namespace
{
	void ModuleBody(py::module_& Module)
	{
		Module.attr("unreal") = py::module_::import("unreal");
		Module.attr("math") = py::module_::import("math");

		ZelPython::BindEditorHandles(Module, Module.attr("unreal"));

		py::options Options;
		Options.disable_function_signatures();
		Module.def("selectPowTex", [](py::object Shelf) { ZelTex::SelectPowTex(Shelf); }, py::arg("shelf"));
		Module.def("isUdimTex", [](py::object Asset) { return ZelTex::IsUdimTex(Asset); }, py::arg("asset"));
		Module.def("reduceTexture", [](py::object X, py::object Y) { ZelTex::ReduceTexture(X, Y); },
			py::arg("newTexSizeX"), py::arg("newTexSizeY"));
		Module.def("filterTexBySize", [](py::object Min, py::object Max) { ZelTex::FilterTexBySize(Min, Max); },
			py::arg("minSzie"), py::arg("maxSzie"));
		Module.def("autoOnOffRGBA", [] { ZelTex::AutoOnOffRgba(); });
	}
}

ZEL_PYTHON_MODULE(zelTex_def, ModuleBody)
