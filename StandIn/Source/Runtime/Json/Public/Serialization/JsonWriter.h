// Streams JSON text into a string, token by token.
#pragma once

#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonTypes.h"

#include <string>

// Appends JSON text to a string owned by the caller. Stack holds the kinds of the open containers
// and PreviousTokenWritten the last token; together they decide which calls are allowed and which
// comma or spacing goes before the next token, while PrintPolicy supplies the layout. Calls must
// nest as the JSON does: a value in an object needs a name, given with it or just before by
// WriteIdentifierPrefix(), and each start needs its matching end. Close() then reports whether the
// text is complete. Separators are written ahead of an element, so no comma is left after the last
// one.
template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory;

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
	virtual ~TJsonWriter() {}

	int32 GetIndentLevel() const { return IndentLevel; }

	// No name is needed at the root, in an array, or right after WriteIdentifierPrefix(). The
	// count is tested first because Last() needs a non-empty stack.
	bool CanWriteValueWithoutIdentifier() const { return Stack.Num() <= 0 || Stack.Last() == EJson::Array || PreviousTokenWritten == EJsonToken::Identifier; }
	bool CanWriteObjectWithoutIdentifier() const { return CanWriteValueWithoutIdentifier(); }

	void WriteObjectStart()
	{
		check(CanWriteObjectWithoutIdentifier());
		// At the very start, or straight after a name, the bracket goes on the current line
		// without a comma.
		if (PreviousTokenWritten != EJsonToken::None && PreviousTokenWritten != EJsonToken::Identifier)
		{
			WriteCommaIfNeeded();
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
		OpenContainer(EJson::Object, CharType('{'), EJsonToken::CurlyOpen);
	}

	void WriteObjectStart(const FString& Identifier)
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Object);
		WriteIdentifier(Identifier);
		// A named object opens on its own line, whereas a named array opens on the line of its
		// name.
		PrintPolicy::WriteLineTerminator(Stream);
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		OpenContainer(EJson::Object, CharType('{'), EJsonToken::CurlyOpen);
	}

	void WriteObjectEnd()
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Object);
		// Lowered before the tabs are written, so the closing brace lines up with the line that
		// opened the object.
		--IndentLevel;
		PrintPolicy::WriteLineTerminator(Stream);
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		PrintPolicy::WriteChar(Stream, CharType('}'));
		Stack.Pop();
		PreviousTokenWritten = EJsonToken::CurlyClose;
	}

	void WriteArrayStart()
	{
		check(CanWriteValueWithoutIdentifier());
		if (PreviousTokenWritten != EJsonToken::None && PreviousTokenWritten != EJsonToken::Identifier)
		{
			WriteCommaIfNeeded();
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
		OpenContainer(EJson::Array, CharType('['), EJsonToken::SquareOpen);
	}

	void WriteArrayStart(const FString& Identifier)
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Object);
		WriteIdentifier(Identifier);
		PrintPolicy::WriteSpace(Stream);
		OpenContainer(EJson::Array, CharType('['), EJsonToken::SquareOpen);
	}

	void WriteArrayEnd()
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Array);
		--IndentLevel;
		// With the pretty policy an empty array becomes "[ ]" and numbers stay on one line, as in
		// "[ 1, 2 ]"; after a string or a nested container the bracket gets its own line.
		if (PreviousTokenWritten == EJsonToken::SquareOpen || EJsonToken_IsShortValue(PreviousTokenWritten))
		{
			PrintPolicy::WriteSpace(Stream);
		}
		else
		{
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
		PrintPolicy::WriteChar(Stream, CharType(']'));
		Stack.Pop();
		PreviousTokenWritten = EJsonToken::SquareClose;
	}

	/** A value inside an array, or the root value. */
	template <class FValue>
	void WriteValue(FValue Value)
	{
		check(CanWriteValueWithoutIdentifier());
		// Must run before PreviousTokenWritten is replaced, since it chooses the separator from
		// the token before this value.
		WriteArrayElementPrefix();
		PreviousTokenWritten = WriteValueOnly(Value);
	}

	/** A named value inside an object. */
	template <class FValue>
	void WriteValue(const FString& Identifier, FValue Value)
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Object);
		WriteIdentifier(Identifier);
		PrintPolicy::WriteSpace(Stream);
		PreviousTokenWritten = WriteValueOnly(Value);
	}

	// Being no template, this overload wins over the one above for string arrays, for which
	// WriteValueOnly() has no form.
	void WriteValue(const FString& Identifier, const TArray<FString>& Array)
	{
		WriteArrayStart(Identifier);
		for (const FString& Element : Array)
		{
			WriteValue(Element);
		}
		WriteArrayEnd();
	}

	void WriteNull()
	{
		WriteValue(nullptr);
	}

	void WriteNull(const FString& Identifier)
	{
		WriteValue(Identifier, nullptr);
	}

	/** Writes already-formatted JSON as a named value. */
	void WriteRawJSONValue(const FString& Identifier, const FString& Value)
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Object);
		WriteIdentifier(Identifier);
		PrintPolicy::WriteSpace(Stream);
		// Written without escaping or checking, so Value must itself be valid JSON.
		PrintPolicy::WriteString(Stream, Value);
		PreviousTokenWritten = EJsonToken::String;
	}

	void WriteRawJSONValue(const FString& Value)
	{
		check(CanWriteValueWithoutIdentifier());
		WriteArrayElementPrefix();
		PrintPolicy::WriteString(Stream, Value);
		// Recorded as a string even when the text is a number, so in a pretty-printed array the
		// next element starts a new line.
		PreviousTokenWritten = EJsonToken::String;
	}

	/** Writes "Identifier": and leaves the value to the next call. */
	void WriteIdentifierPrefix(const FString& Identifier)
	{
		check(Stack.Num() > 0 && Stack.Last() == EJson::Object);
		WriteIdentifier(Identifier);
		PrintPolicy::WriteSpace(Stream);
		// Lets the next call omit the name, and keeps it from writing a comma or line break first.
		PreviousTokenWritten = EJsonToken::Identifier;
	}

	/** True when every object and array that was opened has been closed. */
	virtual bool Close()
	{
		// Writes nothing itself; a writer that has had no output yet also counts as complete.
		return PreviousTokenWritten == EJsonToken::None || (Stack.Num() == 0 && PreviousTokenWritten != EJsonToken::Identifier);
	}

	/** The escaped, quoted form of a string. */
	static FString EscapeString(const FString& StringVal)
	{
		FString Result;
		// Room for the two quotes; escapes can make the result longer.
		Result.Reserve(StringVal.Len() + 2);
		Result.AppendChar(TEXT('"'));
		static const TCHAR HexDigits[] = TEXT("0123456789abcdef");
		for (int32 Index = 0; Index < StringVal.Len(); ++Index)
		{
			const TCHAR Char = StringVal[Index];
			switch (Char)
			{
			case TEXT('\\'): Result += TEXT("\\\\"); break;
			case TEXT('\n'): Result += TEXT("\\n"); break;
			case TEXT('\t'): Result += TEXT("\\t"); break;
			case TEXT('\b'): Result += TEXT("\\b"); break;
			case TEXT('\f'): Result += TEXT("\\f"); break;
			case TEXT('\r'): Result += TEXT("\\r"); break;
			case TEXT('"'): Result += TEXT("\\\""); break;
			default:
				if (Char >= 32)
				{
					Result.AppendChar(Char);
				}
				else
				{
					Result += TEXT("\\u00");
					Result.AppendChar(HexDigits[(Char >> 4) & 0xF]);
					Result.AppendChar(HexDigits[Char & 0xF]);
				}
			}
		}
		Result.AppendChar(TEXT('"'));
		return Result;
	}

