// Builds JSON DOMs from readers and writes DOMs through writers.
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

// Turns a reader's tokens into a tree of FJsonValue nodes, and walks such a tree to drive a
// writer. Reading keeps its own stack of unfinished containers instead of recursing; each value
// joins its parent, or becomes the root, once it is complete. Writing recurses through
// WriteValue(), WriteObject() and WriteArray(), with a null Identifier for values that have no
// name. Out parameters are assigned only on success. A root of the wrong kind also fails, but
// leaves the reader's error message empty.
class FJsonSerializer
{
public:
	enum class EFlags
	{
		None = 0,
		/** Numbers become FJsonValueNumberString, keeping their text. */
		StoreNumbersAsStrings = 1,
	};

	/** Reads a root object; false (with the reader's error message) when the text is not one. */
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonObject>& OutObject, EFlags InOptions = EFlags::None)
	{
		TSharedPtr<FJsonValue> Root;
		if (!Deserialize(Reader, Root, InOptions) || !Root.IsValid() || Root->Type != EJson::Object)
		{
			return false;
		}
		// Shares the object, which therefore outlives Root.
		OutObject = Root->AsObject();
		return true;
	}

	/** Reads a root array. */
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray, EFlags InOptions = EFlags::None)
	{
		TSharedPtr<FJsonValue> Root;
		if (!Deserialize(Reader, Root, InOptions) || !Root.IsValid() || Root->Type != EJson::Array)
		{
			return false;
		}
		// Copies the array of pointers, while the elements themselves stay shared.
		OutArray = Root->AsArray();
		return true;
	}

	/** Reads a root value of any kind. */
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonValue>& OutValue, EFlags InOptions = EFlags::None)
	{
		// A container whose closing bracket has not been read yet. It keeps the name from the
		// start token, because the reader has cleared it by the end token.
		struct FPending
		{
			FString Identifier;
			TSharedPtr<FJsonObject> Object;
			TArray<TSharedPtr<FJsonValue>> Array;
			bool bIsObject = false;
		};

		TArray<TSharedPtr<FPending>> Stack;
		TSharedPtr<FJsonValue> Root;
		EJsonNotation Notation;
		while (Reader->ReadNext(Notation))
		{
			// Copied, since the reader overwrites its own on the next ReadNext().
			const FString Identifier = Reader->GetIdentifier();
			TSharedPtr<FJsonValue> Completed;
			switch (Notation)
			{
			case EJsonNotation::ObjectStart:
			case EJsonNotation::ArrayStart:
			{
				TSharedPtr<FPending> Pending = MakeShared<FPending>();
				Pending->Identifier = Identifier;
				Pending->bIsObject = Notation == EJsonNotation::ObjectStart;
				if (Pending->bIsObject)
				{
					Pending->Object = MakeShared<FJsonObject>();
				}
				Stack.Add(Pending);
				continue;
			}
			case EJsonNotation::ObjectEnd:
			case EJsonNotation::ArrayEnd:
			{
				// Popped before AddToParent() runs, so that the top of the stack is then the
				// enclosing container. The local pointer keeps the popped entry alive.
				TSharedPtr<FPending> Pending = Stack.Last();
				Stack.Pop();
				if (Pending->bIsObject)
				{
					Completed = MakeShared<FJsonValueObject>(Pending->Object);
				}
				else
				{
					Completed = MakeShared<FJsonValueArray>(MoveTemp(Pending->Array));
				}
				AddToParent(Stack, Pending->Identifier, Completed, Root);
				continue;
			}
			case EJsonNotation::String:
				Completed = MakeShared<FJsonValueString>(Reader->GetValueAsString());
				break;
			case EJsonNotation::Number:
				if (InOptions == EFlags::StoreNumbersAsStrings)
				{
					Completed = MakeShared<FJsonValueNumberString>(Reader->GetValueAsNumberString());
				}
				else
				{
					Completed = MakeShared<FJsonValueNumber>(Reader->GetValueAsNumber());
				}
				break;
			case EJsonNotation::Boolean:
				Completed = MakeShared<FJsonValueBoolean>(Reader->GetValueAsBoolean());
				break;
			case EJsonNotation::Null:
				Completed = MakeShared<FJsonValueNull>();
				break;
			case EJsonNotation::Error:
				return false;
			}
			AddToParent(Stack, Identifier, Completed, Root);
		}

		// The loop ends the same way on success and on error, so the outcome is decided here. Root
		// is also missing when the reader had already finished before this call.
		if (!Reader->GetErrorMessage().IsEmpty() || !Root.IsValid() || Stack.Num() > 0)
		{
			return false;
		}
		OutValue = Root;
		return true;
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		WriteObject(*Writer, nullptr, *Object);
		// With bCloseWriter false the result is true without any check, and the caller can go on
		// writing and call Close() later.
		return !bCloseWriter || Writer->Close();
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		WriteArray(*Writer, nullptr, Array);
		return !bCloseWriter || Writer->Close();
	}

	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		// An empty name means no name here. Fields inside an object are passed by pointer instead,
		// so a field with an empty key still gets its name written.
		WriteValue(*Writer, Identifier.IsEmpty() ? nullptr : &Identifier, Value);
		return !bCloseWriter || Writer->Close();
	}

