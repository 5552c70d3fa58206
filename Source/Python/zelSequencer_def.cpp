// Copyright 青石鹤. All Rights Reserved.

// zelSequencer_def: at import, finds the running CGTeamwork client, makes its cgtw2 module
// importable and keeps the client object as t_tw.

#include "ZelPythonModule.h"
#include "zelSequencer_def/ClientModuleFolder.h"

namespace py = pybind11;
using namespace py::literals;

namespace
{
	// Each result is stored as a module global as soon as it is known. An exception at any step,
	// such as a missing cgtw2, makes the import of this module fail.
	void ModuleBody(py::module_& Module)
	{
		const py::module_ Sys = py::module_::import("sys");
		Module.attr("sys") = Sys;
		Module.attr("os") = py::module_::import("os");

		const py::module_ AboutOs = py::module_::import("zelAboutOs_def");
		Module.attr("zelAboutOs") = AboutOs;

		const py::object InstallFolder = AboutOs.attr("findAppInstallPath")("CGTeamwork", "upLevels"_a = 3, "matchMode"_a = "contains");
		Module.attr("cgtpath") = InstallFolder;
		const py::str ModuleFolder = ClientModuleFolder::FromInstallFolder(InstallFolder);
		Module.attr("cgtbash") = ModuleFolder;
		// The folder must join sys.path before the import of cgtw2 below. It goes to the end, so a
		// cgtw2 found in an earlier entry still wins.
		if (ClientModuleFolder::HoldsClientModule(InstallFolder, ModuleFolder))
		{
			Sys.attr("path").attr("append")(ModuleFolder);
		}

		const py::module_ Client = py::module_::import("cgtw2");
		Module.attr("cgtw2") = Client;
		const py::object Tracker = Client.attr("tw")();
		Module.attr("t_tw") = Tracker;

		const py::object Print = py::module_::import("builtins").attr("print");
		for (const py::handle Item : Tracker)
		{
			Print(Item);
			// Like a Python loop variable, i keeps the last item after the loop; with no items it
			// is never set.
			Module.attr("i") = Item;
		}
	}
}

ZEL_PYTHON_MODULE(zelSequencer_def, ModuleBody)
