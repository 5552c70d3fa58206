// Copyright 青石鹤. All Rights Reserved.

// A command line started through /bin/sh in a session of its own, detached from this process.

#include "ZelNativeOs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace
{
	std::string DescribeErrno(int Code, const std::string& Path)
	{
		return "[Errno " + std::to_string(Code) + "] " + std::strerror(Code) + ": '" + Path + "'";
	}
}

bool ZelNative::StartInNewConsole(const std::string& CommandLine, const std::string& WorkingDir, std::string& OutError)
{
	struct stat Info{};
	if (!WorkingDir.empty())
	{
		if (stat(WorkingDir.c_str(), &Info) != 0)
		{
			OutError = DescribeErrno(errno, WorkingDir);
			return false;
		}
		if (!S_ISDIR(Info.st_mode))
		{
			OutError = DescribeErrno(ENOTDIR, WorkingDir);
			return false;
		}
	}

	// The middle child starts the command and leaves at once, so nothing is left to wait for.
	const pid_t Middle = fork();
	if (Middle < 0)
	{
		OutError = DescribeErrno(errno, "/bin/sh");
		return false;
	}
	if (Middle == 0)
	{
		setsid();
		if (fork() == 0)
		{
			if (!WorkingDir.empty() && chdir(WorkingDir.c_str()) != 0)
			{
				_exit(127);
			}
			const int Null = open("/dev/null", O_RDWR);
			if (Null >= 0)
			{
				dup2(Null, STDIN_FILENO);
			}
			execl("/bin/sh", "sh", "-c", CommandLine.c_str(), static_cast<char*>(nullptr));
			_exit(127);
		}
		_exit(0);
	}
	int Status = 0;
	while (waitpid(Middle, &Status, 0) < 0 && errno == EINTR)
	{
	}
	return true;
}
