// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Small pieces of Python's own behaviour that the asset tools need from C++: "except Exception",
// a "with" block around an editor transaction, str() and text joined the way Python joins it.

#include "ZelCaughtError.h"

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZelAsset
{
	namespace py = pybind11;

	/** The zelAsset_def module, and one of its globals. */
	inline py::module_ ThisModule()
	{
		return py::module_::import("zelAsset_def");
	}

	/** str(Value), as the interpreter formats it. */
	inline std::string Text(const py::handle& Value)
	{
		return py::str(Value).cast<std::string>();
	}

	/** Items joined with Separator, as str.join does. */
	inline std::string Join(const std::vector<std::string>& Items, const char* Separator)
	{
		std::string Result;
		for (size_t Index = 0; Index < Items.size(); ++Index)
		{
			if (Index > 0)
			{
				Result += Separator;
			}
			Result += Items[Index];
		}
		return Result;
	}

	/**
	 * Runs Body as "try: Body() except Exception as Error": gives the caught exception, or nothing when
	 * Body returned. Anything that is not an Exception (KeyboardInterrupt, SystemExit) passes on.
	 */
	template <typename FBody>
	std::optional<py::object> CatchException(FBody&& Body)
	{
		try
		{
			std::forward<FBody>(Body)();
			return std::nullopt;
		}
		catch (py::error_already_set& Error)
		{
			if (!Error.matches(PyExc_Exception))
			{
				throw;
			}
			return Error.value();
		}
		catch (const py::builtin_exception& Error)
		{
			// A value pybind11 could not convert: the same TypeError or ValueError Python would see.
			Error.set_error();
			py::error_already_set Raised;
			return Raised.value();
		}
	}

	/** "with unreal.ScopedEditorTransaction(Description):" around Body; an exception leaves through __exit__. */
	template <typename FBody>
	void WithEditorTransaction(const py::object& Unreal, const char* Description, FBody&& Body)
	{
		py::object Transaction = Unreal.attr("ScopedEditorTransaction")(Description);
		Transaction.attr("__enter__")();
		try
		{
			std::forward<FBody>(Body)();
		}
		catch (py::error_already_set& Error)
		{
			const bool bSuppressed = Transaction.attr("__exit__")(*ZelPython::ErrorParts(Error)).cast<bool>();
			if (!bSuppressed)
			{
				throw;
			}
			return;
		}
		catch (...)
		{
			Transaction.attr("__exit__")(py::none(), py::none(), py::none());
			throw;
		}
		Transaction.attr("__exit__")(py::none(), py::none(), py::none());
	}
}
