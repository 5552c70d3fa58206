/*
 * Loads and saves whole files as bytes, strings or lines. Loading goes through ReadWholeFile,
 * after which BufferToString picks the encoding from the byte order mark and treats unmarked data
 * as UTF-8. Saving first encodes the text into a byte string, then passes it to WriteWholeFile.
 * Failures are reported through the bool result, and a failed load leaves the caller's output as
 * it was.
 */
#include "Misc/FileHelper.h"

#include "Misc/Paths.h"
#include "Misc/UnicodeTranscode.h"

#include <cstdio>
#include <string>

DEFINE_LOG_CATEGORY_STATIC(LogStreaming, Log, All);

namespace
{
	/** FILEWRITE_Append in the engine's EFileWrite. */
	constexpr uint32 FileWriteAppend = 0x04;

	/** A relative file name is relative to the base directory, as the file manager resolves it. */
	std::string NativeFilename(const TCHAR* Filename)
	{
		return UE::Core::Private::ToNativePath(*FPaths::ConvertRelativePathToFull(FString(Filename)));
	}

	bool ReadWholeFile(const TCHAR* Filename, std::string& OutBytes)
	{
		FILE* File = std::fopen(NativeFilename(Filename).c_str(), "rb");
		if (!File)
		{
			return false;
		}
		char Buffer[1 << 16];
		size_t Read = 0;
		// fread returns 0 both at the end of the file and on an error, so ferror has to tell them
		// apart afterwards.
		while ((Read = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0)
		{
			OutBytes.append(Buffer, Read);
		}
		const bool bOk = !std::ferror(File);
		std::fclose(File);
		return bOk;
	}

	bool WriteWholeFile(const TCHAR* Filename, const uint8* Data, int64 Size, IFileManager* FileManager, uint32 WriteFlags)
	{
		// The file manager serves only to create the parent directory; with a null one, that
		// directory must already exist.
		if (FileManager)
		{
			FileManager->MakeDirectory(*FPaths::GetPath(FString(Filename)), true);
		}
		FILE* File = std::fopen(NativeFilename(Filename).c_str(), (WriteFlags & FileWriteAppend) ? "ab" : "wb");
		if (!File)
		{
			UE_LOG(LogStreaming, Warning, TEXT("Failed to open '%s' for writing"), Filename);
			return false;
		}
		// Empty data skips fwrite, as Data may be null then, but the file is still created or
		// truncated.
		const bool bWritten = Size == 0 || std::fwrite(Data, 1, size_t(Size), File) == size_t(Size);
		// Buffered bytes may reach the disk only on close, so a full disk can show up here first.
		// The file is closed even if the write failed.
		const bool bClosed = std::fclose(File) == 0;
		return bWritten && bClosed;
	}

	void AppendUtf16(FString& Out, const uint8* Data, int64 Size, bool bBigEndian)
	{
		// Stopping at Index + 1 ignores an odd last byte. The bytes 41 00 give 0x0041 in
		// little-endian order and 0x4100 in big-endian order.
		for (int64 Index = 0; Index + 1 < Size; Index += 2)
		{
			const uint16 Unit = bBigEndian ? uint16((Data[Index] << 8) | Data[Index + 1]) : uint16(Data[Index] | (Data[Index + 1] << 8));
			Out.AppendChar(TCHAR(Unit));
		}
	}

	bool IsPureAnsi(const FString& String)
	{
		for (int32 Index = 0; Index < String.Len(); ++Index)
		{
			if (String[Index] > 0x7F)
			{
				return false;
			}
		}
		return true;
	}
}

// The size is tested before each mark is read, so empty and very short buffers fall through to the
// UTF-8 branch. The mark itself is not copied into the result.
void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Empty();
	if (Size >= 2 && Buffer[0] == 0xFF && Buffer[1] == 0xFE)
	{
		Result.Reserve(Size / 2);
		AppendUtf16(Result, Buffer + 2, Size - 2, false);
	}
	else if (Size >= 2 && Buffer[0] == 0xFE && Buffer[1] == 0xFF)
	{
		Result.Reserve(Size / 2);
		AppendUtf16(Result, Buffer + 2, Size - 2, true);
	}
	else
	{
		const int32 Skip = (Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF) ? 3 : 0;
		Result.Reserve(Size - Skip);
		UE::Core::Private::AppendUtf8(Result, Buffer + Skip, Size - Skip);
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	std::string Bytes;
	if (!ReadWholeFile(Filename, Bytes))
	{
		return false;
	}
	Result.Empty(int32(Bytes.size()));
	for (const char Byte : Bytes)
	{
		Result.Add(uint8(Byte));
	}
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	std::string Bytes;
	if (!ReadWholeFile(Filename, Bytes))
	{
		return false;
	}
	BufferToString(Result, reinterpret_cast<const uint8*>(Bytes.data()), int32(Bytes.size()));
	return true;
}

// Splits at line feeds and drops a carriage return only when a line feed follows it. "a\r\n\r\nb"
// gives "a", "" and "b"; a line feed at the very end adds no extra empty line.
bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Result.Empty();
	FString Line;
	for (int32 Index = 0; Index < Text.Len(); ++Index)
	{
		const TCHAR Char = Text[Index];
		if (Char == TEXT('\n'))
		{
			Result.Add(MoveTemp(Line));
			// A moved-from string has no promised content, so it is replaced before the next line
			// is collected.
			Line = FString();
		}
		else if (!(Char == TEXT('\r') && Index + 1 < Text.Len() && Text[Index + 1] == TEXT('\n')))
		{
			Line.AppendChar(Char);
		}
	}
	// The last line may lack a terminator.
	if (!Line.IsEmpty())
	{
		Result.Add(MoveTemp(Line));
	}
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	return WriteWholeFile(Filename, Array.GetData(), Array.Num(), FileManager, WriteFlags);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	if (EncodingOptions == EEncodingOptions::AutoDetect)
	{
		// Pure ASCII bytes are valid UTF-8 as well, so BufferToString reads them back without a
		// mark. Other text needs the marked UTF-16 form.
		EncodingOptions = IsPureAnsi(String) ? EEncodingOptions::ForceAnsi : EEncodingOptions::ForceUnicode;
	}

