// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Where the installed plug-in and the updater's work folder lie, the installed descriptor's
// version, and version keys, the only way versions are compared.

#include "UpdaterSettings.h"

namespace ZelUpdater
{
	/** Whether an entry directly in the folder has a name ending (lower-cased) with Ext; false when it cannot be listed. */
	inline bool HasExt(const py::object& Directory, const py::object& Ext)
	{
		py::object Names;
		try
		{
			Names = Std("os").attr("listdir")(Directory);
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_OSError))
			{
				throw;
			}
			return false;
		}
		for (const py::handle Name : Names)
		{
			if (py::str(Name).attr("lower")().attr("endswith")(Ext).cast<bool>())
			{
				return true;
			}
		}
		return false;
	}

	/** Whether Path is the top of its drive (its own parent). */
	inline bool IsTop(const py::object& Path)
	{
		return OsPath().attr("dirname")(Path).equal(Path);
	}

	/** The nearest folder above the module file that holds a descriptor; None when none up to the top of the drive does. */
	inline py::object PluginRoot(const py::object& ModuleFile)
	{
		py::object Path = OsPath().attr("dirname")(OsPath().attr("abspath")(ModuleFile));
		while (!IsTop(Path))
		{
			if (HasExt(Path, py::str(".uplugin")))
			{
				return Path;
			}
			Path = OsPath().attr("dirname")(Path);
		}
		return py::none();
	}

	/** Saved/zelToolsUeUpdate of the nearest project folder above the plug-in (the top of the drive without one); created. */
	inline py::object WorkDir(const py::object& Root)
	{
		py::object Path = OsPath().attr("dirname")(OsPath().attr("abspath")(Root));
		while (!IsTop(Path) && !HasExt(Path, py::str(".uproject")))
		{
			Path = OsPath().attr("dirname")(Path);
		}
		Path = OsPath().attr("join")(Path, "Saved", "zelToolsUeUpdate");
		Std("os").attr("makedirs")(Path, py::arg("exist_ok") = true);
		return Path;
	}

	/** The first regular file among the folder's *.uplugin entries in code-point order; None when there is none. */
	inline py::object UpluginFile(const py::object& Root)
	{
		py::list Names;
		try
		{
			Names = Std("builtins").attr("sorted")(Std("os").attr("listdir")(Root));
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_OSError))
			{
				throw;
			}
			return py::none();
		}
		for (const py::handle Name : Names)
		{
			if (!py::str(Name).attr("lower")().attr("endswith")(".uplugin").cast<bool>())
			{
				continue;
			}
			const py::object Candidate = OsPath().attr("join")(Root, Name);
			if (OsPath().attr("isfile")(Candidate).cast<bool>())
			{
				return Candidate;
			}
		}
		return py::none();
	}

	/** The folder's descriptor as a JSON object holding the version key. */
	inline py::object VersionOf(const py::object& Root, const FSettings& Settings, const py::object& LoadJsonFile)
	{
		const py::object Path = UpluginFile(Root);
		if (Path.is_none())
		{
			Raise(PyExc_OSError, py::str("未找到 .uplugin 文件: {0}").format(Root));
		}
		const py::object Info = LoadJsonFile(Path);
		if (!py::isinstance<py::dict>(Info) || !py::reinterpret_borrow<py::dict>(Info).contains(Settings.VersionKey))
		{
			Raise(PyExc_OSError, py::str("版本文件缺少 {0} 字段: {1}").format(Settings.VersionKey, Path));
		}
		return Info;
	}

	/** A run of decimal digits (any script) as ASCII digits without leading zeros; empty for zero. */
	inline py::str PlainDigits(const py::str& Run)
	{
		py::str Digits = Run;
		if (!Run.attr("isascii")().cast<bool>())
		{
			py::dict Table;
			for (const py::handle Digit : py::set(Run))
			{
				Table[py::int_(Std("builtins").attr("ord")(Digit))] = py::str(py::int_(py::reinterpret_borrow<py::object>(Digit)));
			}
			Digits = Run.attr("translate")(Table);
		}
		return Digits.attr("lstrip")("0");
	}

	/**
	 * The version key: (0, digit runs as (digit count, digits) pairs, which order by numeric value at
	 * any length, trailing zero runs dropped so 1.2 equals 1.2.0) for a text with digits; (-1, text) for
	 * one without, which sorts below every numbered version and so is never taken as newer.
	 */
	inline py::tuple VKey(const py::object& Version)
	{
		const py::str Text = TextOf(Version);
		const py::list Runs = Std("re").attr("findall")(R"(\d+)", Text);
		if (Runs.empty())
		{
			return py::make_tuple(-1, Text);
		}
		py::list Numbers;
		for (const py::handle Run : Runs)
		{
			const py::str Digits = PlainDigits(py::reinterpret_borrow<py::str>(Run));
			Numbers.append(py::make_tuple(py::len(Digits), Digits));
		}
		while (!Numbers.empty() && py::len(py::tuple(Numbers[Numbers.size() - 1])[1]) == 0)
		{
			Numbers.attr("pop")();
		}
		return py::make_tuple(0, py::tuple(Numbers));
	}
}
