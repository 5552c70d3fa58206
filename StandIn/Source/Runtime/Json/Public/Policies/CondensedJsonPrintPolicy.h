// JSON without any whitespace.
#pragma once

#include "Policies/JsonPrintPolicy.h"

// Replaces the writer's layout hooks with empty ones, so no line ends, tabs or spaces come out.
template <class CharType>
struct TCondensedJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static inline void WriteLineTerminator(FString* Stream) {}
	static inline void WriteTabs(FString* Stream, int32 Count) {}
	static inline void WriteSpace(FString* Stream) {}
};