protected:
	TJsonWriter(FString* const InStream, int32 InitialIndentLevel)
		: Stream(InStream)
		, IndentLevel(InitialIndentLevel)
	{
	}

	template <class, class> friend class TJsonWriterFactory;

	void OpenContainer(EJson Kind, CharType OpenChar, EJsonToken Token)
	{
		PrintPolicy::WriteChar(Stream, OpenChar);
		// Raised after the bracket is written, so the contents sit one level deeper than the
		// bracket.
		++IndentLevel;
		Stack.Push(Kind);
		PreviousTokenWritten = Token;
	}

	void WriteCommaIfNeeded()
	{
		if (PreviousTokenWritten != EJsonToken::CurlyOpen && PreviousTokenWritten != EJsonToken::SquareOpen
			&& PreviousTokenWritten != EJsonToken::Identifier && PreviousTokenWritten != EJsonToken::None)
		{
			PrintPolicy::WriteChar(Stream, CharType(','));
		}
	}

	void WriteArrayElementPrefix()
	{
		if (PreviousTokenWritten == EJsonToken::Identifier || PreviousTokenWritten == EJsonToken::None)
		{
			return;
		}
		WriteCommaIfNeeded();
		// The token before decides, not the new value: after a number a string stays on the same
		// line, and whatever follows that string moves to a new one.
		if (PreviousTokenWritten == EJsonToken::SquareOpen || EJsonToken_IsShortValue(PreviousTokenWritten))
		{
			PrintPolicy::WriteSpace(Stream);
		}
		else
		{
			PrintPolicy::WriteLineTerminator(Stream);
			PrintPolicy::WriteTabs(Stream, IndentLevel);
		}
	}

	void WriteIdentifier(const FString& Identifier)
	{
		// Leaves PreviousTokenWritten unchanged and stops after the colon; the caller adds the
		// spacing and records the next token.
		WriteCommaIfNeeded();
		PrintPolicy::WriteLineTerminator(Stream);
		PrintPolicy::WriteTabs(Stream, IndentLevel);
		PrintPolicy::WriteString(Stream, EscapeString(Identifier));
		PrintPolicy::WriteChar(Stream, CharType(':'));
	}

	EJsonToken WriteValueOnly(bool Value)
	{
		PrintPolicy::WriteString(Stream, Value ? FString(TEXT("true")) : FString(TEXT("false")));
		return Value ? EJsonToken::True : EJsonToken::False;
	}

	EJsonToken WriteValueOnly(float Value)
	{
		// Floats have their own form because widening shows rounding noise: 0.1f prints as 0.1
		// here, but as 0.10000000149011612 with 17 digits.
		PrintPolicy::WriteFloat(Stream, Value);
		return EJsonToken::Number;
	}

	EJsonToken WriteValueOnly(double Value)
	{
		PrintPolicy::WriteDouble(Stream, Value);
		return EJsonToken::Number;
	}

	EJsonToken WriteValueOnly(int32 Value)
	{
		return WriteValueOnly(int64(Value));
	}

	EJsonToken WriteValueOnly(uint32 Value)
	{
		// int64 holds every uint32 value, so the widening loses nothing.
		return WriteValueOnly(int64(Value));
	}

	EJsonToken WriteValueOnly(int64 Value)
	{
		PrintPolicy::WriteString(Stream, FString(std::to_string(Value)));
		return EJsonToken::Number;
	}

	EJsonToken WriteValueOnly(uint64 Value)
	{
		// Not routed through int64, which cannot hold the upper half of the uint64 range.
		PrintPolicy::WriteString(Stream, FString(std::to_string(Value)));
		return EJsonToken::Number;
	}

	EJsonToken WriteValueOnly(TYPE_OF_NULLPTR)
	{
		PrintPolicy::WriteString(Stream, FString(TEXT("null")));
		return EJsonToken::Null;
	}

	// Without this overload a character pointer would convert to bool, which C++ prefers over
	// building an FString, and text would come out as true.
	EJsonToken WriteValueOnly(const TCHAR* Value)
	{
		PrintPolicy::WriteString(Stream, EscapeString(FString(Value)));
		return EJsonToken::String;
	}

	EJsonToken WriteValueOnly(const FString& Value)
	{
		PrintPolicy::WriteString(Stream, EscapeString(Value));
		return EJsonToken::String;
	}

	FString* Stream;
	TArray<EJson> Stack;
	EJsonToken PreviousTokenWritten = EJsonToken::None;
	// Starts at the level given to Create(), so the output can be indented to fit inside other
	// text.
	int32 IndentLevel = 0;
};

// The default arguments stand on the forward declaration above, as C++ allows them only once.
template <class CharType, class PrintPolicy>
class TJsonWriterFactory
{
public:
	/** A writer appending to *Stream, which must outlive it. */
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream, int32 InitialIndentLevel = 0)
	{
		return MakeShareable(new TJsonWriter<CharType, PrintPolicy>(Stream, InitialIndentLevel));
	}
};
