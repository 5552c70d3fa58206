// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Opens a file with the program the operating system associates with its type: the shell's
// "open" verb on Windows (os.startfile), xdg-open elsewhere. The path is handed over as one
// argument, never through a command interpreter, and the call does not wait for the program.

#include <pybind11/pybind11.h>

namespace ZelPython
{
	inline void OpenWithDefaultProgram(const pybind11::object& Path)
	{
#if defined(_WIN32)
		pybind11::module_::import("os").attr("startfile")(Path);
#else
		const pybind11::module_ Subprocess = pybind11::module_::import("subprocess");
		pybind11::list Arguments;
		Arguments.append("xdg-open");
		Arguments.append(Path);
		Subprocess.attr("Popen")(Arguments,
			pybind11::arg("stdin") = Subprocess.attr("DEVNULL"),
			pybind11::arg("stdout") = Subprocess.attr("DEVNULL"),
			pybind11::arg("stderr") = Subprocess.attr("DEVNULL"),
			pybind11::arg("start_new_session") = true);
#endif
	}
}
