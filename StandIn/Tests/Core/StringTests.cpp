/*
 * Pins down how FString compares, searches, cuts, splits, joins, converts and formats, and then
 * how the enum flag helpers behave. Comparison is the point to keep in mind: the == operator
 * ignores case, so tests that care about case call Equals with CaseSensitive instead of relying on
 * EXPECT_EQ. Optional arguments such as the search case, the direction and the culling of empty
 * pieces are tested both at their defaults and when set. The tests share no state, and each builds
 * its own strings.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(FStringTest, EqualityOperatorsIgnoreCase)
{
	EXPECT_TRUE(FString(TEXT("ASCII")) == FString(TEXT("ascii")));
	EXPECT_TRUE(FString(TEXT("Abc")) == TEXT("aBC"));
	EXPECT_TRUE(TEXT("aBC") == FString(TEXT("Abc")));
	EXPECT_FALSE(FString(TEXT("Abc")) != FString(TEXT("ABC")));
	EXPECT_TRUE(FString(TEXT("Abc")) != FString(TEXT("Abd")));
	EXPECT_FALSE(FString(TEXT("Abc")) == FString(TEXT("Abcd")));
	EXPECT_TRUE(FString() == TEXT(""));
}

TEST(FStringTest, EqualsAndCompareHonourSearchCase)
{
	const FString Value(TEXT("Hello"));
	// Unlike the == operator, Equals respects case when no search case is given.
	EXPECT_FALSE(Value.Equals(TEXT("hello")));
	EXPECT_FALSE(Value.Equals(TEXT("hello"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Value.Equals(TEXT("hello"), ESearchCase::IgnoreCase));
	EXPECT_TRUE(Value.Equals(TEXT("Hello"), ESearchCase::CaseSensitive));
	// Compare respects case by default, and 'B' (0x42) sorts before 'a' (0x61). Ignoring case puts
	// b after a, so the sign flips on the next line.
	EXPECT_LT(FString(TEXT("B")).Compare(TEXT("a")), 0);
	EXPECT_GT(FString(TEXT("B")).Compare(TEXT("a"), ESearchCase::IgnoreCase), 0);
}

TEST(FStringTest, ContainsFindAndAffixes)
{
	const FString Path(TEXT("/Game/Maps/MainLevel"));
	EXPECT_TRUE(Path.Contains(TEXT("maps")));
	EXPECT_FALSE(Path.Contains(TEXT("maps"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Path.Find(TEXT("/")), 0);
	// The slashes sit at 0, 5 and 10, and a search from the end meets the one at 10 first.
	EXPECT_EQ(Path.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 10);
	// Starting at 1 skips the slash at 0. The result, 5, is still counted from the start of the
	// string and not from the start position.
	EXPECT_EQ(Path.Find(TEXT("/"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 1), 5);
	EXPECT_EQ(Path.Find(TEXT("nothere")), INDEX_NONE);
	EXPECT_TRUE(Path.StartsWith(TEXT("/game")));
	EXPECT_FALSE(Path.StartsWith(TEXT("/game"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Path.EndsWith(TEXT("LEVEL")));
	EXPECT_FALSE(Path.EndsWith(TEXT("LEVEL"), ESearchCase::CaseSensitive));
	// An empty prefix does not match, so a caller cannot treat it as a prefix of everything.
	EXPECT_FALSE(Path.StartsWith(TEXT("")));
}

TEST(FStringTest, SubstringsClampToTheString)
{
	const FString Value(TEXT("abcdef"));
	EXPECT_EQ(Value.Left(2), TEXT("ab"));
	EXPECT_EQ(Value.Left(99), TEXT("abcdef"));
	EXPECT_EQ(Value.Right(2), TEXT("ef"));
	EXPECT_EQ(Value.Mid(2, 3), TEXT("cde"));
	EXPECT_EQ(Value.Mid(4), TEXT("ef"));
	EXPECT_EQ(Value.Mid(10), TEXT(""));
	// The requested range runs from -2 up to 2. Its part before the string is cut off, which
	// leaves two characters and not the four asked for.
	EXPECT_EQ(Value.Mid(-2, 4), TEXT("ab"));
	EXPECT_EQ(Value.LeftChop(2), TEXT("abcd"));
	EXPECT_EQ(Value.RightChop(2), TEXT("cdef"));
	EXPECT_EQ(Value.LeftChop(10), TEXT(""));
	// Stripping one pair of quotes, as callers do with StartsWith/EndsWith/Mid.
	const FString Quoted(TEXT("\"C:/Work\""));
	// The quoted text has 9 characters, so Mid(1, 7) drops the first and the last one.
	EXPECT_EQ(Quoted.Mid(1, Quoted.Len() - 2), TEXT("C:/Work"));
}

TEST(FStringTest, TrimmingRemovesWhitespaceAndQuotes)
{
	EXPECT_EQ(FString(TEXT("  \t hello world \r\n")).TrimStartAndEnd(), TEXT("hello world"));
	EXPECT_EQ(FString(TEXT("  x ")).TrimStart(), TEXT("x "));
	EXPECT_EQ(FString(TEXT("  x ")).TrimEnd(), TEXT("  x"));
	EXPECT_EQ(FString(TEXT("   ")).TrimStartAndEnd(), TEXT(""));
	// The ideographic space U+3000 counts as whitespace too, not just the ASCII blanks.
	EXPECT_EQ(FString(TEXT("\u3000全角\u3000")).TrimStartAndEnd(), TEXT("全角"));
	bool bRemoved = false;
	EXPECT_EQ(FString(TEXT("\"quoted\"")).TrimQuotes(&bRemoved), TEXT("quoted"));
	EXPECT_TRUE(bRemoved);
	// The flag is still true from the call above, so this also proves that TrimQuotes writes false
	// when it finds no quotes.
	EXPECT_EQ(FString(TEXT("plain")).TrimQuotes(&bRemoved), TEXT("plain"));
	EXPECT_FALSE(bRemoved);
	FString InPlace(TEXT(" a "));
	InPlace.TrimStartAndEndInline();
	EXPECT_EQ(InPlace.Len(), 1);
}

TEST(FStringTest, CaseReplaceAndSplit)
{
	EXPECT_TRUE(FString(TEXT("MiXeD")).ToLower().Equals(TEXT("mixed"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(FString(TEXT("MiXeD")).ToUpper().Equals(TEXT("MIXED"), ESearchCase::CaseSensitive));

	FString Text(TEXT("a.b.A.c"));
	// The search ignores case by default, so both the a and the A are replaced and the count is 2.
	EXPECT_EQ(Text.ReplaceInline(TEXT("a"), TEXT("x")), 2);
	EXPECT_TRUE(Text.Equals(TEXT("x.b.x.c"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(FString(TEXT("aAa")).Replace(TEXT("a"), TEXT("b"), ESearchCase::CaseSensitive).Equals(TEXT("bAb"), ESearchCase::CaseSensitive));

	FString Left, Right;
	EXPECT_TRUE(FString(TEXT("key=value=more")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Left, TEXT("key"));
	EXPECT_EQ(Right, TEXT("value=more"));
	// Searching from the end splits at the last separator, so the extra = stays in the left part
	// instead of the right one.
	EXPECT_TRUE(FString(TEXT("key=value=more")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Left, TEXT("key=value"));
	EXPECT_EQ(Right, TEXT("more"));
	EXPECT_FALSE(FString(TEXT("novalue")).Split(TEXT("="), &Left, &Right));
}

TEST(FStringTest, ParseIntoArrayCullsEmptyByDefault)
{
	TArray<FString> Parts;
	// The five pieces are a, empty, b, c and empty. Dropping the empty ones leaves three.
	EXPECT_EQ(FString(TEXT("a,,b,c,")).ParseIntoArray(Parts, TEXT(",")), 3);
	EXPECT_EQ(Parts, (TArray<FString>{TEXT("a"), TEXT("b"), TEXT("c")}));
	// With culling off the empty middle piece stays. The array still held a, b, c from the call
	// above, so finding an empty string at index 1 shows that old entries are replaced and not
	// added to.
	EXPECT_EQ(FString(TEXT("a,,b")).ParseIntoArray(Parts, TEXT(","), false), 3);
	EXPECT_EQ(Parts[1], TEXT(""));
	EXPECT_EQ(FString(TEXT("one\r\ntwo\nthree")).ParseIntoArrayLines(Parts), 3);
	EXPECT_EQ(Parts[2], TEXT("three"));
	EXPECT_EQ(FString().ParseIntoArray(Parts, TEXT(",")), 0);
}

TEST(FStringTest, JoinAndAppend)
{
	const TArray<FString> Items = {TEXT("一"), TEXT("two"), TEXT("three")};
	EXPECT_EQ(FString::Join(Items, TEXT(", ")), TEXT("一, two, three"));
	EXPECT_EQ(FString::Join(TArray<FString>(), TEXT(", ")), TEXT(""));

	FString Built;
	Built.Append(TEXT("ab")).AppendChar(TEXT('c'));
	Built += TEXT("d");
	Built += FString(TEXT("e"));
	EXPECT_TRUE(Built.Equals(TEXT("abcde"), ESearchCase::CaseSensitive));
	EXPECT_EQ(FString(TEXT("x")) + TEXT("y") + FString(TEXT("z")), TEXT("xyz"));
	EXPECT_EQ(Built[2], TEXT('c'));
	// The character array includes the closing zero, which Len() leaves out: 6 entries for 5
	// characters.
	EXPECT_EQ(Built.GetCharArray().Num(), Built.Len() + 1);
	EXPECT_EQ(Built.GetCharArray().Last(), TCHAR(0));
}

TEST(FStringTest, PathJoinUsesOneSlash)
{
	struct FCase { const TCHAR* A; const TCHAR* B; const TCHAR* Expected; };
	// One slash is added only if neither side brings a separator. A trailing backslash counts as
	// one and is kept as written. An empty left side adds no slash, while an empty right side
	// still leaves a trailing one.
	const FCase Cases[] = {
		{TEXT("C:/Project"), TEXT("Content"), TEXT("C:/Project/Content")},
		{TEXT("C:/Project/"), TEXT("Content"), TEXT("C:/Project/Content")},
		{TEXT("C:/Project"), TEXT("/Content"), TEXT("C:/Project/Content")},
		{TEXT(""), TEXT("Content"), TEXT("Content")},
		{TEXT("Dir"), TEXT(""), TEXT("Dir/")},
		{TEXT("Dir\\"), TEXT("File"), TEXT("Dir\\File")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE((FString(Case.A) / Case.B).Equals(Case.Expected, ESearchCase::CaseSensitive)) << FString(Case.A).ToUtf8() << " / " << FString(Case.B).ToUtf8();
	}
	FString Path(TEXT("a"));
	Path /= TEXT("b");
	Path /= FString(TEXT("c"));
	EXPECT_EQ(Path, TEXT("a/b/c"));
}

TEST(FStringTest, NumbersAndConversions)
{
	EXPECT_EQ(FString::FromInt(-42), TEXT("-42"));
	// At least one fractional digit is written by default, so 1.0 keeps its zero; passing 0 as the
	// minimum drops it below.
	EXPECT_EQ(FString::SanitizeFloat(1.0), TEXT("1.0"));
	EXPECT_EQ(FString::SanitizeFloat(0.25), TEXT("0.25"));
	EXPECT_EQ(FString::SanitizeFloat(3.0, 0), TEXT("3"));
	EXPECT_EQ(FString::SanitizeFloat(-2.5), TEXT("-2.5"));
	EXPECT_TRUE(FString(TEXT("12.5")).IsNumeric());
	EXPECT_TRUE(FString(TEXT("-3")).IsNumeric());
	// A sign and a single dot are accepted as numeric, but an exponent is not.
	EXPECT_FALSE(FString(TEXT("1e5")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("")).IsNumeric());
	EXPECT_FALSE(FString(TEXT("1.2.3")).IsNumeric());
	// Leading blanks are skipped and reading stops at the first character that is not a digit.
	EXPECT_EQ(FCString::Atoi(TEXT("  123abc")), 123);
	EXPECT_EQ(FCString::Atoi64(TEXT("-9000000000")), -9000000000ll);
	EXPECT_DOUBLE_EQ(FCString::Atof(TEXT("2.5")), 2.5);
	EXPECT_EQ(FCString::Stricmp(TEXT("abc"), TEXT("ABC")), 0);
	EXPECT_NE(FCString::Strcmp(TEXT("abc"), TEXT("ABC")), 0);
	// Stristr returns a pointer to the match inside the searched text, so the result keeps that
	// text's own case.
	EXPECT_STREQ(reinterpret_cast<const char*>(TCHAR_TO_UTF8(FCString::Stristr(TEXT("Hello World"), TEXT("WORLD")))), "World");
	EXPECT_EQ(FCString::Strstr(TEXT("Hello World"), TEXT("WORLD")), nullptr);
}

TEST(FStringTest, HashIgnoresCase)
{
	// Strings that compare equal must hash equal. Since == ignores case, a hash that respected it
	// would make lookups in hashed containers miss keys.
	EXPECT_EQ(GetTypeHash(FString(TEXT("Content"))), GetTypeHash(FString(TEXT("CONTENT"))));
	EXPECT_NE(GetTypeHash(FString(TEXT("Content"))), GetTypeHash(FString(TEXT("Context"))));
}

TEST(FStringTest, EmptyAndResetKeepOrDropStorage)
{
	FString Value(TEXT("some text here"));
	// Taken before the reset, so that the test can tell kept storage from released storage: Reset
	// keeps the capacity, while Empty brings it down to 0.
	const int32 Capacity = Value.GetCharArray().Max();
	Value.Reset();
	EXPECT_TRUE(Value.IsEmpty());
	EXPECT_EQ(Value.GetCharArray().Max(), Capacity);
	EXPECT_EQ(*Value, FString(TEXT("")));
	Value = TEXT("again");
	Value.Empty();
	EXPECT_EQ(Value.GetCharArray().Max(), 0);
	// Even with no storage left, dereferencing must give a readable, zero-terminated empty string.
	EXPECT_EQ(FCString::Strlen(*Value), 0);
}

TEST(FStringTest, FormatWithOrderedAndNamedArguments)
{
	FStringFormatOrderedArguments Ordered;
	Ordered.Add(TEXT("层"));
	Ordered.Add(42);
	Ordered.Add(FString(TEXT("x")));
	// An index can be used more than once, and {5} stays as written because there is no such
	// argument. Backticks before the braces make them plain characters, so `{0`} comes out as {0}.
	EXPECT_EQ(FString::Format(TEXT("{0}:{1}:{2}:{0} {5} `{0`}"), Ordered), TEXT("层:42:x:层 {5} {0}"));

	FStringFormatNamedArguments Named;
	Named.Add(TEXT("Name"), TEXT("Actor"));
	Named.Add(TEXT("Count"), 3);
	EXPECT_EQ(FString::Format(TEXT("{Name} x{Count} {Other}"), Named), TEXT("Actor x3 {Other}"));
}

namespace
{
	// Each value after None takes one bit of its own, so that combinations can be taken apart
	// again.
	enum class ETestFlags : uint8
	{
		None = 0,
		A = 1 << 0,
		B = 1 << 1,
		C = 1 << 2,
	};
	// A scoped enum has no bitwise operators of its own; the operators used in the test below come
	// from this macro.
	ENUM_CLASS_FLAGS(ETestFlags);

	enum ELegacy { LegacyZero, LegacyOne, LegacyTwo };
}

TEST(EnumFlagsTest, OperatorsAndHelpers)
{
	ETestFlags Flags = ETestFlags::A | ETestFlags::C;
	EXPECT_TRUE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::C));
	// Flags is 5 and the question is about A and B, which is 3. They share just bit 1, so "all"
	// fails; B and C, which is 6, shares bit 4, and that is enough for "any" on the next line.
	EXPECT_FALSE(EnumHasAllFlags(Flags, ETestFlags::A | ETestFlags::B));
	EXPECT_TRUE(EnumHasAnyFlags(Flags, ETestFlags::B | ETestFlags::C));
	EnumRemoveFlags(Flags, ETestFlags::A);
	EXPECT_EQ(Flags, ETestFlags::C);
	Flags |= ETestFlags::B;
	EXPECT_EQ(Flags & ETestFlags::B, ETestFlags::B);
	EXPECT_TRUE(!(Flags & ETestFlags::A));
	EXPECT_EQ(~ETestFlags::None & ETestFlags::C, ETestFlags::C);

	// The wrapper stores the enum in a single byte and still converts to and from it without a
	// cast.
	TEnumAsByte<ELegacy> Legacy = LegacyTwo;
	EXPECT_EQ(sizeof(Legacy), 1u);
	EXPECT_TRUE(Legacy == LegacyTwo);
	EXPECT_EQ(Legacy.GetIntValue(), 2);
	const ELegacy Back = Legacy;
	EXPECT_EQ(Back, LegacyTwo);
}
