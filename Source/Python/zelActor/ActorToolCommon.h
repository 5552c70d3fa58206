// Copyright 青石鹤. All Rights Reserved.

#pragma once

// What the level-actor tools of zelActor_def share: the module's own globals, log lines,
// text building and the editor's scoped undo transaction entered as a `with` block does.

#include "ZelCaughtError.h"

#include <pybind11/pybind11.h>

#include <string>
#include <utility>

namespace ZelActor
{
	namespace py = pybind11;

	/** A global of the module zelActor_def, as its body bound it. */
	inline py::object ModuleGlobal(const char* Name)
	{
		return py::module_::import("zelActor_def").attr(Name);
	}

	inline py::object Unreal()
	{
		return ModuleGlobal("unreal");
	}

	/**
	 * str(Value) as UTF-8, the way a Python concatenation would show it; a character UTF-8 cannot
	 * hold (a lone surrogate) is written as its escape, \udc80.
	 */
	inline std::string Text(const py::handle& Value)
	{
		return py::str(Value).attr("encode")("utf-8", "backslashreplace").cast<std::string>();
	}

	inline std::string Text(long long Value)
	{
		return std::to_string(Value);
	}

	inline void Log(const std::string& Line)
	{
		Unreal().attr("log")(Line);
	}

	inline void LogWarning(const std::string& Line)
	{
		Unreal().attr("log_warning")(Line);
	}

	inline void LogError(const std::string& Line)
	{
		Unreal().attr("log_error")(Line);
	}

	inline py::object EditorSubsystem(const char* ClassName)
	{
		const py::object UnrealModule = Unreal();
		return UnrealModule.attr("get_editor_subsystem")(UnrealModule.attr(ClassName));
	}

	/** Python's truth test of a value. */
	inline bool Truthy(const py::handle& Value)
	{
		const int Result = PyObject_IsTrue(Value.ptr());
		if (Result < 0)
		{
			throw py::error_already_set();
		}
		return Result == 1;
	}

	/** True when the pending Python error is of the interpreter's Exception kind. */
	inline bool IsStandardException(const py::error_already_set& Error)
	{
		return Error.matches(PyExc_Exception);
	}

	/**
	 * Runs Body(Scope) inside `with unreal.ScopedEditorTransaction(Description) as Scope:`.
	 * The scope closes however the body ends; an error leaves through __exit__ exactly as a
	 * `with` statement would hand it over (suppressed only when __exit__ says so).
	 */
	template <typename FBody>
	void WithEditorTransaction(const std::string& Description, FBody&& Body)
	{
		const py::object Manager = Unreal().attr("ScopedEditorTransaction")(Description);
		const py::object Exit = Manager.attr("__exit__");
		const py::object Scope = Manager.attr("__enter__")();
		try
		{
			std::forward<FBody>(Body)(Scope);
		}
		catch (py::error_already_set& Error)
		{
			if (Truthy(Exit(*ZelPython::ErrorParts(Error))))
			{
				return;
			}
			throw;
		}
		catch (...)
		{
			Exit(py::none(), py::none(), py::none());
			throw;
		}
		Exit(py::none(), py::none(), py::none());
	}

	/** The three components of a vector-like value (x, y, z attributes). */
	struct FXyz
	{
		double X = 0.0;
		double Y = 0.0;
		double Z = 0.0;

		static FXyz Of(const py::handle& Vector)
		{
			return {Vector.attr("x").cast<double>(), Vector.attr("y").cast<double>(), Vector.attr("z").cast<double>()};
		}

		py::object ToVector() const
		{
			return Unreal().attr("Vector")(X, Y, Z);
		}
	};
}
