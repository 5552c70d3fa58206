/*
 * Creates GUIDs and converts them to and from text. NewGuid draws random bits from one engine
 * shared by all threads. ToString offers several layouts of the same 32 hex digits, and Parse
 * reads back those that add only hyphens, braces or parentheses.
 */
#include "Misc/Guid.h"

#include <mutex>
#include <random>

FGuid FGuid::NewGuid()
{
	static std::mutex Mutex;
	static std::mt19937_64 Engine{std::random_device{}()};
	// The engine changes its state on each draw and is not thread-safe, so both draws happen under
	// the lock.
	std::lock_guard<std::mutex> Lock(Mutex);
	FGuid Result;
	// Draws again in the rare case that IsValid rejects the result.
	do
	{
		const uint64 Low = Engine();
		const uint64 High = Engine();
		Result = FGuid(uint32(High >> 32), uint32(High), uint32(Low >> 32), uint32(Low));
	} while (!Result.IsValid());
	return Result;
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
	case EGuidFormats::DigitsWithHyphens:
		// The two middle values are split into 16-bit halves to place the hyphens: a B of
		// 0x12345678 prints as 1234-5678.
		return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensLower:
		return FString::Printf(TEXT("%08x-%04x-%04x-%04x-%04x%08x"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInBraces:
		return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInParentheses:
		return FString::Printf(TEXT("(%08X-%04X-%04X-%04X-%04X%08X)"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::HexValuesInBraces:
		return FString::Printf(TEXT("{0x%08X,0x%04X,0x%04X,{0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X}}"), A, B >> 16, B & 0xFFFF,
			C >> 24, (C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF, D >> 24, (D >> 16) & 0xFF, (D >> 8) & 0xFF, D & 0xFF);
	case EGuidFormats::UniqueObjectGuid:
		return FString::Printf(TEXT("%08X-%08X-%08X-%08X"), A, B, C, D);
	case EGuidFormats::DigitsLower:
		return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);
	case EGuidFormats::Digits:
	default:
		return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
	}
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	// Accepts the digit forms: plain, hyphenated, in braces or parentheses, and the object-guid form.
	FString Digits;
	for (const TCHAR C : GuidString)
	{
		// Separators are skipped wherever they stand; their position and pairing are not checked.
		// The HexValuesInBraces layout is rejected, because its "x" is not a hex digit.
		if (C == TEXT('-') || C == TEXT('{') || C == TEXT('}') || C == TEXT('(') || C == TEXT(')'))
		{
			continue;
		}
		if (!FChar::IsHexDigit(C))
		{
			return false;
		}
		Digits.AppendChar(C);
	}
	if (Digits.Len() != 32)
	{
		return false;
	}
	// Each part covers eight digits, so Part(1) reads digits 8 to 15. OutGuid is written only once
	// the whole text has passed.
	auto Part = [&Digits](int32 Index) { return uint32(FCString::Strtoui64(*Digits.Mid(Index * 8, 8), nullptr, 16)); };
	OutGuid = FGuid(Part(0), Part(1), Part(2), Part(3));
	return true;
}
