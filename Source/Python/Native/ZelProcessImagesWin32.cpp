// Copyright 青石鹤. All Rights Reserved.

// The running processes' image paths through psapi and kernel32.

#include "ZelNativeOs.h"
#include "ZelProcessWalk.h"
#include "ZelWin32Text.h"

#include <psapi.h>

namespace
{
	// Forwards the generic walk's calls to the real Win32 functions through a stateless adapter,
	// and converts each UTF-16 path to UTF-8 before the caller's visitor sees it; the visitor's
	// true result passes back unchanged and ends the walk.
	struct FWin32ProcessApi
	{
		using FDword = DWORD;
		using FHandle = HANDLE;
		using FChar = wchar_t;

		BOOL Enumerate(DWORD* Ids, DWORD Bytes, DWORD* BytesFilled) { return ::EnumProcesses(Ids, Bytes, BytesFilled); }
		HANDLE Open(DWORD Access, bool bInherit, DWORD Id) { return ::OpenProcess(Access, bInherit ? TRUE : FALSE, Id); }
		BOOL QueryImagePath(HANDLE Process, DWORD Flags, wchar_t* Buffer, DWORD* Size)
		{
			return ::QueryFullProcessImageNameW(Process, Flags, Buffer, Size);
		}
		void Close(HANDLE Handle) { ::CloseHandle(Handle); }
	};
}

bool ZelNative::ForEachProcessImage(const FProcessImageVisitor& Visitor)
{
	FWin32ProcessApi Api;
	return WalkProcessImages(Api, [&Visitor](const std::wstring& Path) { return Visitor(Utf8FromWide(Path)); });
}
