/*
 * Converts text between UTF-8 and UTF-16, appending to the caller's array and keeping what it
 * already holds. Both directions go through a 32-bit code point: one sequence is decoded, checked
 * and re-encoded before the next is read. Malformed input does not stop a conversion but turns
 * into '?'. Neither function writes a terminating zero, so a caller that needs one adds it.
 */
#include "Containers/StringConv.h"

namespace UE::Core::Private
{
	static constexpr TCHAR BogusChar = TCHAR('?');

	void ConvertUtf8ToUtf16(const ANSICHAR* Source, int32 SourceLen, TArray<TCHAR>& Out)
	{
		Out.Reserve(Out.Num() + SourceLen);
		const uint8* P = reinterpret_cast<const uint8*>(Source);
		const uint8* End = P + SourceLen;
		while (P < End)
		{
			const uint8 Lead = *P;
			uint32 CodePoint = 0;
			int32 Extra = 0;
			// Smallest code point this sequence length may carry. Anything lower is an overlong
			// form: C0 80 decodes to 0, below 0x80, and is rejected.
			uint32 Min = 0;
			if (Lead < 0x80) { CodePoint = Lead; Extra = 0; }
			else if ((Lead & 0xe0) == 0xc0) { CodePoint = Lead & 0x1f; Extra = 1; Min = 0x80; }
			else if ((Lead & 0xf0) == 0xe0) { CodePoint = Lead & 0x0f; Extra = 2; Min = 0x800; }
			else if ((Lead & 0xf8) == 0xf0) { CodePoint = Lead & 0x07; Extra = 3; Min = 0x10000; }
			else
			{
				Out.Add(BogusChar);
				++P;
				continue;
			}
			if (End - P < Extra + 1)
			{
				Out.Add(BogusChar);
				// Skipping a single byte lets decoding resynchronise; a cut-off E2 82 at the end
				// gives two '?'.
				++P;
				continue;
			}
			bool bValid = true;
			for (int32 I = 1; I <= Extra; ++I)
			{
				if ((P[I] & 0xc0) != 0x80)
				{
					bValid = false;
					break;
				}
				CodePoint = (CodePoint << 6) | (P[I] & 0x3f);
			}
			if (!bValid || CodePoint < Min || CodePoint > 0x10ffff || (CodePoint >= 0xd800 && CodePoint <= 0xdfff))
			{
				Out.Add(BogusChar);
				++P;
				continue;
			}
			P += Extra + 1;
			if (CodePoint >= 0x10000)
			{
				// U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
				CodePoint -= 0x10000;
				Out.Add(TCHAR(0xd800 + (CodePoint >> 10)));
				Out.Add(TCHAR(0xdc00 + (CodePoint & 0x3ff)));
			}
			else
			{
				Out.Add(TCHAR(CodePoint));
			}
		}
	}

	void ConvertUtf16ToUtf8(const TCHAR* Source, int32 SourceLen, TArray<ANSICHAR>& Out)
	{
		// Three bytes per unit is the worst case, since a surrogate pair needs four bytes for two
		// units.
		Out.Reserve(Out.Num() + SourceLen * 3);
		for (int32 I = 0; I < SourceLen; ++I)
		{
			uint32 CodePoint = uint32(Source[I]);
			if (CodePoint >= 0xd800 && CodePoint <= 0xdbff && I + 1 < SourceLen && uint32(Source[I + 1]) >= 0xdc00 && uint32(Source[I + 1]) <= 0xdfff)
			{
				CodePoint = 0x10000 + ((CodePoint - 0xd800) << 10) + (uint32(Source[I + 1]) - 0xdc00);
				++I;
			}
			else if (CodePoint >= 0xd800 && CodePoint <= 0xdfff)
			{
				CodePoint = uint32(BogusChar);
			}

			if (CodePoint < 0x80)
			{
				Out.Add(ANSICHAR(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Out.Add(ANSICHAR(0xc0 | (CodePoint >> 6)));
				Out.Add(ANSICHAR(0x80 | (CodePoint & 0x3f)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.Add(ANSICHAR(0xe0 | (CodePoint >> 12)));
				Out.Add(ANSICHAR(0x80 | ((CodePoint >> 6) & 0x3f)));
				Out.Add(ANSICHAR(0x80 | (CodePoint & 0x3f)));
			}
			else
			{
				Out.Add(ANSICHAR(0xf0 | (CodePoint >> 18)));
				Out.Add(ANSICHAR(0x80 | ((CodePoint >> 12) & 0x3f)));
				Out.Add(ANSICHAR(0x80 | ((CodePoint >> 6) & 0x3f)));
				Out.Add(ANSICHAR(0x80 | (CodePoint & 0x3f)));
			}
		}
	}
}
