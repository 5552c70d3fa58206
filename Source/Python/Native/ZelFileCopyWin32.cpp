// Copyright 青石鹤. All Rights Reserved.

// Resolving and copying files with Win32 calls.

#include "ZelFileCopy.h"
#include "ZelWin32Text.h"

#include <vector>

namespace
{
	/** A handle closed on every way out. */
	struct FHandle
	{
		HANDLE Handle = INVALID_HANDLE_VALUE;
		explicit FHandle(HANDLE InHandle) : Handle(InHandle) {}
		FHandle(const FHandle&) = delete;
		FHandle& operator=(const FHandle&) = delete;
		~FHandle()
		{
			if (Handle != INVALID_HANDLE_VALUE)
			{
				CloseHandle(Handle);
			}
		}
		bool IsValid() const { return Handle != INVALID_HANDLE_VALUE; }
	};

	constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

	bool Fail(ZelNative::FFileError& OutError, const std::string& Path)
	{
		const DWORD Code = GetLastError();
		OutError.Code = static_cast<int>(Code);
		OutError.Message = ZelNative::Win32ErrorMessage(Code);
		OutError.Path = Path;
		return false;
	}

	bool SameFile(const BY_HANDLE_FILE_INFORMATION& A, const BY_HANDLE_FILE_INFORMATION& B)
	{
		return A.dwVolumeSerialNumber == B.dwVolumeSerialNumber && A.nFileIndexHigh == B.nFileIndexHigh && A.nFileIndexLow == B.nFileIndexLow;
	}

	bool RefuseSameFile(ZelNative::FFileError& OutError, const std::string& Destination)
	{
		OutError.bSameFile = true;
		OutError.Path = Destination;
		return false;
	}

	/** Whether Path names the file described by Info; false when it cannot be opened. */
	bool NamesFile(const std::wstring& Path, const BY_HANDLE_FILE_INFORMATION& Info)
	{
		const FHandle File(CreateFileW(Path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
		BY_HANDLE_FILE_INFORMATION Other{};
		return File.IsValid() && GetFileInformationByHandle(File.Handle, &Other) && SameFile(Other, Info);
	}

	/** "\\?\C:\x" as "C:\x" and "\\?\UNC\server\share" as "\\server\share". */
	std::wstring WithoutLongPathPrefix(const std::wstring& Path)
	{
		if (Path.rfind(L"\\\\?\\UNC\\", 0) == 0)
		{
			return L"\\\\" + Path.substr(8);
		}
		if (Path.rfind(L"\\\\?\\", 0) == 0)
		{
			return Path.substr(4);
		}
		return Path;
	}
}

bool ZelNative::FFileResolver::ResolveRegularFile(const std::string& Path, std::string& OutResolved)
{
	const FHandle File(CreateFileW(WideFromUtf8(Path).c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
	BY_HANDLE_FILE_INFORMATION Info{};
	if (!File.IsValid() || !GetFileInformationByHandle(File.Handle, &Info) || (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
	{
		return false;
	}
	const DWORD Flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
	const DWORD Needed = GetFinalPathNameByHandleW(File.Handle, nullptr, 0, Flags);
	if (Needed == 0)
	{
		return false;
	}
	std::vector<wchar_t> Buffer(Needed);
	const DWORD Length = GetFinalPathNameByHandleW(File.Handle, Buffer.data(), Needed, Flags);
	if (Length == 0 || Length >= Needed)
	{
		return false;
	}
	OutResolved = Utf8FromWide(WithoutLongPathPrefix(std::wstring(Buffer.data(), Length)));
	return true;
}

bool ZelNative::CopyFileKeepingTimes(const std::string& Source, const std::string& Destination, FFileError& OutError)
{
	const std::wstring WideDestination = WideFromUtf8(Destination);
	const FHandle In(CreateFileW(WideFromUtf8(Source).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
	BY_HANDLE_FILE_INFORMATION From{};
	if (!In.IsValid() || !GetFileInformationByHandle(In.Handle, &From))
	{
		return Fail(OutError, Source);
	}

	const DWORD Existing = GetFileAttributesW(WideDestination.c_str());
	if (Existing != INVALID_FILE_ATTRIBUTES && (Existing & FILE_ATTRIBUTE_DIRECTORY) == 0 && (Existing & FILE_ATTRIBUTE_READONLY) != 0)
	{
		if (NamesFile(WideDestination, From))
		{
			return RefuseSameFile(OutError, Destination);
		}
		if (!SetFileAttributesW(WideDestination.c_str(), Existing & ~FILE_ATTRIBUTE_READONLY))
		{
			return Fail(OutError, Destination);
		}
	}

	// Opened without truncation: the data goes only once the destination is known not to be the source.
	FHandle Out(CreateFileW(WideDestination.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
		nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
	BY_HANDLE_FILE_INFORMATION To{};
	if (!Out.IsValid() || !GetFileInformationByHandle(Out.Handle, &To))
	{
		return Fail(OutError, Destination);
	}
	if (SameFile(To, From))
	{
		return RefuseSameFile(OutError, Destination);
	}
	if (!SetEndOfFile(Out.Handle))
	{
		return Fail(OutError, Destination);
	}

	std::vector<char> Buffer(1 << 20);
	while (true)
	{
		DWORD Read = 0;
		if (!ReadFile(In.Handle, Buffer.data(), static_cast<DWORD>(Buffer.size()), &Read, nullptr))
		{
			return Fail(OutError, Source);
		}
		if (Read == 0)
		{
			break;
		}
		for (DWORD Written = 0; Written < Read;)
		{
			DWORD Step = 0;
			if (!WriteFile(Out.Handle, Buffer.data() + Written, Read - Written, &Step, nullptr))
			{
				return Fail(OutError, Destination);
			}
			Written += Step;
		}
	}
	// The times as they are after the read, as a copy followed by copying the metadata leaves them.
	if (!GetFileInformationByHandle(In.Handle, &From))
	{
		return Fail(OutError, Source);
	}
	if (!SetFileTime(Out.Handle, nullptr, &From.ftLastAccessTime, &From.ftLastWriteTime))
	{
		return Fail(OutError, Destination);
	}
	const HANDLE Written = Out.Handle;
	Out.Handle = INVALID_HANDLE_VALUE;
	if (!CloseHandle(Written))
	{
		return Fail(OutError, Destination);
	}

	// The permission bits Windows keeps: read-only or not, as the source is.
	const DWORD Attributes = GetFileAttributesW(WideDestination.c_str());
	const DWORD Wanted = (Attributes & ~FILE_ATTRIBUTE_READONLY) | (From.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
	if (Attributes == INVALID_FILE_ATTRIBUTES || (Wanted != Attributes && !SetFileAttributesW(WideDestination.c_str(), Wanted)))
	{
		return Fail(OutError, Destination);
	}
	return true;
}
