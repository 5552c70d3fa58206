/*
 * Checks the JSON reader, writer and object model with fixed texts and exact expectations. Parse
 * turns text into an object tree, and Condensed turns a tree back into one compact string that can
 * be compared whole. The two meet in the round-trip test, which parses pretty output again and
 * compares it with the tree it came from. The tests share no state, so they can run in any order.
 */
#include "CoreServicesTestHelpers.h"
#include "Dom/JsonObject.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <gtest/gtest.h>

namespace
{
	// Gives null on failure, so callers need one validity check and don't see a partly filled
	// object.
	TSharedPtr<FJsonObject> Parse(const FString& Text)
	{
		TSharedPtr<FJsonObject> Object;
		TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
		if (!FJsonSerializer::Deserialize(Reader, Object))
		{
			return nullptr;
		}
		return Object;
	}

	FString Condensed(const TSharedRef<FJsonObject>& Object)
	{
		FString Out;
		TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
		// EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
		// in a function that returns an FString. After a failure the text written so far is still
		// returned.
		EXPECT_TRUE(FJsonSerializer::Serialize(Object, Writer));
		return Out;
	}
}

TEST(Json, ParsesNestedObjectsWithChineseAndEscapes)
{
	const TSharedPtr<FJsonObject> Root = Parse(TEXT(R"({
		"FriendlyName": "青石\u9e64 tools",
		"Escapes": "tab\tquote\"slash\/back\\nl\n",
		"Emoji": "\uD83D\uDE00",
		"Version": 3,
		"Ratio": -1.5e2,
		"Installed": false,
		"Nothing": null,
		"Modules": [ { "Name": "模块", "Type": "Editor" }, { "Name": "Second" } ],
		"Nested": { "Deeper": { "Value": "深" } }
	})"));
	ASSERT_TRUE(Root.IsValid());

	EXPECT_EQ(Utf8(Root->GetStringField(TEXT("FriendlyName"))), "青石鹤 tools");
	EXPECT_EQ(Utf8(Root->GetStringField(TEXT("Escapes"))), "tab\tquote\"slash/back\\nl\n");
	const FString Emoji = Root->GetStringField(TEXT("Emoji"));
	// TCHAR is 16 bits wide here, so U+1F600 takes two units: 0x1F600 - 0x10000 = 0xF600, whose
	// upper ten bits give 0xD800 + 0x3D = 0xD83D and whose lower ten give 0xDC00 + 0x200 = 0xDE00.
	// The assertion guards the two index reads below.
	ASSERT_EQ(Emoji.Len(), 2);
	EXPECT_EQ(uint32(Emoji[0]), 0xD83Du);
	EXPECT_EQ(uint32(Emoji[1]), 0xDE00u);
	EXPECT_EQ(Utf8(Emoji), "😀");

	int32 Version = 0;
	EXPECT_TRUE(Root->TryGetNumberField(TEXT("Version"), Version));
	EXPECT_EQ(Version, 3);
	EXPECT_DOUBLE_EQ(Root->GetNumberField(TEXT("Ratio")), -150.0);
	// Starts as true so that a false afterwards proves the field was written.
	bool bInstalled = true;
	EXPECT_TRUE(Root->TryGetBoolField(TEXT("Installed"), bInstalled));
	EXPECT_FALSE(bInstalled);
	// A null value still counts as a present field, unlike a name that was not in the text.
	EXPECT_TRUE(Root->HasField(TEXT("Nothing")));
	EXPECT_TRUE(Root->HasTypedField<EJson::Null>(TEXT("Nothing")));
	EXPECT_FALSE(Root->HasField(TEXT("Absent")));

	// Receives a pointer to the array held inside Root, not a copy, so it is usable only while
	// Root lives.
	const TArray<TSharedPtr<FJsonValue>>* Modules = nullptr;
	ASSERT_TRUE(Root->TryGetArrayField(TEXT("Modules"), Modules));
	ASSERT_EQ(Modules->Num(), 2);
	EXPECT_EQ(Utf8((*Modules)[0]->AsObject()->GetStringField(TEXT("Name"))), "模块");
	FString Type;
	EXPECT_FALSE((*Modules)[1]->AsObject()->TryGetStringField(TEXT("Type"), Type));

	const TSharedPtr<FJsonObject>* Nested = nullptr;
	ASSERT_TRUE(Root->TryGetObjectField(TEXT("Nested"), Nested));
	EXPECT_EQ(Utf8((*Nested)->GetObjectField(TEXT("Deeper"))->GetStringField(TEXT("Value"))), "深");

	FString Name;
	EXPECT_TRUE(Root->TryGetStringField(TEXT("friendlyname"), Name)) << "field names compare ignoring case";
	TArray<FString> Strings;
	EXPECT_FALSE(Root->TryGetStringArrayField(TEXT("Modules"), Strings)) << "objects are not strings";
}

