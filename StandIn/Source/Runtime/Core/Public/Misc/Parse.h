// Command-line and text parsing helpers.
#pragma once

#include "CoreMinimal.h"

struct CORE_API FParse
{
	/** Whether the switch "-Param" (or "/Param") appears as a whole argument, ignoring case and quoted text. */
	static bool Param(const TCHAR* Stream, const TCHAR* Param);

	/**
	 * Finds Match (for example "Key=") ignoring case and copies the value after it: up to the closing
	 * quote when quoted, otherwise up to whitespace (and ',' or ')' when bShouldStopOnSeparator).
	 */
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);

	/** Parses "Match=true|false|on|off|yes|no|1|0". */
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

	/**
	 * Reads the next whitespace-separated token and advances Str past it. A token starting with a quote
	 * is returned without its quotes (with UseEscape, \" inside it is a quote); a quoted part inside an
	 * unquoted token is kept as written.
	 */
	static bool Token(const TCHAR*& Str, FString& Arg, bool UseEscape);
	static FString Token(const TCHAR*& Str, bool UseEscape);
};
