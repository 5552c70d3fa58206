// Copyright 青石鹤. All Rights Reserved.

// A command line started in a console window of its own.

#include "ZelNativeOs.h"
#include "ZelWin32Text.h"

#include <vector>

bool ZelNative::StartInNewConsole(const std::string& CommandLine, const std::string& WorkingDir, std::string& OutError)
{
	const std::wstring WideCommand = WideFromUtf8(CommandLine);
	const std::wstring WideDir = WideFromUtf8(WorkingDir);
	// CreateProcessW may write into the command-line buffer.
	std::vector<wchar_t> CommandBuffer(WideCommand.begin(), WideCommand.end());
	CommandBuffer.push_back(L'\0');

	STARTUPINFOW StartupInfo{};
	StartupInfo.cb = sizeof(StartupInfo);
	PROCESS_INFORMATION ProcessInfo{};
	if (!CreateProcessW(nullptr, CommandBuffer.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE, nullptr,
			WideDir.empty() ? nullptr : WideDir.c_str(), &StartupInfo, &ProcessInfo))
	{
		OutError = DescribeWin32Error(GetLastError());
		return false;
	}
	CloseHandle(ProcessInfo.hThread);
	CloseHandle(ProcessInfo.hProcess);
	return true;
}
