// Copyright 青石鹤. All Rights Reserved.

// zelAboutOs_def: the install folder of a running program, found by its executable's file name.

#include "ZelPythonModule.h"
#include "zelAboutOs_def/AppInstallPath.h"
#include "../Native/ZelNativeOs.h"

#include <optional>

namespace py = pybind11;

namespace
{
	// Finds a running program by its executable's name and returns that executable's path or a
	// folder above it. The name is normalised first, then the native walk offers each image path
	// until one matches, and the climb starts from that path. The matching and climbing rules are
	// also exposed over a given list of paths, so they can run without a process walk.
	bool IsWindows()
	{
		return py::object(py::module_::import("sys").attr("platform")).equal(py::str("win32"));
	}

	py::object FindAppInstallPath(const py::object& AppName, const py::object& UpLevels, const py::object& MatchMode)
	{
		const py::str Target = AppInstallPath::SearchedName(AppName);
		// An empty target would be contained in every stem under "contains", so it ends the lookup
		// here.
		if (!py::bool_(Target) || !IsWindows())
		{
			return py::str("");
		}

		std::optional<py::object> ExePath;
		const bool bEnumerated = ZelNative::ForEachProcessImage([&](const std::string& Image)
		{
			py::str ProcPath(Image);
			if (AppInstallPath::Matches(Target, MatchMode, ProcPath))
			{
				ExePath = std::move(ProcPath);
				return true;
			}
			return false;
		});
		// A failed enumeration and a missing program both give "" here, whereas ProcessImages
		// raises on failure.
		if (!bEnumerated || !ExePath)
		{
			return py::str("");
		}
		// For C:\Tools\App\app.exe, upLevels 0 returns the path itself, 1 gives C:\Tools\App and 2
		// gives C:\Tools.
		return AppInstallPath::Climb(*ExePath, UpLevels);
	}

	/** Every running process's executable path, as the native walk gives them. */
	py::list ProcessImages()
	{
		py::list Images;
		if (!ZelNative::ForEachProcessImage([&Images](const std::string& Image)
			{
				Images.append(py::str(Image));
				return false;
			}))
		{
			// error_already_set captures the pending Python error when constructed, so the error
			// must be set before the throw.
			PyErr_SetString(PyExc_OSError, "the running processes could not be enumerated");
			throw py::error_already_set();
		}
		return Images;
	}

	void ModuleBody(py::module_& Module)
	{
		for (const char* Name : { "os", "sys" })
		{
			Module.attr(Name) = py::module_::import(Name);
		}
		Module.def("findAppInstallPath", &FindAppInstallPath, py::arg("appName"), py::arg("upLevels") = 0, py::arg("matchMode") = "exact",
			"The executable's full path of the first running process named appName, or the folder upLevels above it; \"\" when none.");
		Module.def("_findAppInstallPathIn", &AppInstallPath::FindIn, py::arg("processImages"), py::arg("appName"), py::arg("upLevels") = 0,
			py::arg("matchMode") = "exact", "findAppInstallPath's decisions over the given executable paths, in order.");
		Module.def("_processImages", &ProcessImages, "The running processes' executable paths, in enumeration order.");
	}
}

ZEL_PYTHON_MODULE(zelAboutOs_def, ModuleBody)
