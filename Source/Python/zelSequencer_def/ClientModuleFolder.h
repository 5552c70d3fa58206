// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Where the CGTeamwork client keeps its Python module, and whether that folder may join sys.path:
// only when the running client was found and the folder really holds an importable cgtw2, so an
// empty lookup never adds a drive-relative folder that the current folder would decide.

#include <pybind11/pybind11.h>

namespace ClientModuleFolder
{
	namespace py = pybind11;

	inline constexpr const char* ModuleFolderSuffix = "/Applications/CGTeamwork_v7.0/bin/base";

	/** The client's module folder below the install folder found by the lookup. */
	inline py::str FromInstallFolder(const py::object& InstallFolder)
	{
		return py::str("{0}{1}").format(InstallFolder, ModuleFolderSuffix);
	}

	inline bool HoldsClientModule(const py::object& InstallFolder, const py::object& ModuleFolder)
	{
		if (!py::bool_(InstallFolder) || !py::module_::import("os").attr("path").attr("isdir")(ModuleFolder).cast<bool>())
		{
			return false;
		}
		py::list SearchPath;
		SearchPath.append(ModuleFolder);
		const py::object Finder = py::module_::import("importlib.machinery").attr("PathFinder");
		return !Finder.attr("find_spec")("cgtw2", SearchPath).is_none();
	}
}
