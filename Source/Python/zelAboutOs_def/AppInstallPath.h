// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The decisions of the install-folder lookup, apart from the process walk: the searched name,
// whether one executable path matches it, and the climb from the executable. Paths are handled
// with ntpath, the path rules of Windows where the lookup runs (it also reads "/" paths).

#include <pybind11/pybind11.h>

#include <algorithm>

namespace AppInstallPath
{
	namespace py = pybind11;

	inline py::module_ WindowsPath()
	{
		return py::module_::import("ntpath");
	}

	/** The name stripped of blanks, lower-cased, without a final ".exe"; an empty or missing name is "". */
	inline py::str SearchedName(const py::object& AppName)
	{
		const py::object Name = py::bool_(AppName) ? AppName : py::str("");
		py::str Target = Name.attr("strip")().attr("lower")();
		if (Target.attr("endswith")(".exe").cast<bool>())
		{
			Target = Target[py::slice(0, -4, 1)];
		}
		return Target;
	}

	/** "contains": Target in the file name's stem; otherwise the stem or the whole file name equals Target. */
	inline bool Matches(const py::str& Target, const py::object& MatchMode, const py::object& ProcPath)
	{
		const py::module_ Path = WindowsPath();
		const py::object ProcName = Path.attr("basename")(ProcPath);
		const py::object ProcStem = Path.attr("splitext")(ProcName)[py::int_(0)].attr("lower")();
		if (MatchMode.equal(py::str("contains")))
		{
			return ProcStem.contains(Target);
		}
		return ProcStem.equal(Target) || ProcName.attr("lower")().equal(Target);
	}

	/** Climbs UpLevels folders (none below 1) from ExePath, stopping at a drive root. */
	inline py::object Climb(py::object Path, const py::object& UpLevels)
	{
		const py::module_ WinPath = WindowsPath();
		const py::int_ Levels = py::int_(UpLevels);
		for (long Step = 0, Count = std::max(Levels.cast<long>(), 0L); Step < Count; ++Step)
		{
			const py::object Parent = WinPath.attr("dirname")(Path);
			if (!py::bool_(Parent) || Parent.equal(Path))
			{
				break;
			}
			Path = Parent;
		}
		return Path;
	}

	/** The first path of ProcessImages that matches, climbed; "" when none does. */
	inline py::object FindIn(const py::object& ProcessImages, const py::object& AppName, const py::object& UpLevels, const py::object& MatchMode)
	{
		const py::str Target = SearchedName(AppName);
		if (!py::bool_(Target))
		{
			return py::str("");
		}
		for (const py::handle Image : ProcessImages)
		{
			const py::object ProcPath = py::reinterpret_borrow<py::object>(Image);
			if (Matches(Target, MatchMode, ProcPath))
			{
				return Climb(ProcPath, UpLevels);
			}
		}
		return py::str("");
	}
}
