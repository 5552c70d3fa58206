// Copyright 青石鹤. All Rights Reserved.

// Resolving and copying files with POSIX calls; the data goes through sendfile where it can.

#include "ZelFileCopy.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
	/** A descriptor closed on every way out. */
	struct FDescriptor
	{
		int Fd = -1;
		explicit FDescriptor(int InFd) : Fd(InFd) {}
		FDescriptor(const FDescriptor&) = delete;
		FDescriptor& operator=(const FDescriptor&) = delete;
		~FDescriptor()
		{
			if (Fd >= 0)
			{
				close(Fd);
			}
		}
	};

	bool Fail(ZelNative::FFileError& OutError, const std::string& Path)
	{
		OutError.Code = errno;
		OutError.Message = std::strerror(errno);
		OutError.Path = Path;
		return false;
	}

	bool SameFile(const struct stat& A, const struct stat& B)
	{
		return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
	}

	bool RefuseSameFile(ZelNative::FFileError& OutError, const std::string& Destination)
	{
		OutError.bSameFile = true;
		OutError.Path = Destination;
		return false;
	}

	/** Source's data after Destination's (empty) start; sendfile, or read and write where the file systems refuse it. */
	bool CopyData(int From, int To, const std::string& Source, const std::string& Destination, ZelNative::FFileError& OutError)
	{
		bool bCopiedAny = false;
		while (true)
		{
			const ssize_t Sent = sendfile(To, From, nullptr, 1 << 30);
			if (Sent > 0)
			{
				bCopiedAny = true;
				continue;
			}
			if (Sent == 0)
			{
				return true;
			}
			if (errno == EINTR)
			{
				continue;
			}
			if (!bCopiedAny && (errno == EINVAL || errno == ENOSYS))
			{
				break;
			}
			return Fail(OutError, Destination);
		}
		char Buffer[1 << 16];
		while (true)
		{
			const ssize_t Read = read(From, Buffer, sizeof(Buffer));
			if (Read == 0)
			{
				return true;
			}
			if (Read < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				return Fail(OutError, Source);
			}
			for (ssize_t Written = 0; Written < Read;)
			{
				const ssize_t Step = write(To, Buffer + Written, static_cast<size_t>(Read - Written));
				if (Step < 0)
				{
					if (errno == EINTR)
					{
						continue;
					}
					return Fail(OutError, Destination);
				}
				Written += Step;
			}
		}
	}
}

bool ZelNative::FFileResolver::ResolveRegularFile(const std::string& Path, std::string& OutResolved)
{
	const std::size_t Slash = Path.rfind('/');
	struct stat Status{};
	if (Slash != std::string::npos && Slash + 1 < Path.size() && lstat(Path.c_str(), &Status) == 0 && S_ISREG(Status.st_mode))
	{
		const std::string Folder = Path.substr(0, Slash);
		auto Found = ResolvedFolders.find(Folder);
		if (Found == ResolvedFolders.end())
		{
			char* Resolved = realpath(Folder.empty() ? "/" : Folder.c_str(), nullptr);
			if (!Resolved)
			{
				return false;
			}
			Found = ResolvedFolders.emplace(Folder, Resolved).first;
			std::free(Resolved);
		}
		const std::string& ResolvedFolder = Found->second;
		OutResolved = ResolvedFolder + (ResolvedFolder.back() == '/' ? "" : "/") + Path.substr(Slash + 1);
		return true;
	}
	char* Resolved = realpath(Path.c_str(), nullptr);
	if (!Resolved)
	{
		return false;
	}
	const bool bRegular = stat(Resolved, &Status) == 0 && S_ISREG(Status.st_mode);
	if (bRegular)
	{
		OutResolved = Resolved;
	}
	std::free(Resolved);
	return bRegular;
}

bool ZelNative::CopyFileKeepingTimes(const std::string& Source, const std::string& Destination, FFileError& OutError)
{
	const FDescriptor In(open(Source.c_str(), O_RDONLY | O_CLOEXEC));
	struct stat From{};
	if (In.Fd < 0 || fstat(In.Fd, &From) != 0)
	{
		return Fail(OutError, Source);
	}

	// Opened without truncation: the data goes only once the destination is known not to be the source.
	const mode_t Mode = From.st_mode & 07777;
	const auto OpenDestination = [&]() { return open(Destination.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, Mode & 0777); };
	FDescriptor Out(OpenDestination());
	if (Out.Fd < 0 && errno == EACCES)
	{
		// A read-only copy left by an earlier run is made writable and opened again.
		struct stat Existing{};
		if (lstat(Destination.c_str(), &Existing) == 0 && S_ISREG(Existing.st_mode) && (Existing.st_mode & S_IWUSR) == 0)
		{
			if (SameFile(Existing, From))
			{
				return RefuseSameFile(OutError, Destination);
			}
			if (chmod(Destination.c_str(), (Existing.st_mode & 07777) | S_IWUSR) != 0)
			{
				return Fail(OutError, Destination);
			}
			Out.Fd = OpenDestination();
		}
		else
		{
			errno = EACCES;
		}
	}
	struct stat To{};
	if (Out.Fd < 0 || fstat(Out.Fd, &To) != 0)
	{
		return Fail(OutError, Destination);
	}
	if (SameFile(To, From))
	{
		return RefuseSameFile(OutError, Destination);
	}
	if (To.st_size != 0 && ftruncate(Out.Fd, 0) != 0)
	{
		return Fail(OutError, Destination);
	}
	// The times as they are after the read, as a copy followed by copying the metadata leaves them.
	if (!CopyData(In.Fd, Out.Fd, Source, Destination, OutError))
	{
		return false;
	}
	if (fstat(In.Fd, &From) != 0)
	{
		return Fail(OutError, Source);
	}
	const struct timespec Times[2] = {From.st_atim, From.st_mtim};
	if (((To.st_mode & 07777) != Mode && fchmod(Out.Fd, Mode) != 0) || futimens(Out.Fd, Times) != 0)
	{
		return Fail(OutError, Destination);
	}
	const int Fd = Out.Fd;
	Out.Fd = -1;
	if (close(Fd) != 0)
	{
		return Fail(OutError, Destination);
	}
	return true;
}