TEST(Json, ValuesConvertWhereTheEngineConverts)
{
	const TSharedPtr<FJsonObject> Root = Parse(TEXT(R"({ "Number": 2, "Text": "42", "Flag": true, "List": ["a", "b"] })"));
	ASSERT_TRUE(Root.IsValid());
	FString Text;
	EXPECT_TRUE(Root->TryGetStringField(TEXT("Number"), Text));
	EXPECT_EQ(Utf8(Text), "2");
	double Number = 0.0;
	EXPECT_TRUE(Root->TryGetNumberField(TEXT("Text"), Number));
	EXPECT_EQ(Number, 42.0);
	EXPECT_TRUE(Root->TryGetStringField(TEXT("Flag"), Text));
	EXPECT_EQ(Utf8(Text), "true");
	EXPECT_FALSE(Root->TryGetNumberField(TEXT("List"), Number));
	TArray<FString> List;
	EXPECT_TRUE(Root->TryGetStringArrayField(TEXT("List"), List));
	ASSERT_EQ(List.Num(), 2);
	EXPECT_EQ(Utf8(List[1]), "b");
	EXPECT_EQ(Utf8(Root->GetStringField(TEXT("Absent"))), "") << "a missing field reads as empty";
}

TEST(Json, RejectsMalformedText)
{
	const TCHAR* Cases[] = {
		TEXT(""),
		TEXT("{"),
		TEXT("{ \"a\": 1, }"),
		TEXT("{ \"a\" 1 }"),
		TEXT("{ \"a\": \"unterminated }"),
		TEXT("{ \"a\": \"bad \\q escape\" }"),
		TEXT("{ \"a\": \"\\u12\" }"),
		TEXT("{ \"a\": tru }"),
		TEXT("{ \"a\": [1 2] }"),
		TEXT("{ \"a\": 01 }"),
		TEXT("{ a: 1 }"),
		TEXT("[1, 2]"),
	};
	for (const TCHAR* Case : Cases)
	{
		TSharedPtr<FJsonObject> Object;
		TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Case);
		EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object)) << Utf8(Case);
	}

	TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(TEXT("{\n  \"a\": nope\n}"));
	TSharedPtr<FJsonObject> Object;
	EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
	EXPECT_NE(Utf8(Reader->GetErrorMessage()).find("Line: 2"), std::string::npos) << Utf8(Reader->GetErrorMessage());

	TArray<TSharedPtr<FJsonValue>> Array;
	// The overload that fills an array accepts the kind of root that the object overload refused
	// above.
	TSharedRef<TJsonReader<>> ArrayReader = TJsonReaderFactory<>::Create(TEXT("[1, \"两\", [true]]"));
	ASSERT_TRUE(FJsonSerializer::Deserialize(ArrayReader, Array));
	ASSERT_EQ(Array.Num(), 3);
	EXPECT_EQ(Utf8(Array[1]->AsString()), "两");
	EXPECT_TRUE(Array[2]->AsArray()[0]->AsBool());
}

TEST(Json, SerializesCondensedAndEscaped)
{
	TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetNumberField(TEXT("a"), 1);
	Object->SetArrayField(TEXT("b"), { MakeShared<FJsonValueBoolean>(true), MakeShared<FJsonValueNull>(), MakeShared<FJsonValueString>(TEXT("x")) });
	TSharedPtr<FJsonObject> Inner = MakeShared<FJsonObject>();
	Inner->SetStringField(TEXT("d"), TEXT("中\"\n\x01"));
	Object->SetObjectField(TEXT("c"), Inner);
	// 2 to the power of 53 has to print as a plain integer, without exponent or decimal point.
	Object->SetNumberField(TEXT("big"), 9007199254740992.0);
	Object->SetNumberField(TEXT("half"), 0.5);

	// Fields are expected in the order they were set, so moving a Set call above changes this
	// string.
	EXPECT_EQ(Utf8(Condensed(Object)), R"({"a":1,"b":[true,null,"x"],"c":{"d":"中\"\n\u0001"},"big":9007199254740992,"half":0.5})");
}

TEST(Json, PrettyOutputReadsBackTheSame)
{
	const TSharedPtr<FJsonObject> Original = Parse(TEXT(R"({"Name":"名","List":[1,2,{"k":[]}],"Empty":{},"Flag":false})"));
	ASSERT_TRUE(Original.IsValid());
	FString Pretty;
	TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Pretty);
	ASSERT_TRUE(FJsonSerializer::Serialize(Original.ToSharedRef(), Writer));
	EXPECT_NE(Utf8(Pretty).find("\n\t\"Name\": \"名\""), std::string::npos) << Utf8(Pretty);

	const TSharedPtr<FJsonObject> ReadBack = Parse(Pretty);
	ASSERT_TRUE(ReadBack.IsValid()) << Utf8(Pretty);
	EXPECT_TRUE(FJsonValue::CompareEqual(FJsonValueObject(Original), FJsonValueObject(ReadBack)));
	// Comparing the condensed texts also pins the order of the fields.
	EXPECT_EQ(Utf8(Condensed(ReadBack.ToSharedRef())), Utf8(Condensed(Original.ToSharedRef())));
}

TEST(Json, WriterTracksNesting)
{
	FString Out;
	TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("s"), TEXT("v"));
	Writer->WriteArrayStart(TEXT("arr"));
	// Values inside an array are written without a name, unlike the ones directly inside an
	// object.
	Writer->WriteValue(3);
	Writer->WriteObjectStart();
	Writer->WriteObjectEnd();
	Writer->WriteArrayEnd();
	// The refused Close must leave the writer usable, since the missing WriteObjectEnd and a
	// second Close follow.
	EXPECT_FALSE(Writer->Close()) << "the root object is still open";
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), R"({"s":"v","arr":[3,{}]})");
}
