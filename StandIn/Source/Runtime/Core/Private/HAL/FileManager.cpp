/*
 * Implements the file manager interface on POSIX calls. Engine paths are first turned into
 * absolute native strings, and the helpers in the unnamed namespace then work on those alone.
 * Names read from the system are converted back before they reach the caller. Failures are
 * reported through return values, with a log warning in some cases. Copy and Move create the
 * destination folder first, and both recursive and flat searches share the same directory listing
 * and wildcard matcher.
 */
#include "HAL/FileManager.h"

#include "Misc/Paths.h"
#include "Misc/UnicodeTranscode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogFileManager, Log, All);

using UE::Core::Private::FromNativePath;

namespace
{
	/**
	 * Native spelling of an engine path. A relative path is relative to the base directory (the Binaries folder), as
	 * FPaths::ConvertRelativePathToFull makes it and as the engine's platform file resolves it; the engine loop also makes
	 * that folder the working directory, so relative paths given to the operating system land in the same place.
	 */
	std::string ToNativePath(const TCHAR* Path)
	{
		// An empty path stays empty, which StatPath then reports as missing.
		if (!Path || !*Path)
		{
			return std::string();
		}
		return UE::Core::Private::ToNativePath(*FPaths::ConvertRelativePathToFull(FString(Path)));
	}

	/** Whether every folder name of the path is one Windows accepts: none of < > : " | ? * or control characters (a drive's ':' aside). */
	bool HasValidFolderNames(const TCHAR* Path)
	{
		FString Rest = Path ? Path : TEXT("");
		// A leading drive such as "C:" is cut off, so its colon is not taken for a forbidden
		// character.
		if (Rest.Len() >= 2 && Rest[1] == TEXT(':') && FChar::IsAlpha(Rest[0]))
		{
			Rest.RightChopInline(2);
		}
		for (const TCHAR Char : Rest)
		{
			if (Char < 0x20 || FCString::Strchr(TEXT("<>:\"|?*"), Char))
			{
				return false;
			}
		}
		return true;
	}

	bool StatPath(const std::string& Path, struct stat& Info)
	{
		// stat follows symbolic links, so a link to a folder counts as a folder and a broken link
		// as missing.
		return !Path.empty() && ::stat(Path.c_str(), &Info) == 0;
	}

	bool IsNativeDirectory(const std::string& Path)
	{
		struct stat Info;
		return StatPath(Path, Info) && S_ISDIR(Info.st_mode);
	}

	bool IsNativeFile(const std::string& Path)
	{
		struct stat Info;
		// Whatever exists and is not a directory counts as a file, including devices and pipes.
		return StatPath(Path, Info) && !S_ISDIR(Info.st_mode);
	}

	/** Native spelling of an engine path: '/' separators, no trailing separator. */
	std::string NativeDirectory(const TCHAR* Path)
	{
		FString Normalized = Path ? Path : TEXT("");
		FPaths::NormalizeDirectoryName(Normalized);
		return ToNativePath(*Normalized);
	}

	TCHAR ToLowerAscii(TCHAR Char)
	{
		// Only A to Z are folded; other letters must match exactly.
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? TCHAR(Char + 32) : Char;
	}

	/** '*' and '?' wildcards, ignoring case. */
	bool MatchesWildcard(const TCHAR* Name, const TCHAR* Pattern)
	{
		// These remember the latest '*' and where its match began. On a mismatch the star takes in
		// one more character and matching restarts after it. For "abcbd" and "*bd" the first "b"
		// fails at "c", and the star grows until the last "bd" fits.
		const TCHAR* StarPattern = nullptr;
		const TCHAR* StarName = nullptr;
		while (*Name)
		{
			if (*Pattern == TEXT('*'))
			{
				StarPattern = ++Pattern;
				StarName = Name;
			}
			else if (*Pattern == TEXT('?') || ToLowerAscii(*Pattern) == ToLowerAscii(*Name))
			{
				++Pattern;
				++Name;
			}
			else if (StarPattern)
			{
				Pattern = StarPattern;
				Name = ++StarName;
			}
			else
			{
				return false;
			}
		}
		// Stars left at the end match nothing, so "abc*" accepts "abc".
		while (*Pattern == TEXT('*'))
		{
			++Pattern;
		}
		return *Pattern == 0;
	}

