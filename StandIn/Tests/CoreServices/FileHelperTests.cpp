/*
 * Checks that text files are decoded by their content and written in the requested encoding. The
 * tests save through one helper and load through another, and compare either raw bytes or UTF-8
 * text, so that a mistake made the same way on both sides cannot hide. Each test works in its own
 * temporary folder, which is deleted at the end of its scope.
 */
#include "CoreServicesTestHelpers.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
	// Taking int values lets byte literals above 0x7F and character literals stand in one list
	// without narrowing errors.
	TArray<uint8> Bytes(std::initializer_list<int> Values)
	{
		TArray<uint8> Result;
		for (int Value : Values)
		{
			Result.Add(uint8(Value));
		}
		return Result;
	}

	// Widened to int so that gtest prints a mismatch as numbers and not as characters.
	std::vector<int> ToVector(const TArray<uint8>& Array)
	{
		std::vector<int> Result;
		for (uint8 Byte : Array)
		{
			Result.push_back(Byte);
		}
		return Result;
	}

	struct FDecodeCase
	{
		const char* Label;
		TArray<uint8> Content;
		const char* Expected;
	};
}

// "中a" is U+4E2D U+0061; "𠀀" is U+20000, a surrogate pair in UTF-16.
TEST(FFileHelper, LoadFileToStringDetectsTheEncoding)
{
	FScopedTempDir Temp;
	// The surrogate case holds the units D840 and DC00, low byte first: 0x10000 + 0x40 * 0x400 + 0
	// = 0x20000. A file without a byte order mark is read as UTF-8, and marks do not show up in
	// the result.
	const FDecodeCase Cases[] = {
		{ "UTF-8 without BOM", Bytes({ 0xE4, 0xB8, 0xAD, 'a' }), "中a" },
		{ "UTF-8 with BOM", Bytes({ 0xEF, 0xBB, 0xBF, 0xE4, 0xB8, 0xAD, 'a' }), "中a" },
		{ "UTF-16 LE with BOM", Bytes({ 0xFF, 0xFE, 0x2D, 0x4E, 'a', 0x00 }), "中a" },
		{ "UTF-16 BE with BOM", Bytes({ 0xFE, 0xFF, 0x4E, 0x2D, 0x00, 'a' }), "中a" },
		{ "UTF-8 four-byte sequence", Bytes({ 0xF0, 0xA0, 0x80, 0x80 }), "𠀀" },
		{ "UTF-16 LE surrogate pair", Bytes({ 0xFF, 0xFE, 0x40, 0xD8, 0x00, 0xDC }), "𠀀" },
		{ "ASCII", Bytes({ 'p', 'l', 'a', 'i', 'n' }), "plain" },
		{ "empty", Bytes({}), "" },
		{ "invalid UTF-8 byte", Bytes({ 'a', 0xFF, 'b' }), "a?b" },
	};
	for (const FDecodeCase& Case : Cases)
	{
		const FString File = Temp / TEXT("decode.txt");
		ASSERT_TRUE(FFileHelper::SaveArrayToFile(Case.Content, *File)) << Case.Label;
		// Old content makes sure that loading replaces the string, which matters most for the
		// empty file.
		FString Loaded = TEXT("stale");
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File)) << Case.Label;
		EXPECT_EQ(Utf8(Loaded), Case.Expected) << Case.Label;
	}
	EXPECT_EQ(FString(TEXT("𠀀")).Len(), 2);
}

TEST(FFileHelper, SaveStringToFileWritesTheRequestedEncoding)
{
	FScopedTempDir Temp;
	// The subfolder does not exist yet, so the first save also has to create it.
	const FString File = Temp / TEXT("子目录/encode.txt");
	struct FEncodeCase
	{
		const char* Label;
		const TCHAR* Text;
		FFileHelper::EEncodingOptions Encoding;
		std::vector<int> Expected;
	};
	// AutoDetect writes pure ASCII as single bytes and switches to UTF-16 with a byte order mark
	// as soon as the text needs more.
	const FEncodeCase Cases[] = {
		{ "AutoDetect ASCII", TEXT("ab"), FFileHelper::EEncodingOptions::AutoDetect, { 'a', 'b' } },
		{ "AutoDetect non-ASCII", TEXT("中"), FFileHelper::EEncodingOptions::AutoDetect, { 0xFF, 0xFE, 0x2D, 0x4E } },
		{ "ForceUnicode", TEXT("a"), FFileHelper::EEncodingOptions::ForceUnicode, { 0xFF, 0xFE, 'a', 0x00 } },
		{ "ForceUTF8", TEXT("中"), FFileHelper::EEncodingOptions::ForceUTF8, { 0xEF, 0xBB, 0xBF, 0xE4, 0xB8, 0xAD } },
		{ "ForceUTF8WithoutBOM", TEXT("中𠀀"), FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, { 0xE4, 0xB8, 0xAD, 0xF0, 0xA0, 0x80, 0x80 } },
	};
	for (const FEncodeCase& Case : Cases)
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Case.Text, *File, Case.Encoding)) << Case.Label;
		TArray<uint8> Written;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(Written, *File)) << Case.Label;
		EXPECT_EQ(ToVector(Written), Case.Expected) << Case.Label;

		FString RoundTrip;
		ASSERT_TRUE(FFileHelper::LoadFileToString(RoundTrip, *File));
		// Loading is not told the encoding, so every form written above must be recognised from
		// the bytes alone.
		EXPECT_EQ(Utf8(RoundTrip), Utf8(Case.Text)) << Case.Label;
	}
}

TEST(FFileHelper, LoadFileToStringArraySplitsLines)
{
	FScopedTempDir Temp;
	const FString File = Temp / TEXT("lines.txt");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("第一\r\nsecond\n\nfourth\n"), *File, FFileHelper::EEncodingOptions::ForceUTF8));
	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *File));
	// The \r\n pair counts as one break, the blank line is kept, and the final \n does not open a
	// fifth line.
	ASSERT_EQ(Lines.Num(), 4);
	// The file starts with a byte order mark, which must not end up in the first line.
	EXPECT_EQ(Utf8(Lines[0]), "第一");
	EXPECT_EQ(Utf8(Lines[1]), "second");
	EXPECT_EQ(Utf8(Lines[2]), "");
	EXPECT_EQ(Utf8(Lines[3]), "fourth");
}

TEST(FFileHelper, MissingFilesFailToLoad)
{
	FScopedTempDir Temp;
	FString Text;
	TArray<uint8> Data;
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *(Temp / TEXT("missing.txt"))));
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Data, *(Temp / TEXT("missing.bin"))));
	// Temp.Path exists, so this shows that existing is not enough for a load to succeed.
	EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *Temp.Path)) << "a directory is not a file";
}
