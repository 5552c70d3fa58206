// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the texture tools share: module globals looked up when a tool runs, the interpreter's
// print, and Python's own comparisons.

#include <pybind11/pybind11.h>

namespace ZelTex
{
	namespace py = pybind11;

	/** A global of zelTex_def as it is bound now (the tools call each other through these). */
	inline py::object Global(const char* Name)
	{
		return py::module_::import("zelTex_def").attr(Name);
	}

	inline py::object Unreal()
	{
		return Global("unreal");
	}

	/** The interpreter's print, so the line reaches the editor's Output Log as Python prints do. */
	template <typename... Args>
	void Print(Args&&... Values)
	{
		py::module_::import("builtins").attr("print")(std::forward<Args>(Values)...);
	}

	/** Left op Right with Python's rules (numbers of any kind; other types raise the interpreter's TypeError). */
	inline bool Compare(const py::handle& Left, const py::handle& Right, int Op)
	{
		const int Result = PyObject_RichCompareBool(Left.ptr(), Right.ptr(), Op);
		if (Result < 0)
		{
			throw py::error_already_set();
		}
		return Result == 1;
	}

	inline bool IsInstance(const py::handle& Object, const char* UnrealClass)
	{
		return py::isinstance(Object, Unreal().attr(UnrealClass));
	}

	/** An empty engine string array (unreal.Array(str)), as sync_browser_to_objects takes. */
	inline py::object NewPathArray()
	{
		return Unreal().attr("Array")(py::module_::import("builtins").attr("str"));
	}

	/** Whether a caught Python error is an ordinary exception (Exception or a subclass of it). */
	inline bool IsOrdinaryException(const py::error_already_set& Error)
	{
		return Error.matches(PyExc_Exception);
	}
}