	struct FNativeEntry
	{
		std::string Name;
		bool bIsDirectory = false;
	};

	/** Directory entries sorted by name, without "." and "..". */
	std::vector<FNativeEntry> ListDirectory(const std::string& Directory)
	{
		std::vector<FNativeEntry> Entries;
		DIR* Handle = ::opendir(Directory.empty() ? "." : Directory.c_str());
		// A folder that cannot be opened looks the same as an empty one to the caller.
		if (!Handle)
		{
			return Entries;
		}
		while (dirent* Entry = ::readdir(Handle))
		{
			const std::string Name = Entry->d_name;
			if (Name == "." || Name == "..")
			{
				continue;
			}
			Entries.push_back({ Name, IsNativeDirectory((Directory.empty() ? std::string(".") : Directory) + "/" + Name) });
		}
		::closedir(Handle);
		// readdir promises no order, so sorting keeps search results repeatable.
		std::sort(Entries.begin(), Entries.end(), [](const FNativeEntry& A, const FNativeEntry& B) { return A.Name < B.Name; });
		return Entries;
	}

	// Removes the contents before the folder, because rmdir accepts only empty directories. The
	// first failure stops the work, and what was deleted by then stays deleted.
	bool DeleteTree(const std::string& Path)
	{
		for (const FNativeEntry& Entry : ListDirectory(Path))
		{
			const std::string Child = Path + "/" + Entry.Name;
			struct stat Info;
			// bIsDirectory follows links, so lstat is needed to spot a link to a folder. Such a
			// link is unlinked itself and its target's contents are left alone.
			const bool bIsLink = ::lstat(Child.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode);
			if (Entry.bIsDirectory && !bIsLink)
			{
				if (!DeleteTree(Child))
				{
					return false;
				}
			}
			else if (::unlink(Child.c_str()) != 0)
			{
				return false;
			}
		}
		return ::rmdir(Path.c_str()) == 0;
	}

	bool CopyNativeFile(const std::string& Dest, const std::string& Src)
	{
		const int SrcFd = ::open(Src.c_str(), O_RDONLY | O_CLOEXEC);
		if (SrcFd < 0)
		{
			return false;
		}
		struct stat Info;
		::fstat(SrcFd, &Info);
		// The source's permission bits apply only if the file is created here, reduced by the
		// process umask. An existing file is truncated and keeps its own mode.
		const int DestFd = ::open(Dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, Info.st_mode & 0777);
		if (DestFd < 0)
		{
			::close(SrcFd);
			return false;
		}
		bool bOk = true;
		char Buffer[1 << 16];
		for (;;)
		{
			const ssize_t Read = ::read(SrcFd, Buffer, sizeof(Buffer));
			if (Read == 0)
			{
				break;
			}
			if (Read < 0)
			{
				// A signal interrupted the read before any data arrived, so it is simply tried
				// again.
				if (errno == EINTR)
				{
					continue;
				}
				bOk = false;
				break;
			}
			ssize_t Written = 0;
			while (Written < Read)
			{
				// write may accept fewer bytes than asked, so the loop continues from the first
				// unwritten one.
				const ssize_t Step = ::write(DestFd, Buffer + Written, size_t(Read - Written));
				if (Step < 0 && errno == EINTR)
				{
					continue;
				}
				if (Step <= 0)
				{
					bOk = false;
					break;
				}
				Written += Step;
			}
			if (!bOk)
			{
				break;
			}
		}
		::close(SrcFd);
		// close stands first so that it runs even after an error. It can also report a late write
		// failure, which makes the copy fail.
		bOk = (::close(DestFd) == 0) && bOk;
		return bOk;
	}

