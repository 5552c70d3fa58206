// Copyright 青石鹤. All Rights Reserved.

// A windowless detached process from an argument list.

#include "ZelDetachedStart.h"
#include "ZelWin32Text.h"

namespace
{
	/** One argument quoted so that CommandLineToArgvW and the C runtime read it back unchanged. */
	std::wstring QuoteWindowsArgument(const std::wstring& Argument)
	{
		if (!Argument.empty() && Argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
		{
			return Argument;
		}
		std::wstring Quoted = L"\"";
		std::size_t Backslashes = 0;
		for (const wchar_t Character : Argument)
		{
			if (Character == L'\\')
			{
				++Backslashes;
				continue;
			}
			// Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they are.
			Quoted.append(Character == L'"' ? Backslashes * 2 + 1 : Backslashes, L'\\');
			Backslashes = 0;
			Quoted.push_back(Character);
		}
		Quoted.append(Backslashes * 2, L'\\');
		Quoted.push_back(L'"');
		return Quoted;
	}
}

bool ZelNative::StartDetached(const std::vector<std::string>& Arguments, std::string& OutError)
{
	if (Arguments.empty())
	{
		OutError = "no program to start";
		return false;
	}
	const std::wstring Program = WideFromUtf8(Arguments.front());
	std::wstring CommandLine;
	for (const std::string& Argument : Arguments)
	{
		if (!CommandLine.empty())
		{
			CommandLine.push_back(L' ');
		}
		CommandLine += QuoteWindowsArgument(WideFromUtf8(Argument));
	}
	std::vector<wchar_t> CommandBuffer(CommandLine.begin(), CommandLine.end());
	CommandBuffer.push_back(L'\0');

	STARTUPINFOW StartupInfo{};
	StartupInfo.cb = sizeof(StartupInfo);
	PROCESS_INFORMATION ProcessInfo{};
	// The program is named on its own, so no search path or command interpreter picks what runs.
	if (!CreateProcessW(Program.c_str(), CommandBuffer.data(), nullptr, nullptr, FALSE,
			CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &StartupInfo, &ProcessInfo))
	{
		OutError = DescribeWin32Error(GetLastError());
		return false;
	}
	CloseHandle(ProcessInfo.hThread);
	CloseHandle(ProcessInfo.hProcess);
	return true;
}
