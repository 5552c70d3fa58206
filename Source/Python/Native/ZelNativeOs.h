// Copyright 青石鹤. All Rights Reserved.

#pragma once

// The operating-system calls of the packaging and host-integration modules, one small function
// per job and platform (Win32 and Linux both real). No Python headers here: the Windows sources
// are also compiled on their own with mingw-w64. Texts cross as UTF-8.

#include <functional>
#include <string>

namespace ZelNative
{
	/** Called with each running process's executable path, in enumeration order; true stops the walk. */
	using FProcessImageVisitor = std::function<bool(const std::string& ImagePath)>;

	/**
	 * Walks the running processes' executable paths (Windows: EnumProcesses and
	 * QueryFullProcessImageNameW; Linux: /proc/<id>/exe), at most the first 8192 ids. Processes
	 * that cannot be opened or read are skipped. Returns false when the enumeration itself failed.
	 */
	bool ForEachProcessImage(const FProcessImageVisitor& Visitor);

	/**
	 * Starts CommandLine unchanged as the whole command line of a new process in WorkingDir, with
	 * a console of its own (Windows: CreateProcessW with CREATE_NEW_CONSOLE; Linux: /bin/sh -c in a
	 * new session). Neither waits nor keeps a handle. On failure returns false and sets OutError.
	 */
	bool StartInNewConsole(const std::string& CommandLine, const std::string& WorkingDir, std::string& OutError);
}
