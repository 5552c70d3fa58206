// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The command lines the packaging launcher hands to a new console, and the paths it refuses.
// cmd.exe still expands %NAME% (and !NAME! with delayed expansion) inside double quotes, and a
// double quote in a path would end its quoting, so such a path could change what runs.

#include <pybind11/pybind11.h>

#include <string>

namespace ConsoleCommand
{
	namespace py = pybind11;

	/** cmd /k, then the whole command in one pair of quotes, each path quoted inside it. */
	inline constexpr const char* PackagingTemplate = R"(cmd /k ""{py}" "{script}" --output "{out}" --engine-dir "{engine}"")";
	inline constexpr const char* VerificationTemplate = R"(cmd /k ""{py}" "{script}" --verify-only "{pkg}"")";

	inline constexpr const char* RefusedCharacters[] = { "%", "!", "\"" };

	/** Raises ValueError naming the path and the character when a path holds one cmd would act on. */
	inline void RefuseUnsafePaths(const py::list& Paths)
	{
		for (const py::handle Path : Paths)
		{
			for (const char* Character : RefusedCharacters)
			{
				if (py::reinterpret_borrow<py::object>(Path).contains(py::str(Character)))
				{
					const py::str Message = py::str("路径含有 cmd 会改写的字符 {0}，未启动: {1}").format(Character, Path);
					throw py::value_error(Message.cast<std::string>());
				}
			}
		}
	}
}
