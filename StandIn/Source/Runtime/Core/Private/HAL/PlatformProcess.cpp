/*
 * Implements the process services for Linux: where the running module and executable live, the
 * working directory, shared library loading, and running a child program with its output captured.
 * The path getters compute their string once in a function-local static and return a pointer into
 * it, so callers must not free it. Strings cross between TCHAR and native bytes at each system
 * call. ExecProcess ties the helpers together: it splits the parameters, forks, drains the child's
 * pipes and then reaps it.
 */
#include "HAL/PlatformProcess.h"

#include "Misc/UnicodeTranscode.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogLinux, Log, All);

namespace
{
	// Splits at spaces outside double quotes and drops the quotes themselves. For example, a "b c"
	// d gives the three words a, b c and d.
	std::vector<std::string> SplitParams(const std::string& Params)
	{
		std::vector<std::string> Words;
		std::string Word;
		bool bInQuotes = false;
		bool bHasWord = false;
		for (const char Character : Params)
		{
			if (Character == '"')
			{
				bInQuotes = !bInQuotes;
				// A quote starts a word even if nothing follows inside it, so "" yields an empty
				// argument instead of vanishing.
				bHasWord = true;
			}
			else if (Character == ' ' && !bInQuotes)
			{
				if (bHasWord)
				{
					Words.push_back(Word);
				}
				Word.clear();
				bHasWord = false;
			}
			else
			{
				Word += Character;
				bHasWord = true;
			}
		}
		if (bHasWord)
		{
			Words.push_back(Word);
		}
		return Words;
	}

	/** Reads both pipes until the child closes them. */
	void DrainPipes(int OutFd, int ErrFd, std::string& OutText, std::string& ErrText)
	{
		pollfd Fds[2] = { { OutFd, POLLIN, 0 }, { ErrFd, POLLIN, 0 } };
		std::string* Targets[2] = { &OutText, &ErrText };
		int Open = 2;
		// Both pipes are watched together. Reading one to its end first could hang, with the child
		// blocked on writing to the other, full pipe.
		while (Open > 0 && poll(Fds, 2, -1) > 0)
		{
			for (int Index = 0; Index < 2; ++Index)
			{
				if (Fds[Index].fd >= 0 && (Fds[Index].revents & (POLLIN | POLLHUP | POLLERR)))
				{
					char Buffer[4096];
					const ssize_t Read = read(Fds[Index].fd, Buffer, sizeof(Buffer));
					if (Read > 0)
					{
						Targets[Index]->append(Buffer, size_t(Read));
					}
					else
					{
						close(Fds[Index].fd);
						// poll ignores entries with a negative descriptor, so the finished pipe
						// can stay in the array.
						Fds[Index].fd = -1;
						--Open;
					}
				}
			}
		}
	}

	// Keeps the trailing slash: "/opt/app/run" gives "/opt/app/". A path without a slash gives
	// "./".
	FString DirectoryOf(const FString& FilePath)
	{
		FString Result = FilePath;
		for (int32 Index = Result.Len() - 1; Index >= 0; --Index)
		{
			if (Result[Index] == TEXT('/'))
			{
				return Result.Left(Index + 1);
			}
		}
		return FString(TEXT("./"));
	}

	// Falls back to the path as given when realpath cannot resolve it.
	FString ResolveSymlinks(const char* Path)
	{
		char Resolved[PATH_MAX];
		if (realpath(Path, Resolved))
		{
			return UE::Core::Private::FromNativePath(Resolved);
		}
		return UE::Core::Private::FromNativePath(Path);
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	static const FString Dir = []()
	{
		Dl_info Info{};
		// Looks up the module that contains this very function, so in a build with shared
		// libraries the result is the library's directory and not necessarily the executable's.
		if (dladdr(reinterpret_cast<void*>(&FPlatformProcess::BaseDir), &Info) && Info.dli_fname)
		{
			return DirectoryOf(ResolveSymlinks(Info.dli_fname));
		}
		return DirectoryOf(FString(ExecutablePath()));
	}();
	return *Dir;
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	static const FString Path = ResolveSymlinks("/proc/self/exe");
	return *Path;
}

const TCHAR* FPlatformProcess::ExecutableName(bool bRemoveExtension)
{
	static const FString Name = [ ]()
	{
		const FString Path = ExecutablePath();
		const FString Dir = DirectoryOf(Path);
		return Path.Mid(Dir.Len());
	}();
	static const FString NameWithoutExtension = [ ]()
	{
		int32 DotIndex = INDEX_NONE;
		for (int32 Index = Name.Len() - 1; Index >= 0; --Index)
		{
			if (Name[Index] == TEXT('.'))
			{
				DotIndex = Index;
				break;
			}
		}
		// Cuts at the last dot: "a.b.c" becomes "a.b". The test for > 0 leaves a name such as
		// ".tool", whose only dot comes first, whole.
		return DotIndex > 0 ? Name.Left(DotIndex) : Name;
	}();
	return bRemoveExtension ? *NameWithoutExtension : *Name;
}

const TCHAR* FPlatformProcess::UserTempDir()
{
	static const FString Dir = []()
	{
		const char* Env = std::getenv("TMPDIR");
		// An empty TMPDIR counts as unset. The slash added below lets callers append a file name
		// directly.
		FString Result = UE::Core::Private::FromNativePath(Env && *Env ? Env : "/tmp");
		if (!Result.EndsWith(TEXT("/")))
		{
			Result += TEXT("/");
		}
		return Result;
	}();
	return *Dir;
}

FString FPlatformProcess::GetCurrentWorkingDirectory()
{
	char Buffer[PATH_MAX];
	if (getcwd(Buffer, sizeof(Buffer)))
	{
		return UE::Core::Private::FromNativePath(Buffer);
	}
	return FString();
}

bool FPlatformProcess::SetCurrentWorkingDirectoryToBaseDir()
{
	return chdir(UE::Core::Private::ToNativePath(BaseDir()).c_str()) == 0;
}

uint32 FPlatformProcess::GetCurrentProcessId()
{
	return uint32(getpid());
}

void FPlatformProcess::Sleep(float Seconds)
{
	// Zero and negative times give up the time slice without a timed wait.
	if (Seconds > 0.0f)
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
	}
	else
	{
		std::this_thread::yield();
	}
}

