// Copyright 青石鹤. All Rights Reserved.

#pragma once

// A Windows command line from an argument list, written so that the C runtime's parser (and
// CommandLineToArgvW) reads every argument back unchanged. Plain code over UTF-16 code units,
// with no Windows headers: the Win32 start uses it with wchar_t, the tests with char16_t.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace ZelNative
{
	/** A program path as the first argument: quoted when it holds a blank; the C runtime reads no escapes there. */
	template <typename TChar>
	std::basic_string<TChar> QuoteWindowsProgram(const std::basic_string<TChar>& Program)
	{
		const auto IsBlank = [](TChar Character) { return Character == TChar(' ') || Character == TChar('\t'); };
		if (!Program.empty() && std::none_of(Program.begin(), Program.end(), IsBlank))
		{
			return Program;
		}
		return TChar('"') + Program + TChar('"');
	}

	/** One later argument: as it is when it needs no quotes, else quoted with its quotes and the backslashes before them escaped. */
	template <typename TChar>
	std::basic_string<TChar> QuoteWindowsArgument(const std::basic_string<TChar>& Argument)
	{
		const auto IsSpecial = [](TChar Character)
		{
			return Character == TChar(' ') || Character == TChar('\t') || Character == TChar('\n') || Character == TChar('\v') || Character == TChar('"');
		};
		if (!Argument.empty() && std::none_of(Argument.begin(), Argument.end(), IsSpecial))
		{
			return Argument;
		}
		std::basic_string<TChar> Quoted(1, TChar('"'));
		std::size_t Backslashes = 0;
		for (const TChar Character : Argument)
		{
			if (Character == TChar('\\'))
			{
				++Backslashes;
				continue;
			}
			// Backslashes before a quote are doubled and the quote escaped; elsewhere they stand as they are.
			Quoted.append(Character == TChar('"') ? Backslashes * 2 + 1 : Backslashes, TChar('\\'));
			Backslashes = 0;
			Quoted.push_back(Character);
		}
		// Before the closing quote every backslash is doubled.
		Quoted.append(Backslashes * 2, TChar('\\'));
		Quoted.push_back(TChar('"'));
		return Quoted;
	}

	/** The whole command line: the program, then each argument, separated by one blank. */
	template <typename TChar>
	std::basic_string<TChar> WindowsCommandLine(const std::vector<std::basic_string<TChar>>& Arguments)
	{
		std::basic_string<TChar> CommandLine;
		for (std::size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			if (Index != 0)
			{
				CommandLine.push_back(TChar(' '));
			}
			CommandLine += Index == 0 ? QuoteWindowsProgram(Arguments[Index]) : QuoteWindowsArgument(Arguments[Index]);
		}
		return CommandLine;
	}
}
