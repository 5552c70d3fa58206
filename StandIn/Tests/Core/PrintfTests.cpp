/*
 * Tests printf-style formatting of engine strings, mostly through a table of formatted results and
 * expected texts. Further tests cover arguments that do not fit their conversion, 64-bit values
 * and format strings held in variables. Formatting happens while the table is built, and the loop
 * afterwards just compares.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	// Owns the formatted result but only points at the expected text, which is a literal and lives
	// for the whole program.
	struct FPrintfCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
}

TEST(FStringPrintfTest, EngineConversionRules)
{
	const TCHAR* Chinese = TEXT("图层 中文");
	const FString Name(TEXT("Layer"));
	// Some rows show finer rules. 2.25 with one decimal gives 2.2, because an exact tie goes to
	// the even digit. Field width counts characters and not bytes, so two Chinese characters in a
	// width of 6 get four spaces. A null string prints as "(null)", and * takes the width from the
	// argument before the value.
	const FPrintfCase Cases[] = {
		{FString::Printf(TEXT("%s"), TEXT("plain")), TEXT("plain")},
		{FString::Printf(TEXT("<%s>"), Chinese), TEXT("<图层 中文>")},
		{FString::Printf(TEXT("%s=%s"), *Name, Chinese), TEXT("Layer=图层 中文")},
		{FString::Printf(TEXT("%d"), 42), TEXT("42")},
		{FString::Printf(TEXT("%i"), -7), TEXT("-7")},
		{FString::Printf(TEXT("%d %d"), true, false), TEXT("1 0")},
		{FString::Printf(TEXT("%u"), 4000000000u), TEXT("4000000000")},
		{FString::Printf(TEXT("%lld"), int64(-9000000000ll)), TEXT("-9000000000")},
		{FString::Printf(TEXT("%llu"), uint64(18000000000000000000ull)), TEXT("18000000000000000000")},
		{FString::Printf(TEXT("%f"), 1.5), TEXT("1.500000")},
		{FString::Printf(TEXT("%.2f"), 3.14159), TEXT("3.14")},
		{FString::Printf(TEXT("%.2f"), 2.5f), TEXT("2.50")},
		{FString::Printf(TEXT("%5.1f|"), 2.25), TEXT("  2.2|")},
		{FString::Printf(TEXT("%x %X"), 255, 255), TEXT("ff FF")},
		{FString::Printf(TEXT("%08X"), 0xBEEFu), TEXT("0000BEEF")},
		{FString::Printf(TEXT("%c%c"), TEXT('o'), TEXT('k')), TEXT("ok")},
		{FString::Printf(TEXT("%c"), TEXT('中')), TEXT("中")},
		{FString::Printf(TEXT("100%%")), TEXT("100%")},
		{FString::Printf(TEXT("%5d|%-5d|"), 42, 42), TEXT("   42|42   |")},
		{FString::Printf(TEXT("%03d"), 7), TEXT("007")},
		{FString::Printf(TEXT("%+d"), 5), TEXT("+5")},
		{FString::Printf(TEXT("%-6s|"), TEXT("ab")), TEXT("ab    |")},
		{FString::Printf(TEXT("%6s|"), TEXT("中文")), TEXT("    中文|")},
		{FString::Printf(TEXT("%.3s"), TEXT("abcdef")), TEXT("abc")},
		{FString::Printf(TEXT("%*d"), 4, 1), TEXT("   1")},
		{FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), TEXT("(null)")},
		{FString::Printf(TEXT("no args")), TEXT("no args")},
		{FString::Printf(TEXT("%hs"), "narrow"), TEXT("narrow")},
	};
	for (const FPrintfCase& Case : Cases)
	{
		// Case matters here: the default comparison would not tell "ff" from "FF". The message
		// converts both texts to UTF-8 so that the test output can print them.
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected, ESearchCase::CaseSensitive)) << "got " << Case.Actual.ToUtf8() << ", expected " << FString(Case.Expected).ToUtf8();
	}
}

TEST(FStringPrintfTest, MismatchedArgumentsAreVisibleNotCrashing)
{
	// A narrow string for %s is a bug in engine code; the formatter shows it instead of guessing.
	const FString Bad = FString::Printf(TEXT("[%s]"), "narrow");
	// The marker replaces the argument, so none of its text gets through.
	EXPECT_FALSE(Bad.Contains(TEXT("narrow")));
	EXPECT_TRUE(Bad.Contains(TEXT("bad argument")));
	// A double is not converted for %d; it is reported in the same way.
	EXPECT_TRUE(FString::Printf(TEXT("%d"), 1.5).Contains(TEXT("bad argument")));
	// The second %d has no argument left to read.
	EXPECT_TRUE(FString::Printf(TEXT("%d %d"), 1).Contains(TEXT("missing argument")));
}

TEST(FStringPrintfTest, Int64WithoutLengthModifierIsTruncatedAsVarargsWould)
{
	// The value is 4294967296 + 5. %d keeps the low 32 bits, which are 5, while %lld prints it
	// whole.
	EXPECT_EQ(FString::Printf(TEXT("%d"), int64(0x100000005ll)), TEXT("5"));
	EXPECT_EQ(FString::Printf(TEXT("%lld"), int64(0x100000005ll)), TEXT("4294967301"));
}

TEST(FStringPrintfTest, FormatStringMayBeAnFString)
{
	const FString Format(TEXT("%s-%d"));
	EXPECT_EQ(FString::Printf(Format, TEXT("a"), 1), TEXT("a-1"));
	FString Out(TEXT("x"));
	// Appendf adds to the existing text and does not replace it.
	Out.Appendf(TEXT("%d"), 2);
	EXPECT_EQ(Out, TEXT("x2"));
}
