// Copyright 青石鹤. All Rights Reserved.

#pragma once

// File calls of the asset copy, one function per job and platform (Win32 and Linux both real).
// No Python headers here: the Windows source is also compiled on its own with mingw-w64. Paths
// cross as UTF-8.

#include <string>
#include <unordered_map>

namespace ZelNative
{
	/** Why a file call failed: the platform's error code (errno; Windows: the Win32 error code), its text and the path. */
	struct FFileError
	{
		int Code = 0;
		std::string Message;
		std::string Path;
		/** The destination is the source file itself (reached by another path); nothing was written. */
		bool bSameFile = false;
	};

	/** Resolves the paths of existing regular files, with every link followed. */
	class FFileResolver
	{
	public:
		/**
		 * Path with every link followed (Linux: realpath; Windows: GetFinalPathNameByHandleW without
		 * the "\\?\" prefix), when it names an existing regular file; false otherwise.
		 */
		bool ResolveRegularFile(const std::string& Path, std::string& OutResolved);

	private:
		/** Linux: the folders resolved so far, as given -> resolved; a file that is no link lies in its folder's resolved path. */
		std::unordered_map<std::string, std::string> ResolvedFolders;
	};

	/**
	 * Copies Source over Destination, keeping Source's modification and access times and its
	 * permission bits (Windows: the read-only attribute). A read-only Destination is made writable
	 * first; a Destination that is Source itself is refused before anything is written.
	 */
	bool CopyFileKeepingTimes(const std::string& Source, const std::string& Destination, FFileError& OutError);
}
