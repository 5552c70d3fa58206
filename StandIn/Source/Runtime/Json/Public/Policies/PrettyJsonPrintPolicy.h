// JSON laid out on lines, indented with tabs.
#pragma once

#include "Policies/JsonPrintPolicy.h"

// Supplies the writer's layout hooks: platform line ends, one tab per indent level and single
// spaces.
template <class CharType>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static inline void WriteLineTerminator(FString* Stream)
	{
		Stream->Append(PLATFORM_LINE_TERMINATOR);
	}

	static inline void WriteTabs(FString* Stream, int32 Count)
	{
		// A Count of zero or less writes nothing.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Stream->AppendChar(TEXT('\t'));
		}
	}

	static inline void WriteSpace(FString* Stream)
	{
		Stream->AppendChar(TEXT(' '));
	}
};