	class FFileManagerGeneric final : public IFileManager
	{
	public:
		bool MakeDirectory(const TCHAR* Path, bool Tree) override
		{
			const std::string Native = NativeDirectory(Path);
			if (Native.empty() || !HasValidFolderNames(Path))
			{
				return false;
			}
			// A folder that already exists counts as success.
			if (IsNativeDirectory(Native))
			{
				return true;
			}
			if (Tree)
			{
				const size_t Slash = Native.find_last_of('/');
				// Slash > 0 ends the recursion at the root: for "/a" the slash is at 0 and no
				// parent is created.
				if (Slash != std::string::npos && Slash > 0)
				{
					const FString Parent = FromNativePath(Native.substr(0, Slash).c_str());
					if (!MakeDirectory(*Parent, true))
					{
						return false;
					}
				}
			}
			// mkdir fails if another process made the folder since the check above, so its
			// existence is tested once more.
			return ::mkdir(Native.c_str(), 0777) == 0 || IsNativeDirectory(Native);
		}

		bool DirectoryExists(const TCHAR* InDirectory) override
		{
			return IsNativeDirectory(NativeDirectory(InDirectory));
		}

		bool FileExists(const TCHAR* Filename) override
		{
			return IsNativeFile(ToNativePath(Filename));
		}

		int64 FileSize(const TCHAR* Filename) override
		{
			struct stat Info;
			if (!StatPath(ToNativePath(Filename), Info) || S_ISDIR(Info.st_mode))
			{
				// A missing path and a directory both give -1, which keeps them apart from an
				// empty file's 0.
				return -1;
			}
			return int64(Info.st_size);
		}

		bool IsReadOnly(const TCHAR* Filename) override
		{
			const std::string Native = ToNativePath(Filename);
			struct stat Info;
			// Looks only at the owner's write bit, not at whether this process may write. A
			// missing file is not read-only.
			return StatPath(Native, Info) && (Info.st_mode & S_IWUSR) == 0;
		}

		bool Delete(const TCHAR* Filename, bool RequireExists, bool EvenReadOnly, bool Quiet) override
		{
			const std::string Native = ToNativePath(Filename);
			if (!IsNativeFile(Native))
			{
				if (RequireExists && !Quiet)
				{
					UE_LOG(LogFileManager, Warning, TEXT("Error deleting file: %s (file does not exist)"), Filename);
				}
				// Deleting a missing file succeeds unless the caller insisted that it exist.
				return !RequireExists;
			}
			// This check is needed because unlink depends on the folder's permissions and would
			// remove a read-only file without complaint.
			if (!EvenReadOnly && IsReadOnly(Filename))
			{
				if (!Quiet)
				{
					UE_LOG(LogFileManager, Warning, TEXT("Error deleting file: %s (file is read-only)"), Filename);
				}
				return false;
			}
			if (::unlink(Native.c_str()) != 0)
			{
				if (!Quiet)
				{
					UE_LOG(LogFileManager, Warning, TEXT("Error deleting file: %s (errno %d)"), Filename, int32(errno));
				}
				return false;
			}
			return true;
		}

		bool DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree) override
		{
			const std::string Native = NativeDirectory(Path);
			if (!IsNativeDirectory(Native))
			{
				return !RequireExists;
			}
			// Without Tree, rmdir refuses a folder that still has entries.
			return Tree ? DeleteTree(Native) : ::rmdir(Native.c_str()) == 0;
		}

		uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes) override
		{
			const std::string NativeSrc = ToNativePath(Src);
			const std::string NativeDest = ToNativePath(Dest);
			if (!IsNativeFile(NativeSrc))
			{
				return COPY_Fail;
			}
			if (IsNativeFile(NativeDest))
			{
				if (!Replace || (!EvenIfReadOnly && IsReadOnly(Dest)))
				{
					return COPY_Fail;
				}
			}
			// The result is not checked here; if the folder cannot be made, opening the
			// destination fails and the copy returns COPY_Fail.
			MakeDirectory(*FPaths::GetPath(FString(Dest)), true);
			return CopyNativeFile(NativeDest, NativeSrc) ? COPY_OK : COPY_Fail;
		}

		bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes, bool bDoNotRetryOrError) override
		{
			const std::string NativeSrc = ToNativePath(Src);
			const std::string NativeDest = ToNativePath(Dest);
			struct stat Info;
			if (!StatPath(NativeSrc, Info))
			{
				return false;
			}
			// Info is reused only to learn whether the destination exists.
			if (StatPath(NativeDest, Info))
			{
				if (!Replace || (!EvenIfReadOnly && IsReadOnly(Dest)))
				{
					return false;
				}
			}
			MakeDirectory(*FPaths::GetPath(FString(Dest)), true);
			if (::rename(NativeSrc.c_str(), NativeDest.c_str()) == 0)
			{
				return true;
			}
			// rename cannot cross file systems and reports EXDEV, so a file is copied and its
			// source then removed. Folders have no such fallback.
			if (errno == EXDEV && IsNativeFile(NativeSrc) && CopyNativeFile(NativeDest, NativeSrc))
			{
				return ::unlink(NativeSrc.c_str()) == 0;
			}
			if (!bDoNotRetryOrError)
			{
				UE_LOG(LogFileManager, Warning, TEXT("Error moving file '%s' to '%s' (errno %d)"), Src, Dest, int32(errno));
			}
			return false;
		}

		// Adds bare names without their folder, and does not clear FileNames first. The last part
		// of Filename is the pattern and the rest is the folder to list.
		void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories) override
		{
			const FString WildcardPath = Filename ? Filename : TEXT("");
			FString Pattern = FPaths::GetCleanFilename(WildcardPath);
			// The matcher treats the dot literally, so "*.*" would miss names without an
			// extension, such as "Makefile".
			if (Pattern == TEXT("*.*"))
			{
				Pattern = TEXT("*");
			}
			for (const FNativeEntry& Entry : ListDirectory(NativeDirectory(*FPaths::GetPath(WildcardPath))))
			{
				const FString Name = FromNativePath(Entry.Name.c_str());
				if ((Entry.bIsDirectory ? Directories : Files) && MatchesWildcard(*Name, *Pattern))
				{
					FileNames.Add(Name);
				}
			}
		}

		void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension) override
		{
			FString Wildcard = TEXT("*");
			if (FileExtension && *FileExtension)
			{
				// The dot is optional for callers: "txt" and ".txt" both give "*.txt".
				if (FileExtension[0] != TEXT('.'))
				{
					Wildcard += TEXT(".");
				}
				Wildcard += FileExtension;
			}
			FindFiles(FoundFiles, *FPaths::Combine(FString(Directory), Wildcard), true, false);
		}

		// Unlike FindFiles, this adds each name joined to its folder, starting from
		// StartDirectory, and can clear the list first.
		void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames) override
		{
			if (bClearFileNames)
			{
				FileNames.Empty();
			}
			FString Start = StartDirectory ? StartDirectory : TEXT("");
			FPaths::NormalizeDirectoryName(Start);
			FindFilesRecursiveInternal(FileNames, Start, FString(Filename), Files, Directories);
		}

		FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename) override
		{
			return FPaths::ConvertRelativePathToFull(FString(Filename));
		}

		FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename) override
		{
			return FPaths::ConvertRelativePathToFull(FString(Filename));
		}

	private:
		void FindFilesRecursiveInternal(TArray<FString>& FileNames, const FString& Directory, const FString& Pattern, bool Files, bool Directories)
		{
			const FString EffectivePattern = Pattern == TEXT("*.*") ? FString(TEXT("*")) : Pattern;
			for (const FNativeEntry& Entry : ListDirectory(ToNativePath(*Directory)))
			{
				const FString Name = FromNativePath(Entry.Name.c_str());
				const FString FullPath = FPaths::Combine(Directory, Name);
				if ((Entry.bIsDirectory ? Directories : Files) && MatchesWildcard(*Name, *EffectivePattern))
				{
					FileNames.Add(FullPath);
				}
				if (Entry.bIsDirectory)
				{
					// The pattern limits what is listed, not where the search goes: with "*.txt"
					// the folder "sub" is not added, yet "sub/a.txt" is found. A folder's own
					// entry comes before its contents.
					FindFilesRecursiveInternal(FileNames, FullPath, Pattern, Files, Directories);
				}
			}
		}
	};
}

IFileManager& IFileManager::Get()
{
	// Created on the first call; C++ guarantees that this initialisation happens once even if
	// several threads arrive together.
	static FFileManagerGeneric Singleton;
	return Singleton;
}
