// Copyright 青石鹤. All Rights Reserved.

#pragma once

// Starting a program detached from this process, from an argument list that no shell sees.
// No Python headers here: the Windows source is also compiled on its own with mingw-w64.

#include <string>
#include <vector>

namespace ZelNative
{
	/**
	 * Starts Arguments[0] with the whole list as its arguments (UTF-8), windowless and inheriting no
	 * handles (Windows: CreateProcessW with CREATE_NO_WINDOW and each argument quoted for the C
	 * runtime's parser; Linux: execv in a new session, its standard streams on /dev/null). Neither
	 * waits nor keeps a handle. On failure returns false and sets OutError.
	 */
	bool StartDetached(const std::vector<std::string>& Arguments, std::string& OutError);
}
