// Copyright 青石鹤. All Rights Reserved.

// A windowless detached process from an argument list.

#include "ZelDetachedStart.h"
#include "ZelWin32Text.h"
#include "ZelWindowsCommandLine.h"

bool ZelNative::StartDetached(const std::vector<std::string>& Arguments, std::string& OutError)
{
	if (Arguments.empty())
	{
		OutError = "no program to start";
		return false;
	}
	std::vector<std::wstring> WideArguments;
	for (const std::string& Argument : Arguments)
	{
		WideArguments.push_back(WideFromUtf8(Argument));
	}
	const std::wstring CommandLine = WindowsCommandLine(WideArguments);
	std::vector<wchar_t> CommandBuffer(CommandLine.begin(), CommandLine.end());
	CommandBuffer.push_back(L'\0');

	STARTUPINFOW StartupInfo{};
	StartupInfo.cb = sizeof(StartupInfo);
	PROCESS_INFORMATION ProcessInfo{};
	// The program is named on its own, so no search path or command interpreter picks what runs.
	if (!CreateProcessW(WideArguments.front().c_str(), CommandBuffer.data(), nullptr, nullptr, FALSE,
			CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &StartupInfo, &ProcessInfo))
	{
		OutError = DescribeWin32Error(GetLastError());
		return false;
	}
	CloseHandle(ProcessInfo.hThread);
	CloseHandle(ProcessInfo.hProcess);
	return true;
}
