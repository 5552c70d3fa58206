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
	/**
	 * isUdimTex(asset) as a plain CPython function: the size filter calls it once per selected
	 * asset, so it skips pybind11's general dispatch.
	 */
	PyObject* IsUdimTexEntry(PyObject* /*Self*/, PyObject* Args, PyObject* Kwargs)
	{
		static const char* Keywords[] = {"asset", nullptr};
		PyObject* Asset = nullptr;
		if (!PyArg_ParseTupleAndKeywords(Args, Kwargs, "O:isUdimTex", const_cast<char**>(Keywords), &Asset))
		{
			return nullptr;
		}
		try
		{
			return py::bool_(ZelTex::IsUdimTex(py::reinterpret_borrow<py::object>(Asset))).release().ptr();
		}
		catch (...)
		{
			ZelPython::SetPythonErrorFromCurrentException(PyExc_RuntimeError);
		}
		return nullptr;
	}

	PyMethodDef IsUdimTexDef = {"isUdimTex", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&IsUdimTexEntry)),
		METH_VARARGS | METH_KEYWORDS, nullptr};

	void ModuleBody(py::module_& Module)
	{
		ZelTex::ModuleNamespace() = PyModule_GetDict(Module.ptr());
		Module.attr("unreal") = py::module_::import("unreal");
		Module.attr("math") = py::module_::import("math");

		ZelPython::BindEditorHandles(Module, Module.attr("unreal"));

		py::options Options;
		Options.disable_function_signatures();
		Module.def("selectPowTex", [](py::object Shelf) { ZelTex::SelectPowTex(Shelf); }, py::arg("shelf"));
		PyObject* IsUdimTex = PyCFunction_NewEx(&IsUdimTexDef, nullptr, Module.attr("__name__").ptr());
		if (!IsUdimTex)
		{
			throw py::error_already_set();
		}
		Module.attr("isUdimTex") = py::reinterpret_steal<py::object>(IsUdimTex);
		Module.def("reduceTexture", [](py::object X, py::object Y) { ZelTex::ReduceTexture(X, Y); },
			py::arg("newTexSizeX"), py::arg("newTexSizeY"));
		Module.def("filterTexBySize", [](py::object Min, py::object Max) { ZelTex::FilterTexBySize(Min, Max); },
			py::arg("minSzie"), py::arg("maxSzie"));
		Module.def("autoOnOffRGBA", [] { ZelTex::AutoOnOffRgba(); });
	}
}

ZEL_PYTHON_MODULE(zelTex_def, ModuleBody)
