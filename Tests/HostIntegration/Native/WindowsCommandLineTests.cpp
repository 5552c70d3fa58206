// Copyright 青石鹤. All Rights Reserved.

// The Windows command line of the detached start, read back by the C runtime's rules.

#include "ZelWindowsCommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	using FArguments = std::vector<std::u16string>;

	bool IsBlank(char16_t Character)
	{
		return Character == u' ' || Character == u'\t';
	}

	/**
	 * The Microsoft C runtime's command-line parser: the program name up to a blank outside quotes
	 * (quotes toggle, no escapes); then arguments split at blanks outside quotes, where 2n
	 * backslashes before a quote give n backslashes and the quote toggles quoting, 2n+1 give n
	 * backslashes and a literal quote, and backslashes elsewhere stand as they are.
	 */
	FArguments ParseLikeTheCRuntime(const std::u16string& CommandLine)
	{
		FArguments Arguments;
		std::size_t At = 0;
		std::u16string Program;
		bool bQuoted = false;
		for (; At < CommandLine.size() && (bQuoted || !IsBlank(CommandLine[At])); ++At)
		{
			if (CommandLine[At] == u'"')
			{
				bQuoted = !bQuoted;
			}
			else
			{
				Program.push_back(CommandLine[At]);
			}
		}
		Arguments.push_back(Program);
		for (;;)
		{
			while (At < CommandLine.size() && IsBlank(CommandLine[At]))
			{
				++At;
			}
			if (At == CommandLine.size())
			{
				return Arguments;
			}
			std::u16string Argument;
			bQuoted = false;
			while (At < CommandLine.size())
			{
				std::size_t Backslashes = 0;
				while (At < CommandLine.size() && CommandLine[At] == u'\\')
				{
					++Backslashes;
					++At;
				}
				if (At < CommandLine.size() && CommandLine[At] == u'"')
				{
					Argument.append(Backslashes / 2, u'\\');
					if (Backslashes % 2 == 1)
					{
						Argument.push_back(u'"');
					}
					else
					{
						bQuoted = !bQuoted;
					}
					++At;
					continue;
				}
				Argument.append(Backslashes, u'\\');
				if (At == CommandLine.size() || (!bQuoted && IsBlank(CommandLine[At])))
				{
					break;
				}
				Argument.push_back(CommandLine[At++]);
			}
			Arguments.push_back(Argument);
		}
	}

	struct FDocumentedLine
	{
		std::u16string CommandLine;
		FArguments After;
	};

	// Microsoft's own examples of the rules ("Parsing C command-line arguments"), after a program name.
	const FDocumentedLine GDocumented[] = {
		{uR"("a b c" d e)", {u"a b c", u"d", u"e"}},
		{uR"("ab\"c" "\\" d)", {uR"(ab"c)", uR"(\)", u"d"}},
		{uR"(a\\\b d"e f"g h)", {uR"(a\\\b)", u"de fg", u"h"}},
		{uR"(a\\\"b c d)", {uR"(a\"b)", u"c", u"d"}},
		{uR"(a\\\\"b c" d e)", {uR"(a\\b c)", u"d", u"e"}},
	};

	struct FQuoting
	{
		const char* Case;
		std::u16string Argument;
		std::u16string Quoted;
	};

	const FQuoting GQuotings[] = {
		{"plain", u"abc", u"abc"},
		{"empty", u"", uR"("")"},
		{"blank", u"a b", uR"("a b")"},
		{"tab", u"a\tb", u"\"a\tb\""},
		{"newline and vertical tab", u"a\nb\vc", u"\"a\nb\vc\""},
		{"quote", uR"(a"b)", uR"("a\"b")"},
		{"lone quote", uR"(")", uR"("\"")"},
		{"backslashes in a word stay", uR"(C:\a\b\)", uR"(C:\a\b\)"},
		{"backslashes inside quotes stay", uR"(C:\a b\c)", uR"("C:\a b\c")"},
		{"backslash before a quote", uR"(a\"b)", uR"("a\\\"b")"},
		{"two backslashes before a quote", uR"(a\\"b)", uR"("a\\\\\"b")"},
		{"backslash at the end of a quoted argument", uR"(a b\)", uR"("a b\\")"},
		{"two backslashes at the end", uR"(a b\\)", uR"("a b\\\\")"},
		{"only backslashes and a blank", uR"(\\ )", uR"("\\ ")"},
		{"outside the BMP", u"\U0001F600\U00020000", u"\U0001F600\U00020000"},
		{"outside the BMP with a blank", u"项目 \U0001F600", u"\"项目 \U0001F600\""},
	};
}

TEST(WindowsCommandLine, TheParserOfTheseTestsReadsMicrosoftsExamplesAsDocumented)
{
	for (const FDocumentedLine& Line : GDocumented)
	{
		FArguments Expected{u"prog.exe"};
		Expected.insert(Expected.end(), Line.After.begin(), Line.After.end());
		EXPECT_EQ(ParseLikeTheCRuntime(u"prog.exe " + Line.CommandLine), Expected);
	}
}

TEST(WindowsCommandLine, EachArgumentIsQuotedOnlyWhereTheRulesNeedIt)
{
	for (const FQuoting& Quoting : GQuotings)
	{
		EXPECT_EQ(ZelNative::QuoteWindowsArgument(Quoting.Argument), Quoting.Quoted) << Quoting.Case;
		// Read back alone and between neighbours, it is the argument again.
		EXPECT_EQ(ParseLikeTheCRuntime(ZelNative::WindowsCommandLine(FArguments{u"p.exe", Quoting.Argument})),
			(FArguments{u"p.exe", Quoting.Argument})) << Quoting.Case;
		const FArguments Surrounded{u"p.exe", u"x", Quoting.Argument, u"y z"};
		EXPECT_EQ(ParseLikeTheCRuntime(ZelNative::WindowsCommandLine(Surrounded)), Surrounded) << Quoting.Case;
	}
}

TEST(WindowsCommandLine, TheProgramIsQuotedWithoutEscapesAsTheRuntimeReadsItsName)
{
	const std::u16string Program = uR"(C:\Program Files\Epic Games\UE_5.5\Engine\Binaries\ThirdParty\Python3\Win64\pythonw.exe)";
	const FArguments Arguments{Program, u"-c", u"import sys\nprint(sys.argv)", u"", u"D:\\项目 \U0001F600\\P.uproject", u"tail\\"};
	const std::u16string CommandLine = ZelNative::WindowsCommandLine(Arguments);
	EXPECT_EQ(CommandLine.substr(0, Program.size() + 3), u"\"" + Program + u"\" ");
	EXPECT_EQ(ParseLikeTheCRuntime(CommandLine), Arguments);
	EXPECT_EQ(ZelNative::QuoteWindowsProgram(std::u16string(uR"(C:\UE\pythonw.exe)")), uR"(C:\UE\pythonw.exe)");
	EXPECT_EQ(ZelNative::QuoteWindowsProgram(std::u16string(uR"(C:\a b\)")), uR"("C:\a b\")");
	EXPECT_EQ(ParseLikeTheCRuntime(ZelNative::WindowsCommandLine(FArguments{uR"(C:\a b\)"})), (FArguments{uR"(C:\a b\)"}));
}