	std::string Bytes;
	switch (EncodingOptions)
	{
	case EEncodingOptions::ForceUnicode:
		Bytes.reserve(size_t(String.Len()) * 2 + 2);
		Bytes.push_back(char(0xFF));
		Bytes.push_back(char(0xFE));
		for (int32 Index = 0; Index < String.Len(); ++Index)
		{
			// Low byte first, to match the FF FE mark written above.
			const uint16 Unit = uint16(String[Index]);
			Bytes.push_back(char(Unit & 0xFF));
			Bytes.push_back(char(Unit >> 8));
		}
		break;
	case EEncodingOptions::ForceUTF8:
		Bytes = "\xEF\xBB\xBF" + UE::Core::Private::ToUtf8(String);
		break;
	case EEncodingOptions::ForceUTF8WithoutBOM:
		Bytes = UE::Core::Private::ToUtf8(String);
		break;
	case EEncodingOptions::ForceAnsi:
	default:
		Bytes.reserve(size_t(String.Len()));
		for (int32 Index = 0; Index < String.Len(); ++Index)
		{
			const TCHAR Char = String[Index];
			// One byte per character: codes up to 0xFF are kept and higher ones become '?', so
			// this form can lose text.
			Bytes.push_back(Char <= 0xFF ? char(Char) : '?');
		}
		break;
	}
	return WriteWholeFile(Filename, reinterpret_cast<const uint8*>(Bytes.data()), int64(Bytes.size()), FileManager, WriteFlags);
}

// The last line gets a terminator too, so LoadFileToStringArray returns the same lines as long as
// none contains a line break itself.
bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	FString Combined;
	for (const FString& Line : Lines)
	{
		Combined += Line;
		Combined += PLATFORM_LINE_TERMINATOR;
	}
	return SaveStringToFile(Combined, Filename, EncodingOptions, FileManager, WriteFlags);
}
