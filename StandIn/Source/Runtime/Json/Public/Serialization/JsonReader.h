// Reads JSON text token by token (ReadNext), reporting where an error is.
#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

#include <cstdlib>
#include <string>

// Pulls JSON tokens out of a string held in memory, one per ReadNext() call, checking the grammar
// on the way. A stack with one frame per open object or array decides whether a comma, a name or a
// closing bracket may come next. ReadNext() deals with that punctuation and the name, then
// ReadValue() reads the value and leaves its payload in fields that the getters expose until a
// later token overwrites them. The first error is kept and stops further reading. The string
// reader and the factory only supply the text.
template <class CharType = TCHAR>
class TJsonReader
{
public:
	virtual ~TJsonReader() {}

	/**
	 * Reads the next notation: an object or array start or end, or a value (its name, inside an
	 * object, in GetIdentifier()). False at the end of the root value or on an error.
	 */
	bool ReadNext(EJsonNotation& Notation)
	{
		// Cleared on each call, so array elements and closing brackets have an empty name; a
		// caller that needs a container's name at its end must save it at the start.
		Identifier.Empty();
		if (!ErrorMessage.IsEmpty())
		{
			Notation = EJsonNotation::Error;
			return false;
		}
		// The normal end also reports Error and false, but leaves ErrorMessage empty; that message
		// is how callers tell the end from a failure.
		if (bFinishedRoot)
		{
			Notation = EJsonNotation::Error;
			return false;
		}

		SkipWhitespace();
		if (Stack.Num() > 0)
		{
			// Refers into Stack, so it must not be used once Pop() or the Add() in ReadValue() has
			// changed the stack.
			FFrame& Frame = Stack.Last();
			const TCHAR Close = Frame.Kind == EJson::Object ? TEXT('}') : TEXT(']');
			if (Peek() == Close)
			{
				if (Frame.bAfterComma)
				{
					return Fail(TEXT("Unexpected closing bracket after a comma."), Notation);
				}
				Advance();
				Notation = Frame.Kind == EJson::Object ? EJsonNotation::ObjectEnd : EJsonNotation::ArrayEnd;
				Stack.Pop();
				// Runs after Pop(), because the root counts as finished only when the stack is
				// empty.
				FinishValue();
				return true;
			}
			if (Frame.bHasElement)
			{
				if (Peek() != TEXT(','))
				{
					return Fail(Frame.Kind == EJson::Object ? TEXT("Expected ',' or '}' after an object field.") : TEXT("Expected ',' or ']' after an array element."), Notation);
				}
				// A name or value must follow the comma: in [1,] the bracket reaches ReadValue(),
				// which rejects it as an invalid token.
				Advance();
				Frame.bAfterComma = true;
				SkipWhitespace();
			}
			if (Frame.Kind == EJson::Object)
			{
				if (Peek() != TEXT('"'))
				{
					return Fail(TEXT("Expected a field name."), Notation);
				}
				if (!ReadString(Identifier))
				{
					return Fail(TEXT("Invalid field name."), Notation);
				}
				SkipWhitespace();
				if (Peek() != TEXT(':'))
				{
					return Fail(TEXT("Expected ':' after a field name."), Notation);
				}
				Advance();
				SkipWhitespace();
			}
			// Updated before the value is read, since an opening bracket there pushes a new frame
			// and may move this one.
			Frame.bHasElement = true;
			Frame.bAfterComma = false;
		}
		return ReadValue(Notation);
	}

	/** Skips the rest of the object or array just started. */
	bool SkipObject() { return SkipContainer(EJsonNotation::ObjectStart, EJsonNotation::ObjectEnd); }
	bool SkipArray() { return SkipContainer(EJsonNotation::ArrayStart, EJsonNotation::ArrayEnd); }

	const FString& GetIdentifier() const { return Identifier; }
	const FString& GetValueAsString() const { return StringValue; }
	double GetValueAsNumber() const { return NumberValue; }
	// Numbers share StringValue with strings; ReadNumber() stores the digits as written.
	const FString& GetValueAsNumberString() const { return StringValue; }
	bool GetValueAsBoolean() const { return BoolValue; }
	const FString& GetErrorMessage() const { return ErrorMessage; }
	uint32 GetLineNumber() const { return LineNumber; }
	uint32 GetCharacterNumber() const { return CharacterNumber; }

	/** Whether anything but whitespace follows the root value. */
	bool HasTrailingContent()
	{
		// ReadNext() stops at the end of the root without looking further, so the x in "{} x" is
		// noticed only here.
		SkipWhitespace();
		return Position < Content.Len();
	}

protected:
	explicit TJsonReader(FString InContent)
		: Content(MoveTemp(InContent))
	{
	}

private:
	struct FFrame
	{
		EJson Kind = EJson::None;
		bool bHasElement = false;
		bool bAfterComma = false;
	};

	// Gives 0 at the end of the text, so callers can compare without a bounds test. ReadString()
	// checks Position itself, because a zero character inside the text looks the same.
	TCHAR Peek() const { return Position < Content.Len() ? Content[Position] : TCHAR(0); }

