// Copyright 青石鹤. All Rights Reserved.

#pragma once

// UTF-8 <-> UTF-16 for the Win32 sources, and the text of a Win32 error code.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace ZelNative
{
	// Converts between UTF-8 and UTF-16 by calling the Win32 function twice, first without an
	// output buffer to learn the length, then to fill a string of that size. Empty input returns
	// early because the API treats a zero length as an error. Lengths are passed explicitly, so no
	// terminator is counted. System error text arrives as UTF-16 and takes the same conversion.
	inline std::wstring WideFromUtf8(const std::string& Text)
	{
		if (Text.empty())
		{
			return std::wstring();
		}
		const int Length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0);
		std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
		MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Wide.data(), Length);
		return Wide;
	}

	inline std::string Utf8FromWide(const std::wstring& Wide)
	{
		if (Wide.empty())
		{
			return std::string();
		}
		const int Length = WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), nullptr, 0, nullptr, nullptr);
		std::string Text(static_cast<std::size_t>(Length), '\0');
		WideCharToMultiByte(CP_UTF8, 0, Wide.data(), static_cast<int>(Wide.size()), Text.data(), Length, nullptr, nullptr);
		return Text;
	}

	/** The system's message for a Win32 error code, without its line end. */
	inline std::string Win32ErrorMessage(DWORD Code)
	{
		wchar_t* Message = nullptr;
		const DWORD Length = FormatMessageW(
			FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
			nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Message), 0, nullptr);
		std::wstring Text = Length && Message ? std::wstring(Message, Length) : std::wstring();
		if (Message)
		{
			LocalFree(Message);
		}
		while (!Text.empty() && (Text.back() == L'\r' || Text.back() == L'\n' || Text.back() == L' '))
		{
			Text.pop_back();
		}
		return Utf8FromWide(Text);
	}

	/** "[WinError <code>] <system message>", the form Python gives a Windows error. */
	inline std::string DescribeWin32Error(DWORD Code)
	{
		return "[WinError " + std::to_string(Code) + "] " + Win32ErrorMessage(Code);
	}
}