private:
	// A template because FPending is local to Deserialize() and cannot be named here.
	template <class PendingType>
	static void AddToParent(TArray<TSharedPtr<PendingType>>& Stack, const FString& Identifier, const TSharedPtr<FJsonValue>& Value, TSharedPtr<FJsonValue>& Root)
	{
		if (Stack.Num() == 0)
		{
			Root = Value;
		}
		else if (Stack.Last()->bIsObject)
		{
			// A repeated name replaces the earlier value: {"a":1,"a":2} leaves a as 2.
			Stack.Last()->Object->Values.Add(Identifier, Value);
		}
		else
		{
			Stack.Last()->Array.Add(Value);
		}
	}

	template <class WriterType>
	static void WriteObject(WriterType& Writer, const FString* Identifier, const FJsonObject& Object)
	{
		if (Identifier)
		{
			Writer.WriteObjectStart(*Identifier);
		}
		else
		{
			Writer.WriteObjectStart();
		}
		for (const auto& Pair : Object.Values)
		{
			WriteValue(Writer, &Pair.Key, Pair.Value);
		}
		Writer.WriteObjectEnd();
	}

	template <class WriterType>
	static void WriteArray(WriterType& Writer, const FString* Identifier, const TArray<TSharedPtr<FJsonValue>>& Array)
	{
		if (Identifier)
		{
			Writer.WriteArrayStart(*Identifier);
		}
		else
		{
			Writer.WriteArrayStart();
		}
		for (const TSharedPtr<FJsonValue>& Element : Array)
		{
			WriteValue(Writer, nullptr, Element);
		}
		Writer.WriteArrayEnd();
	}

	// Keeps the value's static type, which selects the matching WriteValueOnly() overload in the
	// writer.
	template <class WriterType, class ValueType>
	static void WritePrimitive(WriterType& Writer, const FString* Identifier, const ValueType& Value)
	{
		if (Identifier)
		{
			Writer.WriteValue(*Identifier, Value);
		}
		else
		{
			Writer.WriteValue(Value);
		}
	}

	template <class WriterType>
	static void WriteValue(WriterType& Writer, const FString* Identifier, const TSharedPtr<FJsonValue>& Value)
	{
		// A null pointer, EJson::Null and EJson::None are all written as null, so array elements
		// keep their positions.
		if (!Value.IsValid() || Value->IsNull())
		{
			WritePrimitive(Writer, Identifier, nullptr);
			return;
		}
		switch (Value->Type)
		{
		case EJson::String:
			WritePrimitive(Writer, Identifier, Value->AsString());
			break;
		case EJson::Number:
		{
			FString NumberText;
			// Both number classes have kind Number, so only the cast tells them apart. Stored text
			// is written raw, which keeps digits that a double would lose.
			if (dynamic_cast<const FJsonValueNumberString*>(Value.Get()) && Value->TryGetString(NumberText))
			{
				if (Identifier)
				{
					Writer.WriteRawJSONValue(*Identifier, NumberText);
				}
				else
				{
					Writer.WriteRawJSONValue(NumberText);
				}
			}
			else
			{
				// Goes out with 17 significant digits, so 0.1 is written as 0.10000000000000001.
				WritePrimitive(Writer, Identifier, Value->AsNumber());
			}
			break;
		}
		case EJson::Boolean:
			WritePrimitive(Writer, Identifier, Value->AsBool());
			break;
		case EJson::Array:
			WriteArray(Writer, Identifier, Value->AsArray());
			break;
		case EJson::Object:
			// An object value can hold a null pointer, which must be caught before the dereference
			// below.
			if (Value->AsObject().IsValid())
			{
				WriteObject(Writer, Identifier, *Value->AsObject());
			}
			else
			{
				WritePrimitive(Writer, Identifier, nullptr);
			}
			break;
		default:
			WritePrimitive(Writer, Identifier, nullptr);
			break;
		}
	}
};