const TCHAR* FPlatformProcess::GetModulePrefix()
{
	return TEXT("lib");
}

const TCHAR* FPlatformProcess::GetModuleExtension()
{
	return TEXT("so");
}

void* FPlatformProcess::GetDllHandle(const TCHAR* Filename)
{
	void* Handle = dlopen(UE::Core::Private::ToNativePath(Filename).c_str(), RTLD_LAZY | RTLD_LOCAL);
	if (!Handle)
	{
		// dlerror clears the stored message when read, so it is fetched once and kept.
		const char* Error = dlerror();
		UE_LOG(LogLinux, Warning, TEXT("dlopen failed: %s"), *UE::Core::Private::FromNativePath(Error ? Error : "unknown error"));
	}
	return Handle;
}

void FPlatformProcess::FreeDllHandle(void* DllHandle)
{
	if (DllHandle)
	{
		dlclose(DllHandle);
	}
}

void* FPlatformProcess::GetDllExport(void* DllHandle, const TCHAR* ProcName)
{
	return DllHandle ? dlsym(DllHandle, UE::Core::Private::ToNativePath(ProcName).c_str()) : nullptr;
}

// Runs a program and blocks until it ends. A nonzero exit code still returns true; false means
// that the pipes, the fork or the exec failed.
bool FPlatformProcess::ExecProcess(const TCHAR* URL, const TCHAR* Params, int32* OutReturnCode, FString* OutStdOut, FString* OutStdErr,
	const TCHAR* OptionalWorkingDirectory, bool bShouldEndWithParentProcess)
{
	std::vector<std::string> Words = SplitParams(TCHAR_TO_UTF8(Params ? Params : TEXT("")));
	Words.insert(Words.begin(), std::string(TCHAR_TO_UTF8(URL)));
	std::vector<char*> Argv;
	// Argv points into the strings of Words, so Words must not change from here until the exec.
	for (std::string& Word : Words)
	{
		Argv.push_back(Word.data());
	}
	Argv.push_back(nullptr);
	// Converted before the fork, because allocating in the child of a multithreaded process can
	// deadlock on a lock held by another thread.
	const std::string WorkingDirectory = OptionalWorkingDirectory ? std::string(TCHAR_TO_UTF8(OptionalWorkingDirectory)) : std::string();

	int OutPipe[2];
	int ErrPipe[2];
	int StartPipe[2];
	if (pipe(OutPipe) != 0 || pipe(ErrPipe) != 0 || pipe(StartPipe) != 0)
	{
		return false;
	}
	const pid_t Child = fork();
	if (Child == 0)
	{
		dup2(OutPipe[1], STDOUT_FILENO);
		dup2(ErrPipe[1], STDERR_FILENO);
		close(OutPipe[0]);
		close(ErrPipe[0]);
		close(StartPipe[0]);
		// A successful exec closes this end by itself, so the parent reads end of file. After a
		// failed exec it is still open to carry the failure byte.
		fcntl(StartPipe[1], F_SETFD, FD_CLOEXEC);
		if (!WorkingDirectory.empty() && chdir(WorkingDirectory.c_str()) != 0)
		{
			_exit(127);
		}
		execvp(Argv[0], Argv.data());
		// Tells the parent the program could not be started.
		const char Failed = 1;
		(void)!write(StartPipe[1], &Failed, 1);
		_exit(127);
	}
	// The parent must drop its write ends, or the pipes would never reach end of file and
	// DrainPipes would wait forever.
	close(OutPipe[1]);
	close(ErrPipe[1]);
	close(StartPipe[1]);
	if (Child < 0)
	{
		close(OutPipe[0]);
		close(ErrPipe[0]);
		close(StartPipe[0]);
		return false;
	}
	std::string OutText;
	std::string ErrText;
	// Draining comes before waitpid, since a child stuck on a full pipe could not exit.
	DrainPipes(OutPipe[0], ErrPipe[0], OutText, ErrText);
	char StartFailed = 0;
	const bool bStartFailed = read(StartPipe[0], &StartFailed, 1) == 1;
	close(StartPipe[0]);
	int Status = 0;
	// Reaps the child even when the exec failed, so no zombie is left.
	waitpid(Child, &Status, 0);
	if (bStartFailed)
	{
		return false;
	}
	// A child killed by a signal has no exit code and is reported as -1.
	if (OutReturnCode)
	{
		*OutReturnCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	}
	if (OutStdOut)
	{
		*OutStdOut = UTF8_TO_TCHAR(OutText.c_str());
	}
	if (OutStdErr)
	{
		*OutStdErr = UTF8_TO_TCHAR(ErrText.c_str());
	}
	return true;
}
