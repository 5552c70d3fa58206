/*
 * Checks how switches, values and tokens are read from a command line, and how the process command
 * line and the exit request behave. The parsing tests work on literal strings and touch no shared
 * state. The command line test changes the one that belongs to the process, so it does so through
 * a scope object that restores it. The exit test clears the request flag at both ends for the same
 * reason.
 */
#include "CoreGlobals.h"
#include "CoreServicesTestHelpers.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"

#include <gtest/gtest.h>

namespace
{
	/** Restores the process command line after a test changed it. */
	struct FScopedCommandLine
	{
		// Saved is filled in the initializer list, before the body replaces the command line. It
		// is an FString so that the old text is held as a copy and outlives the change.
		explicit FScopedCommandLine(const TCHAR* CommandLine) : Saved(FCommandLine::Get()) { FCommandLine::Set(CommandLine); }
		~FScopedCommandLine() { FCommandLine::Set(*Saved); }
		FString Saved;
	};

	struct FParamCase
	{
		const TCHAR* Stream;
		const TCHAR* Param;
		bool bExpected;
	};
}

TEST(FParse, ParamMatchesWholeSwitchesIgnoringCaseAndQuotedText)
{
	// A switch counts if it starts with - or / at the beginning or after whitespace, and if the
	// name ends there: -unattendedly and x-unattended both fail. Text inside quotes is skipped, so
	// a switch meant for a quoted script does not count for the process.
	const FParamCase Cases[] = {
		{ TEXT("-unattended -stdout"), TEXT("unattended"), true },
		{ TEXT("Project.uproject -Unattended"), TEXT("UNATTENDED"), true },
		{ TEXT("/unattended"), TEXT("unattended"), true },
		{ TEXT("-stdout\t-unattended"), TEXT("unattended"), true },
		{ TEXT("-unattendedly"), TEXT("unattended"), false },
		{ TEXT("x-unattended"), TEXT("unattended"), false },
		{ TEXT("unattended"), TEXT("unattended"), false },
		{ TEXT("-ExecutePythonScript=\"run.py -unattended\""), TEXT("unattended"), false },
		{ TEXT("-ExecutePythonScript=\"run.py\" -unattended"), TEXT("unattended"), true },
		{ TEXT(""), TEXT("unattended"), false },
	};
	for (const FParamCase& Case : Cases)
	{
		EXPECT_EQ(FParse::Param(Case.Stream, Case.Param), Case.bExpected) << Utf8(Case.Stream) << " / " << Utf8(Case.Param);
	}
}

TEST(FParse, ValueReadsQuotedAndPlainValues)
{
	FString Value;
	ASSERT_TRUE(FParse::Value(TEXT("P.uproject -ExecutePythonScript=\"/tmp/a b/脚本.py arg1\" -stdout"), TEXT("ExecutePythonScript="), Value));
	EXPECT_EQ(Utf8(Value), "/tmp/a b/脚本.py arg1");

	ASSERT_TRUE(FParse::Value(TEXT("-log=Editor.log -x"), TEXT("LOG="), Value));
	EXPECT_EQ(Utf8(Value), "Editor.log");

	// By default a plain value ends at a comma, giving a. Passing false reads on past it, giving
	// a,b.
	ASSERT_TRUE(FParse::Value(TEXT("-List=a,b"), TEXT("List="), Value));
	EXPECT_EQ(Utf8(Value), "a");
	ASSERT_TRUE(FParse::Value(TEXT("-List=a,b"), TEXT("List="), Value, false));
	EXPECT_EQ(Utf8(Value), "a,b");

	int32 Number = 0;
	ASSERT_TRUE(FParse::Value(TEXT("-Port=8080 -x"), TEXT("Port="), Number));
	EXPECT_EQ(Number, 8080);

	// A known text is put in first to show that a failed lookup leaves the output untouched.
	Value = TEXT("unchanged");
	EXPECT_FALSE(FParse::Value(TEXT("-Other=1"), TEXT("Missing="), Value));
	EXPECT_EQ(Utf8(Value), "unchanged");
}

TEST(FParse, TokenSplitsOnWhitespaceAndUnquotes)
{
	const TCHAR* Stream = TEXT("  \"a b\" plain -k=\"x y\"  ");
	FString Token;
	// Each call moves Stream past the token it read, so the calls depend on their order, and the
	// last one fails because just blanks are left.
	ASSERT_TRUE(FParse::Token(Stream, Token, false));
	EXPECT_EQ(Utf8(Token), "a b");
	ASSERT_TRUE(FParse::Token(Stream, Token, false));
	EXPECT_EQ(Utf8(Token), "plain");
	ASSERT_TRUE(FParse::Token(Stream, Token, false));
	// Quotes that begin inside a token protect the blank but stay in the result; quotes around a
	// whole token are removed.
	EXPECT_EQ(Utf8(Token), "-k=\"x y\"");
	EXPECT_FALSE(FParse::Token(Stream, Token, false));

	const TCHAR* Escaped = TEXT("\"say \\\"hi\\\"\"");
	EXPECT_EQ(Utf8(FParse::Token(Escaped, true)), "say \"hi\"");
}

TEST(FCommandLine, SetAppendAndUnattended)
{
	FScopedCommandLine Scope(TEXT("Project.uproject -stdout"));
	EXPECT_TRUE(FCommandLine::IsInitialized());
	EXPECT_EQ(Utf8(FCommandLine::Get()), "Project.uproject -stdout");
	EXPECT_FALSE(FApp::IsUnattended());

	// Append adds no separator, so the text has to bring its own leading space or it would run
	// into -stdout.
	FCommandLine::Append(TEXT(" -unattended"));
	EXPECT_EQ(Utf8(FCommandLine::Get()), "Project.uproject -stdout -unattended");
	// The original stays as it was set, without the appended switch.
	EXPECT_EQ(Utf8(FCommandLine::GetOriginal()), "Project.uproject -stdout");
	EXPECT_TRUE(FApp::IsUnattended());
}

TEST(CoreGlobals, RequestEngineExitSetsTheDeprecatedFlagToo)
{
	PRAGMA_DISABLE_DEPRECATION_WARNINGS
	GIsRequestingExit = false;
	EXPECT_FALSE(IsEngineExitRequested());
	RequestEngineExit(TEXT("test"));
	EXPECT_TRUE(IsEngineExitRequested());
	EXPECT_TRUE(GIsRequestingExit);
	// Writing the old flag must also change what IsEngineExitRequested() reports. It leaves no
	// exit request pending for later tests.
	GIsRequestingExit = false;
	EXPECT_FALSE(IsEngineExitRequested());
	PRAGMA_ENABLE_DEPRECATION_WARNINGS
}
