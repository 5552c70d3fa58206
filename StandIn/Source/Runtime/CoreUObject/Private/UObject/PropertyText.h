// Token reading shared by the text import of the property types.
#pragma once

#include "CoreMinimal.h"

namespace UE::CoreUObject::Private
{
	/** Skips spaces, tabs and line breaks. */
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);

	/**
	 * Reads a double-quoted string (with \" \\ \n \t \r escapes) or a bare token of letters,
	 * digits, '_', '-', '+' (and '.', '/', ':', '\'' when bDottedNames). Returns the position
	 * after it, or null when there is none.
	 */
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& OutToken, bool bDottedNames = false);

	/** Appends Value as a double-quoted string with escapes. */
	void AppendQuoted(FString& Out, const FString& Value);

	/** Whether the character ends a bare value inside parentheses (',' or ')'). */
	inline bool IsValueTerminator(TCHAR Ch)
	{
		return Ch == TEXT(',') || Ch == TEXT(')') || Ch == 0;
	}
}
