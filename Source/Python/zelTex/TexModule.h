// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the texture tools share: module globals looked up when a tool runs, Python's own
// comparisons and instance tests.

#include "ZelToolGlobals.h"

namespace ZelTex
{
	namespace py = pybind11;

	using ZelPython::Print;

	/** A global of zelTex_def as it is bound now (the tools call each other through these). */
	inline py::object Global(const char* Name)
	{
		return ZelPython::ModuleGlobal("zelTex_def", Name);
	}

	inline py::object Unreal()
	{
		return Global("unreal");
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
