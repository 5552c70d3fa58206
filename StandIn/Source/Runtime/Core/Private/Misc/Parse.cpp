/*
 * Reads switches, key and value pairs, and tokens from command-line text. Param and Value share a
 * search that ignores case and anything inside double quotes. The typed Value overloads and Bool
 * fetch the text through the FString overload and then convert it. Token works differently: it
 * moves the caller's pointer forward, so repeated calls walk through the text.
 */
#include "Misc/Parse.h"

#include <cstdlib>
#include <string>

namespace
{
	bool IsWhitespace(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n');
	}

	TCHAR ToLowerAscii(TCHAR Char)
	{
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? TCHAR(Char + (TEXT('a') - TEXT('A'))) : Char;
	}

	int32 Length(const TCHAR* Str)
	{
		int32 Len = 0;
		while (Str[Len])
		{
			++Len;
		}
		return Len;
	}

	bool StartsWithIgnoreCase(const TCHAR* Str, const TCHAR* Find, int32 FindLen)
	{
		for (int32 Index = 0; Index < FindLen; ++Index)
		{
			if (!Str[Index] || ToLowerAscii(Str[Index]) != ToLowerAscii(Find[Index]))
			{
				return false;
			}
		}
		return true;
	}

	/** Case-insensitive search that skips text between double quotes; From is where the search starts. */
	const TCHAR* FindIgnoreCaseOutsideQuotes(const TCHAR* Str, const TCHAR* From, const TCHAR* Find)
	{
		const int32 FindLen = Length(Find);
		if (FindLen == 0)
		{
			return nullptr;
		}
		bool bInQuotes = false;
		// Scans from Str even when From lies further on, because the quote state at From depends
		// on all the quotes before it.
		for (const TCHAR* Cursor = Str; *Cursor; ++Cursor)
		{
			if (*Cursor == TEXT('"'))
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			if (!bInQuotes && Cursor >= From && StartsWithIgnoreCase(Cursor, Find, FindLen))
			{
				return Cursor;
			}
		}
		return nullptr;
	}

	std::string ToAscii(const FString& Text)
	{
		std::string Result;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Char = Text[Index];
			// Digits, signs and points survive; a '?' simply ends the number when strtoll or
			// strtod reaches it.
			Result.push_back(Char < 0x80 ? char(Char) : '?');
		}
		return Result;
	}
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* InParam)
{
	if (!Stream || !InParam || !*InParam)
	{
		return false;
	}
	const int32 ParamLen = Length(InParam);
	const TCHAR* Start = Stream;
	// A hit inside another word is not final, so the search resumes one character later. For "log"
	// in "-nolog -log", the first hit follows an "o" and fails, and the second one counts.
	// Starting at Stream + 1 loses nothing, as a match needs a switch character before it.
	while ((Start = FindIgnoreCaseOutsideQuotes(Stream, Start + 1, InParam)) != nullptr)
	{
		const bool bHasSwitchChar = Start > Stream && (Start[-1] == TEXT('-') || Start[-1] == TEXT('/'));
		// Testing Start - 1 == Stream first keeps Start[-2] from reading before the text.
		const bool bSwitchStartsArgument = bHasSwitchChar && (Start - 1 == Stream || IsWhitespace(Start[-2]));
		const TCHAR End = Start[ParamLen];
		if (bSwitchStartsArgument && (End == 0 || IsWhitespace(End)))
		{
			return true;
		}
	}
	return false;
}

// Match is plain text and should include its "=", since the value starts right after it; it may
// also match the tail of a longer key. "Name=" in -Name="My Map" gives My Map. An empty value
// still returns true, while a missing key returns false and leaves OutValue alone.
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& OutValue, bool bShouldStopOnSeparator)
{
	if (!Stream || !Match)
	{
		return false;
	}
	const TCHAR* Found = FindIgnoreCaseOutsideQuotes(Stream, Stream, Match);
	if (!Found)
	{
		return false;
	}
	const TCHAR* Start = Found + Length(Match);
	FString Result;
	if (*Start == TEXT('"'))
	{
		const TCHAR* Cursor = Start + 1;
		// A missing closing quote lets the value run to the end of the text.
		while (*Cursor && *Cursor != TEXT('"'))
		{
			Result.AppendChar(*Cursor++);
		}
	}
	else
	{
		for (const TCHAR* Cursor = Start; *Cursor; ++Cursor)
		{
			const TCHAR Char = *Cursor;
			// For "X=" in "(X=1,Y=2)", stopping at separators gives "1"; otherwise the value is
			// "1,Y=2)".
			if (IsWhitespace(Char) || (bShouldStopOnSeparator && (Char == TEXT(',') || Char == TEXT(')'))))
			{
				break;
			}
			Result.AppendChar(Char);
		}
	}
	OutValue = MoveTemp(Result);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& OutValue)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	// True means the key was found, not that a number was: "12abc" gives 12 and "abc" gives 0.
	OutValue = std::strtoll(ToAscii(Text).c_str(), nullptr, 10);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& OutValue)
{
	int64 Wide = 0;
	if (!Value(Stream, Match, Wide))
	{
		return false;
	}
	OutValue = int32(Wide);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& OutValue)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	OutValue = std::strtod(ToAscii(Text).c_str(), nullptr);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& OutValue)
{
	double Wide = 0.0;
	if (!Value(Stream, Match, Wide))
	{
		return false;
	}
	OutValue = float(Wide);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

// Stricter than the numeric overloads: a value that is none of the listed words returns false and
// leaves OnOff unchanged.
bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	const TCHAR* TrueWords[] = { TEXT("1"), TEXT("true"), TEXT("on"), TEXT("yes") };
	const TCHAR* FalseWords[] = { TEXT("0"), TEXT("false"), TEXT("off"), TEXT("no") };
	for (const TCHAR* Word : TrueWords)
	{
		if (Text.Equals(Word, ESearchCase::IgnoreCase))
		{
			OnOff = true;
			return true;
		}
	}
	for (const TCHAR* Word : FalseWords)
	{
		if (Text.Equals(Word, ESearchCase::IgnoreCase))
		{
			OnOff = false;
			return true;
		}
	}
	return false;
}

// A token that starts with a quote loses its outer quotes; one with quotes further in keeps them,
// and they protect spaces, so -Path="a b" stays one token. False means the token is empty, which
// happens at the end of the text and also for "".
bool FParse::Token(const TCHAR*& Str, FString& Arg, bool UseEscape)
{
	Arg.Empty();
	while (IsWhitespace(*Str))
	{
		++Str;
	}
	if (*Str == TEXT('"'))
	{
		++Str;
		while (*Str && *Str != TEXT('"'))
		{
			TCHAR Char = *Str++;
			// Escapes count only inside a leading quote, where \" adds a quote without ending the
			// token. A backslash at the very end is dropped.
			if (Char == TEXT('\\') && UseEscape)
			{
				Char = *Str;
				if (!Char)
				{
					break;
				}
				++Str;
			}
			Arg.AppendChar(Char);
		}
		// Steps over the closing quote, or the next call would take it for an opening one.
		if (*Str == TEXT('"'))
		{
			++Str;
		}
	}
	else
	{
		bool bInQuote = false;
		while (*Str && (bInQuote || !IsWhitespace(*Str)))
		{
			if (*Str == TEXT('"'))
			{
				bInQuote = !bInQuote;
			}
			Arg.AppendChar(*Str++);
		}
	}
	return Arg.Len() > 0;
}

// An empty result is the only sign that no token was read.
FString FParse::Token(const TCHAR*& Str, bool UseEscape)
{
	FString Result;
	Token(Str, Result, UseEscape);
	return Result;
}
