// Text import and export of property values.
#include "ReflectionTestObjects.h"
#include "TestHelpers.h"
#include "UObject/UnrealType.h"
#include "UObject/EnumProperty.h"
#include "UObject/PropertyPortFlags.h"

// The bare name, the qualified name and the number all select an enumerator. Value points into
// Settings, so each import can be read straight from Settings->Mode.
TEST(CoreUObjectTextImport, EnumImportBySimpleOrFullName)
{
	UReflectionTestSettings* Settings = NewObject<UReflectionTestSettings>();
	FEnumProperty* Mode = FindFProperty<FEnumProperty>(Settings->GetClass(), TEXT("Mode"));
	ASSERT_NE(Mode, nullptr);
	void* Value = Mode->ContainerPtrToValuePtr<void>(Settings);
	FRecordingOutputDevice Errors;

	const TCHAR* Text = TEXT("Enable");
	const TCHAR* End = Mode->ImportText_Direct(Text, Value, Settings, PPF_None, &Errors);
	ASSERT_NE(End, nullptr);
	// On success the result points just past the text that was consumed: "Enable" has 6
	// characters, hence Text + 6. Null is the failure result.
	EXPECT_EQ(End, Text + 6);
	EXPECT_EQ(Settings->Mode, EReflectionTestMode::Enable);

	EXPECT_NE(Mode->ImportText_Direct(TEXT("EReflectionTestMode::Auto"), Value, Settings, PPF_None, &Errors), nullptr);
	EXPECT_EQ(Settings->Mode, EReflectionTestMode::Auto);
	// The step before left Auto in place, so finding Disable here proves that the number was
	// really written.
	EXPECT_NE(Mode->ImportText_Direct(TEXT("0"), Value, Settings, PPF_None, &Errors), nullptr);
	EXPECT_EQ(Settings->Mode, EReflectionTestMode::Disable);
	EXPECT_EQ(Errors.Lines.Num(), 0);

	FString Exported;
	// Value still points at this field, so the export reads Auto. It yields the bare name,
	// although import also takes the qualified one.
	Settings->Mode = EReflectionTestMode::Auto;
	Mode->ExportTextItem_Direct(Exported, Value, nullptr, Settings, PPF_None);
	EXPECT_EQ(ToStd(Exported), "Auto");
}

TEST(CoreUObjectTextImport, EnumImportOfAnUnknownNameFailsAndLeavesTheValue)
{
	UReflectionTestSettings* Settings = NewObject<UReflectionTestSettings>();
	// A fresh object holds Disable, so starting from Enable tells an untouched value from one that
	// was reset to its default.
	Settings->Mode = EReflectionTestMode::Enable;
	FEnumProperty* Mode = FindFProperty<FEnumProperty>(Settings->GetClass(), TEXT("Mode"));
	void* Value = Mode->ContainerPtrToValuePtr<void>(Settings);
	FRecordingOutputDevice Errors;

	// Four ways to miss: an unknown name, a known enumerator under another enum's name, a number
	// that is refused, and no text at all.
	const TCHAR* Cases[] = { TEXT("Bogus"), TEXT("EOtherEnum::Auto"), TEXT("9"), TEXT("") };
	for (const TCHAR* Case : Cases)
	{
		SCOPED_TRACE(ToStd(Case));
		EXPECT_EQ(Mode->ImportText_Direct(Case, Value, Settings, PPF_None, &Errors), nullptr);
		EXPECT_EQ(Settings->Mode, EReflectionTestMode::Enable);
	}
	// Each refusal writes exactly one line, so four cases give four lines. This has to be an
	// ASSERT because the checks below index the first entry.
	ASSERT_EQ(Errors.Lines.Num(), (int32)UE_ARRAY_COUNT(Cases));
	EXPECT_EQ(Errors.Verbosities[0], ELogVerbosity::Warning);
	EXPECT_TRUE(Errors.Lines[0].Contains(TEXT("Bogus")));
	EXPECT_TRUE(Errors.Lines[0].Contains(TEXT("EReflectionTestMode")));
	// A null text is refused too.
	EXPECT_EQ(Mode->ImportText_Direct(nullptr, Value, Settings, PPF_None, &Errors), nullptr);
}

