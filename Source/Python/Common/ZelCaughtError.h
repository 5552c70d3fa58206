// Copyright 青石鹤. All Rights Reserved.

#pragma once

// A caught Python error handed back to Python the way a `with` block or the traceback module
// takes it.

#include <pybind11/pybind11.h>

namespace ZelPython
{
	/**
	 * (type, value, traceback) of a caught error, None for a missing part: an error raised by a
	 * C-implemented callable (every editor function) has no traceback.
	 */
	inline pybind11::tuple ErrorParts(const pybind11::error_already_set& Error)
	{
		const auto OrNone = [](const pybind11::handle& Part) -> pybind11::object
		{
			return Part ? pybind11::reinterpret_borrow<pybind11::object>(Part) : pybind11::none();
		};
		return pybind11::make_tuple(OrNone(Error.type()), OrNone(Error.value()), OrNone(Error.trace()));
	}
}
