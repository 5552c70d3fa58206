// How the JSON writer puts characters, strings and numbers into its output.
#pragma once

#include "CoreMinimal.h"

#include <cstdio>

template <class CharType>
struct TJsonPrintPolicy
{
	static inline void WriteChar(FString* Stream, CharType Char)
	{
		Stream->AppendChar(TCHAR(Char));
	}

	static inline void WriteString(FString* Stream, const FString& String)
	{
		Stream->Append(String);
	}

	/** Shortest "%g" form for floats. */
	static inline void WriteFloat(FString* Stream, float Value)
	{
		WriteAscii(Stream, "%g", double(Value));
	}

	/** 17 significant digits: enough to give back every double, large integers exactly. */
	static inline void WriteDouble(FString* Stream, double Value)
	{
		WriteAscii(Stream, "%.17g", Value);
	}

private:
	static inline void WriteAscii(FString* Stream, const char* Format, double Value)
	{
		char Buffer[64];
		const int Length = std::snprintf(Buffer, sizeof(Buffer), Format, Value);
		for (int Index = 0; Index < Length && Index < int(sizeof(Buffer)); ++Index)
		{
			Stream->AppendChar(TCHAR(Buffer[Index]));
		}
	}
};