TEST(CoreUObjectTextImport, ImportFlagsAreValidatedFirst)
{
	UReflectionTestSettings* Settings = NewObject<UReflectionTestSettings>();
	FEnumProperty* Mode = FindFProperty<FEnumProperty>(Settings->GetClass(), TEXT("Mode"));
	FRecordingOutputDevice Errors;
	// Defaults text may not set configuration properties.
	EXPECT_EQ(Mode->ImportText_Direct(TEXT("Enable"), Mode->ContainerPtrToValuePtr<void>(Settings), Settings, PPF_RestrictImportTypes, &Errors), nullptr);
	// "Enable" imports well without the flag, so only the flag can have caused the refusal, and
	// the field keeps its initial value.
	EXPECT_EQ(Settings->Mode, EReflectionTestMode::Disable);
	ASSERT_EQ(Errors.Lines.Num(), 1);
	EXPECT_TRUE(Errors.Lines[0].Contains(TEXT("property is config")));
	// The same property passes without flags: being config matters only in combination with the
	// restricting flag.
	EXPECT_TRUE(Mode->ValidateImportFlags(PPF_None, &Errors));
}

// Each row imports into the one shared Record and exports the same field again, so the checks
// after the loop see the last value given to each property.
TEST(CoreUObjectTextImport, ScalarsRoundTrip)
{
	FReflectionTestRecord Record;
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	// Import and Export are separate because the exported form is normalised: "false" comes back
	// as "False" and "1.5" as "1.500000". Export is narrow text since ToStd yields UTF-8.
	struct FCase
	{
		const TCHAR* Property;
		const TCHAR* Import;
		const char* Export;
	};
	// The unsigned number is 2^64 - 1, which a signed 64-bit parse could not hold. In the Keys row
	// the comma of "b, c" lies inside quotes and must not split the element.
	const FCase Cases[] = {
		{ TEXT("bAccepted"), TEXT("True"), "True" },
		{ TEXT("bAccepted"), TEXT("false"), "False" },
		{ TEXT("Count"), TEXT("-42"), "-42" },
		{ TEXT("BigUnsigned"), TEXT("18446744073709551615"), "18446744073709551615" },
		{ TEXT("Ratio"), TEXT("1.5"), "1.500000" },
		{ TEXT("Label"), TEXT("中文 text"), "中文 text" },
		{ TEXT("Tag"), TEXT("SomeName"), "SomeName" },
		{ TEXT("Title"), TEXT("标题"), "标题" },
		{ TEXT("Legacy"), TEXT("Second"), "Second" },
		{ TEXT("Keys"), TEXT("(\"a\",\"b, c\")"), "(\"a\",\"b, c\")" },
		{ TEXT("Options"), TEXT("((\"x\", True),(\"y\", False))"), "((\"x\", True),(\"y\", False))" },
		{ TEXT("TargetClass"), TEXT("/Script/CoreUObject.Object"), "/Script/CoreUObject.Object" },
		{ TEXT("Target"), TEXT("None"), "None" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToStd(Case.Property));
		FProperty* Property = Struct->FindPropertyByName(FName(Case.Property));
		ASSERT_NE(Property, nullptr);
		void* Value = Property->ContainerPtrToValuePtr<void>(&Record);
		ASSERT_NE(Property->ImportText_Direct(Case.Import, Value, nullptr, PPF_None), nullptr);
		FString Exported;
		Property->ExportTextItem_Direct(Exported, Value, nullptr, nullptr, PPF_None);
		EXPECT_EQ(ToStd(Exported), Case.Export);
	}
	// Matching text alone would also pass if import and export were wrong in the same way, so
	// these checks read the native fields.
	EXPECT_EQ(Record.Legacy, EReflectionTestLegacy::Second);
	EXPECT_EQ(Record.TargetClass.Get(), UObject::StaticClass());
	// The key was imported as "x" and is found as "X", because FString map keys compare without
	// regard to case.
	ASSERT_NE(Record.Options.Find(TEXT("X")), nullptr);
}

