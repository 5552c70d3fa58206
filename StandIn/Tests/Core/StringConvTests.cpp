/*
 * Checks conversion between UTF-8 and the UTF-16 units that FString holds, in both directions and
 * through the different converter forms. Expected lengths count code units, not characters, so one
 * text has a different length on each side. Malformed input is expected to become question marks
 * rather than to fail.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(StringConvTest, ChineseRoundTripsBetweenUtf8AndUtf16)
{
	const char* Utf8 = "图层编辑器 - 合并";
	const FString Wide(UTF8_TO_TCHAR(Utf8));
	// Seven ideographs and three ASCII characters make 10 units here, but 7 * 3 + 3 = 24 bytes in
	// UTF-8.
	EXPECT_EQ(Wide.Len(), 10);
	EXPECT_EQ(Wide[0], TCHAR(0x56fe));
	EXPECT_TRUE(Wide.Equals(TEXT("图层编辑器 - 合并"), ESearchCase::CaseSensitive));

	const FTCHARToUTF8 Narrow(*Wide);
	EXPECT_EQ(Narrow.Length(), int32(std::strlen(Utf8)));
	EXPECT_STREQ(Narrow.Get(), Utf8);
	EXPECT_STREQ(TCHAR_TO_UTF8(*Wide), Utf8);
	EXPECT_EQ(Wide.ToUtf8(), std::string(Utf8));
}

TEST(StringConvTest, SurrogatePairsRoundTrip)
{
	const char* Utf8 = "a\xF0\x9F\x98\x80z"; // U+1F600
	const FString Wide(Utf8);
	ASSERT_EQ(Wide.Len(), 4);
	EXPECT_EQ(Wide[1], TCHAR(0xD83D));
	EXPECT_EQ(Wide[2], TCHAR(0xDE00));
	EXPECT_STREQ(TCHAR_TO_UTF8(*Wide), Utf8);
	EXPECT_EQ(FTCHARToUTF8(*Wide).Length(), 6);
}

TEST(StringConvTest, MalformedInputBecomesQuestionMarks)
{
	EXPECT_EQ(FString("a\xFFz"), TEXT("a?z"));
	// A three-byte sequence cut off after two bytes gives one question mark per byte, not one for
	// the whole sequence.
	EXPECT_EQ(FString("\xE4\xB8"), TEXT("??"));
	const TCHAR LoneSurrogate[] = {TCHAR(0xD800), TCHAR('x'), 0};
	EXPECT_STREQ(TCHAR_TO_UTF8(LoneSurrogate), "?x");
}

TEST(StringConvTest, ExplicitLengthsAndStringCast)
{
	const FUTF8ToTCHAR Partial("abcdef", 3);
	EXPECT_EQ(Partial.Length(), 3);
	EXPECT_EQ(FString(Partial.Get()), TEXT("abc"));
	const auto Cast = StringCast<ANSICHAR>(TEXT("中"));
	// The ANSICHAR cast yields UTF-8, so one ideograph counts as three.
	EXPECT_EQ(Cast.Length(), 3);
	EXPECT_EQ(FString(std::string("std 中文")), TEXT("std 中文"));
}
