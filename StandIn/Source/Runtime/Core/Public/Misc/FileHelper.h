// Whole-file reading and writing, with text encoding detection.
#pragma once

#include "CoreMinimal.h"
#include "HAL/FileManager.h"

struct CORE_API FFileHelper
{
	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingHash = 1 << 1,
	};

	enum class EEncodingOptions
	{
		/** Pure ASCII text as bytes, anything else as UTF-16 LE with a BOM. */
		AutoDetect,
		ForceAnsi,
		/** UTF-16 LE with a BOM. */
		ForceUnicode,
		/** UTF-8 with a BOM. */
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	/** Decodes text: a UTF-16 LE/BE BOM selects UTF-16, a UTF-8 BOM is dropped, anything else is UTF-8. */
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None, uint32 ReadFlags = 0);
	/** One entry per line, without line terminators ("\n" or "\r\n"). */
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	/** Writes each line followed by the platform line terminator. */
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
};