	// Every consumed character must pass through here to keep the error position right: after "a",
	// a line feed and "bc", the line is 2 and the character number 2.
	TCHAR Advance()
	{
		const TCHAR Char = Peek();
		if (Position < Content.Len())
		{
			++Position;
			if (Char == TEXT('\n'))
			{
				++LineNumber;
				CharacterNumber = 0;
			}
			else
			{
				++CharacterNumber;
			}
		}
		return Char;
	}

	void SkipWhitespace()
	{
		// 0xFEFF is the Unicode byte order mark, skipped like a space.
		for (TCHAR Char = Peek(); Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n') || Char == 0xFEFF; Char = Peek())
		{
			Advance();
		}
	}

	bool Fail(const TCHAR* Message, EJsonNotation& Notation)
	{
		ErrorMessage = FString::Printf(TEXT("%s Line: %u Ch: %u"), Message, LineNumber, CharacterNumber);
		Notation = EJsonNotation::Error;
		return false;
	}

	void FinishValue()
	{
		if (Stack.Num() == 0)
		{
			bFinishedRoot = true;
		}
	}

	bool ReadValue(EJsonNotation& Notation)
	{
		const TCHAR Char = Peek();
		if (Char == 0)
		{
			return Fail(Stack.Num() > 0 ? TEXT("Unexpected end of input.") : TEXT("No JSON value found."), Notation);
		}
		if (Char == TEXT('{') || Char == TEXT('['))
		{
			// FinishValue() is not called here; a container is finished at its closing bracket.
			Advance();
			FFrame Frame;
			Frame.Kind = Char == TEXT('{') ? EJson::Object : EJson::Array;
			Stack.Add(Frame);
			Notation = Char == TEXT('{') ? EJsonNotation::ObjectStart : EJsonNotation::ArrayStart;
			return true;
		}
		if (Char == TEXT('"'))
		{
			if (!ReadString(StringValue))
			{
				return Fail(TEXT("Invalid string."), Notation);
			}
			Notation = EJsonNotation::String;
			FinishValue();
			return true;
		}
		if (Char == TEXT('-') || (Char >= TEXT('0') && Char <= TEXT('9')))
		{
			if (!ReadNumber())
			{
				return Fail(TEXT("Invalid number."), Notation);
			}
			Notation = EJsonNotation::Number;
			FinishValue();
			return true;
		}
		if (MatchLiteral(TEXT("true")))
		{
			BoolValue = true;
			Notation = EJsonNotation::Boolean;
			FinishValue();
			return true;
		}
		if (MatchLiteral(TEXT("false")))
		{
			BoolValue = false;
			Notation = EJsonNotation::Boolean;
			FinishValue();
			return true;
		}
		if (MatchLiteral(TEXT("null")))
		{
			Notation = EJsonNotation::Null;
			FinishValue();
			return true;
		}
		return Fail(TEXT("Invalid Json Token."), Notation);
	}

	// Compares first and consumes only on a full match, so a failed attempt leaves the position
	// for the next literal.
	bool MatchLiteral(const TCHAR* Literal)
	{
		int32 Length = 0;
		while (Literal[Length])
		{
			if (Position + Length >= Content.Len() || Content[Position + Length] != Literal[Length])
			{
				return false;
			}
			++Length;
		}
		// The literal must end here: "true1" or "nullable" is rejected instead of being read as a
		// literal with something after it.
		const TCHAR Next = Position + Length < Content.Len() ? Content[Position + Length] : TCHAR(0);
		if ((Next >= TEXT('a') && Next <= TEXT('z')) || (Next >= TEXT('A') && Next <= TEXT('Z')) || (Next >= TEXT('0') && Next <= TEXT('9')) || Next == TEXT('_'))
		{
			return false;
		}
		for (int32 Index = 0; Index < Length; ++Index)
		{
			Advance();
		}
		return true;
	}

	static int32 HexValue(TCHAR Char)
	{
		if (Char >= TEXT('0') && Char <= TEXT('9')) return Char - TEXT('0');
		if (Char >= TEXT('a') && Char <= TEXT('f')) return Char - TEXT('a') + 10;
		if (Char >= TEXT('A') && Char <= TEXT('F')) return Char - TEXT('A') + 10;
		return -1;
	}

	/** A quoted string; \uXXXX escapes give UTF-16 code units as written (surrogate pairs included). */
	bool ReadString(FString& Out)
	{
		Out.Empty();
		// Skips the opening quote, which the caller has already seen with Peek().
		Advance();
		for (;;)
		{
			if (Position >= Content.Len())
			{
				return false;
			}
			const TCHAR Char = Advance();
			if (Char == TEXT('"'))
			{
				return true;
			}
			if (Char != TEXT('\\'))
			{
				Out.AppendChar(Char);
				continue;
			}
			const TCHAR Escape = Advance();
			switch (Escape)
			{
			case TEXT('"'): Out.AppendChar(TEXT('"')); break;
			case TEXT('\\'): Out.AppendChar(TEXT('\\')); break;
			case TEXT('/'): Out.AppendChar(TEXT('/')); break;
			case TEXT('b'): Out.AppendChar(TEXT('\b')); break;
			case TEXT('f'): Out.AppendChar(TEXT('\f')); break;
			case TEXT('n'): Out.AppendChar(TEXT('\n')); break;
			case TEXT('r'): Out.AppendChar(TEXT('\r')); break;
			case TEXT('t'): Out.AppendChar(TEXT('\t')); break;
			case TEXT('u'):
			{
				uint32 Unit = 0;
				for (int32 Digit = 0; Digit < 4; ++Digit)
				{
					const int32 Value = HexValue(Advance());
					if (Value < 0)
					{
						return false;
					}
					Unit = (Unit << 4) | uint32(Value);
				}
				Out.AppendChar(TCHAR(Unit));
				break;
			}
			default:
				return false;
			}
		}
	}

	/** -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? */
	bool ReadNumber()
	{
		// Only ASCII characters get this far, so the narrowing casts lose nothing, and strtod
		// needs a narrow string.
		std::string Ascii;
		auto TakeDigits = [this, &Ascii]()
		{
			int32 Count = 0;
			while (Peek() >= TEXT('0') && Peek() <= TEXT('9'))
			{
				Ascii.push_back(char(Advance()));
				++Count;
			}
			return Count;
		};
		if (Peek() == TEXT('-'))
		{
			Ascii.push_back(char(Advance()));
		}
		// A leading zero stands alone. In [012] the number read is 0, and the next ReadNext()
		// fails because it finds 1 where a comma or bracket belongs.
		if (Peek() == TEXT('0'))
		{
			Ascii.push_back(char(Advance()));
		}
		else if (TakeDigits() == 0)
		{
			return false;
		}
		if (Peek() == TEXT('.'))
		{
			Ascii.push_back(char(Advance()));
			if (TakeDigits() == 0)
			{
				return false;
			}
		}
		if (Peek() == TEXT('e') || Peek() == TEXT('E'))
		{
			Ascii.push_back(char(Advance()));
			if (Peek() == TEXT('+') || Peek() == TEXT('-'))
			{
				Ascii.push_back(char(Advance()));
			}
			if (TakeDigits() == 0)
			{
				return false;
			}
		}
		// The text is kept beside the double because a long integer can have more digits than a
		// double holds.
		StringValue = FString(Ascii);
		NumberValue = std::strtod(Ascii.c_str(), nullptr);
		return true;
	}

	bool SkipContainer(EJsonNotation StartNotation, EJsonNotation EndNotation)
	{
		// Starts at 1 because the opening bracket has already been read. For {"a":[1]} the depth
		// then goes 2, 1, 0. One counter serves both bracket kinds, since ReadNext() checks that
		// they match.
		int32 Depth = 1;
		EJsonNotation Notation;
		while (Depth > 0 && ReadNext(Notation))
		{
			if (Notation == EJsonNotation::ObjectStart || Notation == EJsonNotation::ArrayStart)
			{
				++Depth;
			}
			else if (Notation == EJsonNotation::ObjectEnd || Notation == EJsonNotation::ArrayEnd)
			{
				--Depth;
			}
		}
		return Depth == 0 && ErrorMessage.IsEmpty();
	}

	FString Content;
	int32 Position = 0;
	uint32 LineNumber = 1;
	uint32 CharacterNumber = 0;
	TArray<FFrame> Stack;
	bool bFinishedRoot = false;
	FString Identifier;
	FString StringValue;
	double NumberValue = 0.0;
	bool BoolValue = false;
	FString ErrorMessage;
};

/** A reader over a string it keeps. */
template <class CharType = TCHAR>
class TJsonStringReader : public TJsonReader<CharType>
{
public:
	static TSharedRef<TJsonStringReader<CharType>> Create(const FString& JsonString)
	{
		return MakeShareable(new TJsonStringReader<CharType>(JsonString));
	}

	static TSharedRef<TJsonStringReader<CharType>> Create(FString&& JsonString)
	{
		return MakeShareable(new TJsonStringReader<CharType>(MoveTemp(JsonString)));
	}

protected:
	explicit TJsonStringReader(FString JsonString)
		: TJsonReader<CharType>(MoveTemp(JsonString))
	{
	}
};

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	// Returns the base reader type because Deserialize() deduces CharType from exactly
	// TSharedRef<TJsonReader<...>>; a reference to the string reader would not match.
	static TSharedRef<TJsonReader<TCHAR>> Create(const FString& JsonString)
	{
		return TJsonStringReader<TCHAR>::Create(JsonString);
	}

	static TSharedRef<TJsonReader<TCHAR>> Create(FString&& JsonString)
	{
		return TJsonStringReader<TCHAR>::Create(MoveTemp(JsonString));
	}
};
