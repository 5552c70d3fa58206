// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the texture tools share: module globals looked up when a tool runs, Python's own
// comparisons and instance tests.

#include "ZelToolGlobals.h"

namespace ZelTex
{
	namespace py = pybind11;

	using ZelPython::Print;

	/** The namespace of zelTex_def, kept when its body runs (the module lives as long as the process). */
	inline py::handle& ModuleNamespace()
	{
		static py::handle Namespace;
		return Namespace;
	}

	/**
	 * A global of zelTex_def as it is bound now (the tools call each other through these). A tool
	 * reads each global it needs once when it starts, so a rebinding takes effect at the next call.
	 */
	inline py::object Global(const char* Name)
	{
		PyObject* Value = PyDict_GetItemString(ModuleNamespace().ptr(), Name);
		if (!Value)
		{
			PyErr_Format(PyExc_NameError, "name '%s' is not defined", Name);
			throw py::error_already_set();
		}
		return py::reinterpret_borrow<py::object>(Value);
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

	/** isinstance(Object, Class) with Python's rules. */
	inline bool IsInstance(const py::handle& Object, const py::handle& Class)
	{
		const int Result = PyObject_IsInstance(Object.ptr(), Class.ptr());
		if (Result < 0)
		{
			throw py::error_already_set();
		}
		return Result == 1;
	}

	/** An empty engine string array (unreal.Array(str)), as sync_browser_to_objects takes. */
	inline py::object NewPathArray(const py::object& Ue)
	{
		return Ue.attr("Array")(py::reinterpret_borrow<py::object>(reinterpret_cast<PyObject*>(&PyUnicode_Type)));
	}

	/** A Python call's new reference, or the interpreter's error raised as error_already_set. */
	inline py::object Checked(PyObject* Result)
	{
		if (!Result)
		{
			throw py::error_already_set();
		}
		return py::reinterpret_steal<py::object>(Result);
	}

	/** Object.Name() through the interpreter's method call (Name made once, outside the loops). */
	inline py::object CallMethod(const py::handle& Object, const py::str& Name)
	{
		return Checked(PyObject_CallMethodNoArgs(Object.ptr(), Name.ptr()));
	}

	/** Object.Name(Arg). */
	inline py::object CallMethod(const py::handle& Object, const py::str& Name, const py::handle& Arg)
	{
		return Checked(PyObject_CallMethodOneArg(Object.ptr(), Name.ptr(), Arg.ptr()));
	}

	/** Callable(Arg). */
	inline py::object CallOne(const py::handle& Callable, const py::handle& Arg)
	{
		return Checked(PyObject_CallOneArg(Callable.ptr(), Arg.ptr()));
	}

	/** Object.Name. */
	inline py::object GetAttr(const py::handle& Object, const py::str& Name)
	{
		return Checked(PyObject_GetAttr(Object.ptr(), Name.ptr()));
	}

	/** bool(Object) with Python's rules. */
	inline bool IsTrue(const py::handle& Object)
	{
		const int Result = PyObject_IsTrue(Object.ptr());
		if (Result < 0)
		{
			throw py::error_already_set();
		}
		return Result == 1;
	}

	/** Whether a caught Python error is an ordinary exception (Exception or a subclass of it). */
	inline bool IsOrdinaryException(const py::error_already_set& Error)
	{
		return Error.matches(PyExc_Exception);
	}
}
