// Copyright 青石鹤. All Rights Reserved.

// A detached process from an argument list, in a session of its own.

#include "ZelDetachedStart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool ZelNative::StartDetached(const std::vector<std::string>& Arguments, std::string& OutError)
{
	if (Arguments.empty())
	{
		OutError = "no program to start";
		return false;
	}
	const std::string& Program = Arguments.front();
	// Checked before forking, while errno can still be reported to the caller. The path is used as
	// given, without a PATH search.
	if (access(Program.c_str(), X_OK) != 0)
	{
		OutError = "[Errno " + std::to_string(errno) + "] " + std::strerror(errno) + ": '" + Program + "'";
		return false;
	}
	std::vector<char*> Argv;
	for (const std::string& Argument : Arguments)
	{
		// These pointers borrow the caller's strings; execv does not modify them.
		Argv.push_back(const_cast<char*>(Argument.c_str()));
	}
	Argv.push_back(nullptr);

	// Prepared before fork: only async-signal-safe calls run in the children.
	const long MaxDescriptor = sysconf(_SC_OPEN_MAX);
	const pid_t Middle = fork();
	if (Middle < 0)
	{
		OutError = "[Errno " + std::to_string(errno) + "] " + std::strerror(errno);
		return false;
	}
	if (Middle == 0)
	{
		// The second child inherits this new session without leading it, so it cannot gain a
		// controlling terminal by opening one.
		setsid();
		if (fork() == 0)
		{
			const int Null = open("/dev/null", O_RDWR);
			if (Null >= 0)
			{
				dup2(Null, STDIN_FILENO);
				dup2(Null, STDOUT_FILENO);
				dup2(Null, STDERR_FILENO);
			}
			// Starts above the standard streams; a limit of 1024 closes 3 to 1023.
			for (long Descriptor = 3; Descriptor < MaxDescriptor && Descriptor < 65536; ++Descriptor)
			{
				close(static_cast<int>(Descriptor));
			}
			execv(Argv[0], Argv.data());
			// Skips the exit handlers and buffered output copied from the parent.
			_exit(127);
		}
		_exit(0);
	}
	int Status = 0;
	// Reaps the middle child, retrying when a signal interrupts the wait.
	while (waitpid(Middle, &Status, 0) < 0 && errno == EINTR)
	{
	}
	return true;
}