TEST(CoreUObjectTextImport, BadScalarsFailWithoutChangingTheValue)
{
	FReflectionTestRecord Record;
	// Known starting values make a partial write or a reset visible after each failed import.
	Record.Count = 5;
	Record.bAccepted = true;
	Record.Keys = { TEXT("keep") };
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	FRecordingOutputDevice Errors;
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("Count"))->ImportText_Direct(TEXT("abc"), &Record.Count, nullptr, PPF_None, &Errors), nullptr);
	EXPECT_EQ(Record.Count, 5);
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("bAccepted"))->ImportText_Direct(TEXT("maybe"), &Record.bAccepted, nullptr, PPF_None, &Errors), nullptr);
	EXPECT_TRUE(Record.bAccepted);
	// The closing parenthesis is missing, though both elements are readable. The array must still
	// hold just "keep", so elements read before the error may not remain.
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("Keys"))->ImportText_Direct(TEXT("(\"a\",\"b\""), &Record.Keys, nullptr, PPF_None, &Errors), nullptr);
	ASSERT_EQ(Record.Keys.Num(), 1);
	EXPECT_EQ(ToStd(Record.Keys[0]), "keep");
	// The path is well formed but names no object, which counts as a failure, unlike the text
	// "None" that imports as a null reference.
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("Target"))->ImportText_Direct(TEXT("/Game/Nothing.Nothing"), &Record.Target, nullptr, PPF_None, &Errors), nullptr);
	// Four failed imports, one line each.
	EXPECT_EQ(Errors.Lines.Num(), 4);
}

TEST(CoreUObjectTextImport, StructsExportAndImportByMemberName)
{
	FReflectionTestOuterRecord Outer;
	Outer.Inner.Label = TEXT("in");
	Outer.Inner.Count = 2;
	FStructProperty* Inner = FindFProperty<FStructProperty>(FReflectionTestOuterRecord::StaticStruct(), TEXT("Inner"));
	FString Exported;
	Inner->ExportTextItem_Direct(Exported, &Outer.Inner, nullptr, nullptr, PPF_None);
	// Members appear in the order bAccepted, Label, Count. A string is quoted inside a struct,
	// whereas Label exported by itself has no quotes.
	EXPECT_TRUE(Exported.StartsWith(TEXT("(bAccepted=False,Label=\"in\",Count=2,")));

	FReflectionTestRecord Copy;
	ASSERT_NE(Inner->ImportText_Direct(*Exported, &Copy, nullptr, PPF_None), nullptr);
	// Compares property by property, so it also covers the members that the prefix check above
	// does not reach.
	EXPECT_TRUE(FReflectionTestRecord::StaticStruct()->CompareScriptStruct(&Copy, &Outer.Inner, 0));

	FReflectionTestRecord Partial;
	// The text below names only Label, so Count must stay 9: an import writes the members it names
	// and leaves the others alone.
	Partial.Count = 9;
	ASSERT_NE(Inner->ImportText_Direct(TEXT("(Label=\"only\")"), &Partial, nullptr, PPF_None), nullptr);
	EXPECT_EQ(ToStd(Partial.Label), "only");
	EXPECT_EQ(Partial.Count, 9);
	// A member name that the struct does not have fails the import instead of being skipped.
	EXPECT_EQ(Inner->ImportText_Direct(TEXT("(Nope=1)"), &Partial, nullptr, PPF_None), nullptr);
}
