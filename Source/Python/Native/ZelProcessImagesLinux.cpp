// Copyright 青石鹤. All Rights Reserved.

// The running processes' image paths from /proc, in ascending id order.

#include "ZelNativeOs.h"
#include "ZelProcessWalk.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
	// Reads /proc on Linux, taking the directory names that are wholly decimal as process ids.
	// They are sorted because readdir promises no order, then each id's exe link is resolved and
	// handed to the visitor until it returns true. An unreadable /proc gives an empty list, which
	// the walk reports as false.
	std::vector<unsigned long> RunningProcessIds()
	{
		std::vector<unsigned long> Ids;
		DIR* Proc = opendir("/proc");
		if (!Proc)
		{
			return Ids;
		}
		while (const dirent* Entry = readdir(Proc))
		{
			char* End = nullptr;
			const unsigned long Id = std::strtoul(Entry->d_name, &End, 10);
			if (End != Entry->d_name && *End == '\0')
			{
				Ids.push_back(Id);
			}
		}
		closedir(Proc);
		std::sort(Ids.begin(), Ids.end());
		return Ids;
	}
}

bool ZelNative::ForEachProcessImage(const FProcessImageVisitor& Visitor)
{
	std::vector<unsigned long> Ids = RunningProcessIds();
	if (Ids.empty())
	{
		return false;
	}
	if (Ids.size() > ProcessIdArrayLength)
	{
		Ids.resize(ProcessIdArrayLength);
	}
	std::vector<char> Buffer(ImagePathBufferLength);
	for (const unsigned long Id : Ids)
	{
		const std::string Link = "/proc/" + std::to_string(Id) + "/exe";
		const ssize_t Length = readlink(Link.c_str(), Buffer.data(), Buffer.size());
		// readlink gives -1 when the process has exited or may not be inspected. It also truncates
		// silently, so a result filling all 32768 bytes counts as cut off.
		if (Length <= 0 || static_cast<std::size_t>(Length) >= Buffer.size())
		{
			continue;
		}
		if (Visitor(std::string(Buffer.data(), static_cast<std::size_t>(Length))))
		{
			break;
		}
	}
	return true;
}
