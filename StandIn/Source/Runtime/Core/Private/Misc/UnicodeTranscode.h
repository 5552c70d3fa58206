// UTF-8 <-> UTF-16 transcoding for file contents and native (UTF-8) file names.
#pragma once

#include "CoreMinimal.h"

#include <string>

namespace UE::Core::Private
{
	/** Decodes UTF-8 bytes onto Out; malformed sequences become '?', code points above U+FFFF surrogate pairs. */
	inline void AppendUtf8(FString& Out, const uint8* Data, int64 Size)
	{
		int64 Index = 0;
		while (Index < Size)
		{
			const uint8 Lead = Data[Index];
			if (Lead < 0x80)
			{
				Out.AppendChar(TCHAR(Lead));
				++Index;
				continue;
			}
			int32 Extra = 0;
			uint32 CodePoint = 0;
			// Smallest code point allowed for this length; the check below uses it to refuse
			// overlong forms such as C0 80, which would decode to 0.
			uint32 Minimum = 0;
			// The high bits of the lead byte give the number of continuation bytes. E2 82 AC has
			// Extra 2, and CodePoint grows from 0x2 to 0x82 to 0x20AC.
			if ((Lead & 0xE0) == 0xC0) { Extra = 1; CodePoint = Lead & 0x1F; Minimum = 0x80; }
			else if ((Lead & 0xF0) == 0xE0) { Extra = 2; CodePoint = Lead & 0x0F; Minimum = 0x800; }
			else if ((Lead & 0xF8) == 0xF0) { Extra = 3; CodePoint = Lead & 0x07; Minimum = 0x10000; }
			else
			{
				Out.AppendChar(TEXT('?'));
				++Index;
				continue;
			}
			int32 Consumed = 1;
			// False when the buffer ends inside the sequence, which keeps the loop from reading
			// past Size.
			bool bValid = Index + Extra < Size;
			for (int32 Step = 1; bValid && Step <= Extra; ++Step)
			{
				const uint8 Continuation = Data[Index + Step];
				if ((Continuation & 0xC0) != 0x80)
				{
					bValid = false;
					break;
				}
				CodePoint = (CodePoint << 6) | (Continuation & 0x3F);
				++Consumed;
			}
			if (!bValid || CodePoint < Minimum || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
			{
				Out.AppendChar(TEXT('?'));
				// Skips the lead and the continuation bytes that matched, so in E2 41 42 the 41 is
				// read again as 'A' rather than lost.
				Index += Consumed;
				continue;
			}
			if (CodePoint >= 0x10000)
			{
				// U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits
				// 0x200 give DE00.
				CodePoint -= 0x10000;
				Out.AppendChar(TCHAR(0xD800 + (CodePoint >> 10)));
				Out.AppendChar(TCHAR(0xDC00 + (CodePoint & 0x3FF)));
			}
			else
			{
				Out.AppendChar(TCHAR(CodePoint));
			}
			Index += Extra + 1;
		}
	}

	/** Encodes UTF-16 text as UTF-8; an unpaired surrogate becomes '?'. */
	inline std::string ToUtf8(const TCHAR* Str, int32 Len)
	{
		std::string Out;
		Out.reserve(size_t(Len));
		for (int32 Index = 0; Index < Len; ++Index)
		{
			uint32 CodePoint = Str[Index];
			// The length is checked before the next unit is read; a high surrogate at the very end
			// falls through to '?'.
			if (CodePoint >= 0xD800 && CodePoint <= 0xDBFF && Index + 1 < Len && Str[Index + 1] >= 0xDC00 && Str[Index + 1] <= 0xDFFF)
			{
				// Reverses the split in AppendUtf8. The pair took two units, hence the extra step
				// of Index.
				CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (uint32(Str[Index + 1]) - 0xDC00);
				++Index;
			}
			else if (CodePoint >= 0xD800 && CodePoint <= 0xDFFF)
			{
				CodePoint = '?';
			}
			if (CodePoint < 0x80)
			{
				Out.push_back(char(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Out.push_back(char(0xC0 | (CodePoint >> 6)));
				Out.push_back(char(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.push_back(char(0xE0 | (CodePoint >> 12)));
				Out.push_back(char(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(char(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Out.push_back(char(0xF0 | (CodePoint >> 18)));
				Out.push_back(char(0x80 | ((CodePoint >> 12) & 0x3F)));
				Out.push_back(char(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(char(0x80 | (CodePoint & 0x3F)));
			}
		}
		return Out;
	}

	inline std::string ToUtf8(const FString& Str)
	{
		return ToUtf8(*Str, Str.Len());
	}

	/** A file name as the operating system takes it. */
	inline std::string ToNativePath(const TCHAR* Path)
	{
		int32 Len = 0;
		// A null path has length 0 and ends as an empty string.
		while (Path && Path[Len])
		{
			++Len;
		}
		return ToUtf8(Path ? Path : TEXT(""), Len);
	}

	/** A file name the operating system gave back. */
	inline FString FromNativePath(const char* Path)
	{
		FString Result;
		if (Path)
		{
			int64 Size = 0;
			while (Path[Size])
			{
				++Size;
			}
			AppendUtf8(Result, reinterpret_cast<const uint8*>(Path), Size);
		}
		return Result;
	}
}
