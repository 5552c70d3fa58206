#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(FNameTest, ComparisonIgnoresCase)
{
	EXPECT_EQ(FName(TEXT("LevelEditor")), FName(TEXT("leveleditor")));
	EXPECT_EQ(FName("LevelEditor"), FName(FString(TEXT("LEVELEDITOR"))));
	EXPECT_NE(FName(TEXT("LevelEditor")), FName(TEXT("LevelEditor2")));
	// Equal names need equal hashes to work as map keys.
	EXPECT_EQ(GetTypeHash(FName(TEXT("Abc"))), GetTypeHash(FName(TEXT("aBC"))));
	EXPECT_TRUE(FName(TEXT("Abc")) == TEXT("ABC"));
	EXPECT_TRUE(FName(TEXT("Abc_2")) == TEXT("abc_2"));
	EXPECT_FALSE(FName(TEXT("Abc_2")) == TEXT("abc_3"));
}

TEST(FNameTest, DisplayStringKeepsTheSpellingGiven)
{
	const FName First(TEXT("CasePreserved"));
	const FName Second(TEXT("casepreserved"));
	EXPECT_EQ(First, Second);
	EXPECT_TRUE(First.ToString().Equals(TEXT("CasePreserved"), ESearchCase::CaseSensitive));
	// The two names are equal, yet the second does not take over the spelling of the first.
	EXPECT_TRUE(Second.ToString().Equals(TEXT("casepreserved"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(First.IsEqual(Second, ENameCase::IgnoreCase));
	EXPECT_FALSE(First.IsEqual(Second, ENameCase::CaseSensitive));
}

// The number is stored one higher than the suffix, so 0 can mean no suffix: "Foo_3" holds 4 and
// "Foo_0" holds 1. A leading zero, missing digits or an empty plain part prevents the split, and
// the text stays whole.
TEST(FNameTest, NumberSuffixIsSplitOff)
{
	struct FCase { const TCHAR* Input; const TCHAR* Plain; int32 Number; };
	const FCase Cases[] = {
		{TEXT("Foo_3"), TEXT("Foo"), 4},
		{TEXT("Foo_0"), TEXT("Foo"), 1},
		{TEXT("Foo"), TEXT("Foo"), 0},
		{TEXT("Foo_03"), TEXT("Foo_03"), 0},
		{TEXT("Foo_"), TEXT("Foo_"), 0},
		{TEXT("_3"), TEXT("_3"), 0},
		{TEXT("Foo3"), TEXT("Foo3"), 0},
		{TEXT("A_B_12"), TEXT("A_B"), 13},
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Input);
		EXPECT_TRUE(Name.GetPlainNameString().Equals(Case.Plain, ESearchCase::CaseSensitive)) << FString(Case.Input).ToUtf8();
		EXPECT_EQ(Name.GetNumber(), Case.Number) << FString(Case.Input).ToUtf8();
		// Whatever was split off must come back exactly, which is why "Foo_03" cannot be split:
		// its zero would be lost.
		EXPECT_TRUE(Name.ToString().Equals(Case.Input, ESearchCase::CaseSensitive)) << FString(Case.Input).ToUtf8();
	}
	EXPECT_NE(FName(TEXT("Foo_3")), FName(TEXT("Foo_4")));
	// The macro turns the visible suffix 3 into the stored 4.
	EXPECT_EQ(FName(TEXT("Foo_3")), FName(TEXT("foo"), NAME_EXTERNAL_TO_INTERNAL(3)));
}

TEST(FNameTest, FindDoesNotAddNames)
{
	const int32 Before = FName::GetNameTableSize();
	// With FNAME_Find an unknown name gives None and is not registered, so the table keeps its
	// size.
	const FName Missing(TEXT("NameThatWasNeverRegistered_XYZ"), FNAME_Find);
	EXPECT_TRUE(Missing.IsNone());
	EXPECT_EQ(Missing, NAME_None);
	EXPECT_EQ(FName::GetNameTableSize(), Before);
	// A second miss confirms that the first lookup did not add the name.
	const FName StillMissing(TEXT("NameThatWasNeverRegistered_XYZ"), FNAME_Find);
	EXPECT_TRUE(StillMissing.IsNone());

	const FName Added(TEXT("NameRegisteredByTheTest"));
	// The lookup also ignores case.
	const FName Found(TEXT("nameregisteredbythetest"), FNAME_Find);
	EXPECT_FALSE(Found.IsNone());
	EXPECT_EQ(Found, Added);
}

TEST(FNameTest, LengthLimit)
{
	const FString Longest = FString::ChrN(NAME_SIZE - 1, TEXT('n'));
	EXPECT_EQ(FName(*Longest).ToString().Len(), NAME_SIZE - 1);

	const FString TooLong = Longest + TEXT("n");
	const int32 Before = FName::GetNameTableSize();
	EXPECT_TRUE(FName(*TooLong, FNAME_Find).IsNone());
	EXPECT_EQ(FName::GetNameTableSize(), Before);
	EXPECT_DEATH(FName{*TooLong}, "FName is too long \\(1024 characters, at most 1023\\)");
}

TEST(FNameTest, NoneAndEmpty)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(NAME_None).IsNone());
	// The text "None" in any case is the same as NAME_None, and so is an empty string.
	EXPECT_EQ(FName(TEXT("None")), NAME_None);
	EXPECT_EQ(FName(TEXT("none")), NAME_None);
	EXPECT_EQ(FName().ToString(), TEXT("None"));
	// The suffix gives this name a number of 2, so it differs from None although the plain text
	// matches.
	EXPECT_FALSE(FName(TEXT("None_1")).IsNone());
}

TEST(FNameTest, LexicalAndFastOrdering)
{
	const FName Apple(TEXT("apple"));
	const FName Banana(TEXT("Banana"));
	const FName Banana2(TEXT("Banana_2"));
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	// With equal text the number decides: 0 sorts before 3.
	EXPECT_TRUE(Banana.LexicalLess(Banana2));
	// FastLess gives a consistent order but not an alphabetical one, so the test just requires
	// that exactly one direction is true.
	EXPECT_NE(Apple.FastLess(Banana), Banana.FastLess(Apple));
	TArray<FName> Names = {Banana, Apple};
	Names.Sort(FNameLexicalLess());
	EXPECT_EQ(Names[0], Apple);
}

TEST(FNameTest, ChineseNames)
{
	const FName Name(TEXT("图层_2"));
	EXPECT_EQ(Name.GetPlainNameString(), TEXT("图层"));
	EXPECT_EQ(Name.GetNumber(), 3);
	EXPECT_EQ(Name.ToString(), TEXT("图层_2"));
}

TEST(FNameTest, NameToDisplayString)
{
	// The flag marks a boolean, which drops the leading "b".
	EXPECT_EQ(FName::NameToDisplayString(TEXT("bIsEnabled"), true), TEXT("Is Enabled"));
	EXPECT_EQ(FName::NameToDisplayString(TEXT("LayerName"), false), TEXT("Layer Name"));
	// Underscores become spaces and each word gets a capital.
	EXPECT_EQ(FName::NameToDisplayString(TEXT("my_value"), false), TEXT("My Value"));
}
