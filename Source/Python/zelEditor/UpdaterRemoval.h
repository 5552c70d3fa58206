// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Making files writable and removing files and folder trees; installed and packaged files may
// carry the read-only attribute, so every removal makes its targets writable first.

#include "UpdaterSettings.h"

namespace ZelUpdater
{
	/** Owner read and write on a file; folders also keep their search bit, without which nothing below them could be reached. */
	inline void MakeWritable(const py::object& Target, bool bFolder)
	{
		const py::object Stat = Std("stat");
		py::object Mode = Stat.attr("S_IREAD") | Stat.attr("S_IWRITE");
		if (bFolder)
		{
			Mode = Mode | Stat.attr("S_IEXEC");
		}
		try
		{
			Std("os").attr("chmod")(Target, Mode);
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_OSError))
			{
				throw;
			}
		}
	}

	/** Makes a file writable, or everything below a folder (the folder itself keeps its attributes). */
	inline void Unlock(const py::object& Path)
	{
		const py::object Path_ = OsPath();
		if (!Path_.attr("exists")(Path).cast<bool>())
		{
			return;
		}
		if (!Path_.attr("isdir")(Path).cast<bool>())
		{
			MakeWritable(Path, false);
			return;
		}
		// Top-down, so a sub-folder is reachable again before the walk lists it.
		for (const py::handle Entry : Std("os").attr("walk")(Path))
		{
			const py::tuple Walked = py::reinterpret_borrow<py::tuple>(Entry);
			for (const py::handle Folder : Walked[1])
			{
				MakeWritable(Path_.attr("join")(Walked[0], Folder), true);
			}
			for (const py::handle File : Walked[2])
			{
				MakeWritable(Path_.attr("join")(Walked[0], File), false);
			}
		}
	}

	/** Removes a folder tree; a failing entry is made writable and tried once more, a second failure raises. */
	inline void RmTree(const py::object& Path)
	{
		if (!OsPath().attr("exists")(Path).cast<bool>())
		{
			return;
		}
		Unlock(Path);
		const py::cpp_function RetryOnce([](const py::object& Function, const py::object& Target, const py::object& /*ErrorInfo*/)
			{
				Std("os").attr("chmod")(Target, Std("stat").attr("S_IWRITE"));
				Function(Target);
			});
		Std("shutil").attr("rmtree")(Path, py::arg("onerror") = RetryOnce);
	}

	/** Removes one file if it exists; never reports a failure. */
	inline void RmFile(const py::object& Path)
	{
		if (!OsPath().attr("exists")(Path).cast<bool>())
		{
			return;
		}
		Unlock(Path);
		try
		{
			Std("os").attr("remove")(Path);
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_OSError))
			{
				throw;
			}
		}
	}
}
