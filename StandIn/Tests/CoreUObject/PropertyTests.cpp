// Properties: kinds, offsets, flags, metadata, look-up and iteration.
#include "ReflectionTestObjects.h"
#include "TestHelpers.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/EnumProperty.h"
#include "UObject/TextProperty.h"

#include <cstddef>

namespace
{
	// Each row holds what reflection should report for one member. Offset and size come from the
	// compiler through offsetof and sizeof, so the test compares the reflection data with the real
	// layout instead of with numbers typed in by hand.
	struct FPropertyCase
	{
		const TCHAR* Name;
		// The field class name as GetClass()->GetName() returns it, without the F of the C++ type:
		// FBoolProperty reports "BoolProperty".
		const char* FieldClass;
		size_t Offset;
		size_t Size;
		// What GetCPPType returns without its optional out parameter. For containers that is the
		// bare template name, such as "TArray", while the TEnumAsByte, TObjectPtr and TSubclassOf
		// rows include their argument.
		const char* CppType;
	};

	// Rows must follow the declaration order of FReflectionTestRecord, because the iteration check
	// below pairs them with properties by index. A new reflected field needs a row at the same
	// position. The EditorNote row compiles only where WITH_EDITORONLY_DATA is on, since the
	// member does not exist otherwise.
	const FPropertyCase RecordCases[] = {
		{ TEXT("bAccepted"), "BoolProperty", offsetof(FReflectionTestRecord, bAccepted), sizeof(bool), "bool" },
		{ TEXT("Label"), "StrProperty", offsetof(FReflectionTestRecord, Label), sizeof(FString), "FString" },
		{ TEXT("Count"), "IntProperty", offsetof(FReflectionTestRecord, Count), sizeof(int32), "int32" },
		{ TEXT("Tiny"), "Int8Property", offsetof(FReflectionTestRecord, Tiny), sizeof(int8), "int8" },
		{ TEXT("Big"), "Int64Property", offsetof(FReflectionTestRecord, Big), sizeof(int64), "int64" },
		{ TEXT("Byte"), "ByteProperty", offsetof(FReflectionTestRecord, Byte), sizeof(uint8), "uint8" },
		{ TEXT("Short"), "UInt16Property", offsetof(FReflectionTestRecord, Short), sizeof(uint16), "uint16" },
		{ TEXT("Unsigned"), "UInt32Property", offsetof(FReflectionTestRecord, Unsigned), sizeof(uint32), "uint32" },
		{ TEXT("BigUnsigned"), "UInt64Property", offsetof(FReflectionTestRecord, BigUnsigned), sizeof(uint64), "uint64" },
		{ TEXT("Ratio"), "FloatProperty", offsetof(FReflectionTestRecord, Ratio), sizeof(float), "float" },
		{ TEXT("Precise"), "DoubleProperty", offsetof(FReflectionTestRecord, Precise), sizeof(double), "double" },
		{ TEXT("Tag"), "NameProperty", offsetof(FReflectionTestRecord, Tag), sizeof(FName), "FName" },
		{ TEXT("Title"), "TextProperty", offsetof(FReflectionTestRecord, Title), sizeof(FText), "FText" },
		{ TEXT("Mode"), "EnumProperty", offsetof(FReflectionTestRecord, Mode), sizeof(EReflectionTestMode), "EReflectionTestMode" },
		{ TEXT("Legacy"), "ByteProperty", offsetof(FReflectionTestRecord, Legacy), sizeof(uint8), "TEnumAsByte<EReflectionTestLegacy::Type>" },
		{ TEXT("Keys"), "ArrayProperty", offsetof(FReflectionTestRecord, Keys), sizeof(TArray<FString>), "TArray" },
		{ TEXT("Options"), "MapProperty", offsetof(FReflectionTestRecord, Options), sizeof(TMap<FString, bool>), "TMap" },
		{ TEXT("Tags"), "SetProperty", offsetof(FReflectionTestRecord, Tags), sizeof(TSet<FName>), "TSet" },
		{ TEXT("Target"), "ObjectProperty", offsetof(FReflectionTestRecord, Target), sizeof(TObjectPtr<UObject>), "TObjectPtr<UObject>" },
		{ TEXT("RawTarget"), "ObjectProperty", offsetof(FReflectionTestRecord, RawTarget), sizeof(UObject*), "UObject*" },
		{ TEXT("TargetClass"), "ClassProperty", offsetof(FReflectionTestRecord, TargetClass), sizeof(TSubclassOf<UObject>), "TSubclassOf<UObject>" },
		{ TEXT("EditorNote"), "StrProperty", offsetof(FReflectionTestRecord, EditorNote), sizeof(FString), "FString" },
	};
}

TEST(CoreUObjectProperties, KindsOffsetsSizesAndTypesOfEveryMember)
{
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	for (const FPropertyCase& Case : RecordCases)
	{
		// Adds the member name to any failure message from this pass, as all rows share the same
		// assertion lines.
		SCOPED_TRACE(ToStd(Case.Name));
		FProperty* Property = Struct->FindPropertyByName(FName(Case.Name));
		// The lines below dereference the property, so a missing one ends the whole test here and
		// later rows are not checked.
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(ToStd(Property->GetClass()->GetName()), Case.FieldClass);
		EXPECT_EQ(Property->GetOffset_ForInternal(), (int32)Case.Offset);
		EXPECT_EQ(Property->ElementSize, (int32)Case.Size);
		// GetSize covers the whole member, ElementSize times ArrayDim. No member here is a C-style
		// array, so ArrayDim is 1 and both sizes agree.
		EXPECT_EQ(Property->GetSize(), (int32)Case.Size);
		EXPECT_EQ(Property->ArrayDim, 1);
		EXPECT_EQ(ToStd(Property->GetCPPType()), Case.CppType);
		EXPECT_EQ(Property->GetOwnerStruct(), Struct);
	}
	// NotReflected is a real member of the struct but has no UPROPERTY, so the look-up by name
	// must return null.
	EXPECT_EQ(Struct->FindPropertyByName(FName(TEXT("NotReflected"))), nullptr);

	// Declaration order.
	int32 Index = 0;
	for (TFieldIterator<FProperty> It(Struct); It; ++It, ++Index)
	{
		// Stops before the table is read past its end if the struct has more properties than there
		// are rows.
		ASSERT_LT(Index, (int32)UE_ARRAY_COUNT(RecordCases));
		EXPECT_EQ(ToStd(It->GetName()), ToStd(RecordCases[Index].Name));
	}
	// Catches the opposite case: an iteration that ends early would pass every comparison inside
	// the loop.
	EXPECT_EQ(Index, (int32)UE_ARRAY_COUNT(RecordCases));
}

TEST(CoreUObjectProperties, InnerPropertiesOfContainersEnumsAndObjects)
{
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	FArrayProperty* Keys = FindFProperty<FArrayProperty>(Struct, TEXT("Keys"));
	ASSERT_NE(Keys, nullptr);
	ASSERT_NE(Keys->Inner, nullptr);
	EXPECT_TRUE(Keys->Inner->IsA<FStrProperty>());
	FString Extended;
	// The type text comes in two parts: the template name is returned and the arguments go into
	// the out string, so "TArray" and "<FString>" together spell the C++ type.
	EXPECT_EQ(ToStd(Keys->GetCPPType(&Extended)), "TArray");
	EXPECT_EQ(ToStd(Extended), "<FString>");

	FMapProperty* Options = FindFProperty<FMapProperty>(Struct, TEXT("Options"));
	ASSERT_NE(Options, nullptr);
	EXPECT_TRUE(Options->KeyProp->IsA<FStrProperty>());
	EXPECT_TRUE(Options->ValueProp->IsA<FBoolProperty>());
	// Extended still holds "<FString>" from the array. The exact match below therefore also shows
	// that the call replaces the old text instead of appending to it.
	Options->GetCPPType(&Extended);
	EXPECT_EQ(ToStd(Extended), "<FString,bool>");

	FSetProperty* Tags = FindFProperty<FSetProperty>(Struct, TEXT("Tags"));
	ASSERT_NE(Tags, nullptr);
	EXPECT_TRUE(Tags->ElementProp->IsA<FNameProperty>());

	FEnumProperty* Mode = FindFProperty<FEnumProperty>(Struct, TEXT("Mode"));
	ASSERT_NE(Mode, nullptr);
	// An enum class member is an FEnumProperty that knows its UEnum and leaves the storage to a
	// separate numeric property, here a byte property because the enum is based on uint8.
	EXPECT_EQ(Mode->GetEnum(), StaticEnum<EReflectionTestMode>());
	ASSERT_NE(Mode->GetUnderlyingProperty(), nullptr);
	EXPECT_TRUE(Mode->GetUnderlyingProperty()->IsA<FByteProperty>());
	EXPECT_TRUE(Mode->GetUnderlyingProperty()->IsInteger());

	FByteProperty* Legacy = FindFProperty<FByteProperty>(Struct, TEXT("Legacy"));
	ASSERT_NE(Legacy, nullptr);
	// A TEnumAsByte member has no such wrapper: it is a plain FByteProperty whose Enum pointer is
	// set, and that pointer is what makes IsEnum true.
	EXPECT_EQ(Legacy->Enum, StaticEnum<EReflectionTestLegacy::Type>());
	EXPECT_TRUE(Legacy->IsEnum());

	FObjectProperty* Target = FindFProperty<FObjectProperty>(Struct, TEXT("Target"));
	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->PropertyClass, UObject::StaticClass());
	FClassProperty* TargetClass = FindFProperty<FClassProperty>(Struct, TEXT("TargetClass"));
	ASSERT_NE(TargetClass, nullptr);
	// A class reference carries two classes. MetaClass is the bound from TSubclassOf<UObject>;
	// PropertyClass is the type of the object pointed at, which is itself a UClass.
	EXPECT_EQ(TargetClass->MetaClass, UObject::StaticClass());
	EXPECT_EQ(TargetClass->PropertyClass, UClass::StaticClass());
	// Class properties derive from object properties, so code that handles all object references
	// by kind also meets class references. Test for FClassProperty first where the two need
	// different treatment.
	EXPECT_TRUE(TargetClass->IsA<FObjectProperty>());
	EXPECT_TRUE(TargetClass->IsA<FObjectPropertyBase>());

	FStructProperty* Inner = FindFProperty<FStructProperty>(FReflectionTestOuterRecord::StaticStruct(), TEXT("Inner"));
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ(Inner->Struct, FReflectionTestRecord::StaticStruct());
	EXPECT_EQ(ToStd(Inner->GetCPPType()), "FReflectionTestRecord");
}

TEST(CoreUObjectProperties, FlagsFromSpecifiersAccessAndConditions)
{
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	FProperty* Accepted = Struct->FindPropertyByName(TEXT("bAccepted"));
	// HasAllPropertyFlags needs every given bit, HasAnyPropertyFlags just one. BlueprintReadWrite
	// makes the member visible without the read-only bit, and without an Edit or Visible specifier
	// CPF_Edit stays off.
	EXPECT_TRUE(Accepted->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic));
	EXPECT_FALSE(Accepted->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_Edit | CPF_EditorOnly));
	// BlueprintReadOnly sets two bits, visible and read-only, so a check for visibility alone does
	// not tell whether a property can be written.
	EXPECT_TRUE(Struct->FindPropertyByName(TEXT("Count"))->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly));
	// This flag has no specifier behind it; it comes from the WITH_EDITORONLY_DATA block around
	// the member.
	EXPECT_TRUE(Struct->FindPropertyByName(TEXT("EditorNote"))->HasAnyPropertyFlags(CPF_EditorOnly));

	UClass* Class = UReflectionTestSettings::StaticClass();
	EXPECT_TRUE(Class->FindPropertyByName(TEXT("bRemoteExecution"))->HasAllPropertyFlags(CPF_Edit | CPF_Config));
	// VisibleAnywhere is stored as Edit plus EditConst: the property is shown in the editor but
	// cannot be changed there.
	EXPECT_TRUE(Class->FindPropertyByName(TEXT("Counter"))->HasAllPropertyFlags(CPF_Edit | CPF_EditConst));
	EXPECT_TRUE(Class->FindPropertyByName(TEXT("Scratch"))->HasAnyPropertyFlags(CPF_Transient));
	// The access flags follow the C++ section the member is declared in; Hidden stands under
	// protected.
	EXPECT_TRUE(Class->FindPropertyByName(TEXT("Hidden"))->HasAnyPropertyFlags(CPF_NativeAccessSpecifierProtected));
	EXPECT_FALSE(Class->FindPropertyByName(TEXT("Hidden"))->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPublic));
}

TEST(CoreUObjectProperties, MetadataFromCommentsAndSpecifiers)
{
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	FProperty* Accepted = Struct->FindPropertyByName(TEXT("bAccepted"));
	// ToolTip is the comment with its marks stripped, while Comment below keeps the raw text.
	// Editing the comment on bAccepted changes both expected values.
	EXPECT_EQ(ToStd(Accepted->GetMetaData(TEXT("ToolTip"))), "true = accepted; false = cancelled.");
	EXPECT_EQ(ToStd(Accepted->GetMetaData(TEXT("Comment"))), "/** true = accepted; false = cancelled. */");
	EXPECT_EQ(ToStd(Accepted->GetMetaData(TEXT("Category"))), "Test|Record");
	EXPECT_TRUE(Accepted->HasMetaData(TEXT("ModuleRelativePath")));
	EXPECT_EQ(ToStd(Accepted->GetMetaData(TEXT("ModuleRelativePath"))), "Public/ReflectionTestTypes.h");
	FProperty* Label = Struct->FindPropertyByName(TEXT("Label"));
	EXPECT_FALSE(Label->HasMetaData(TEXT("ToolTip")));
	// For a missing key GetMetaData returns an empty string, which looks the same as a key with an
	// empty value. HasMetaData and FindMetaData, which gives null, can tell the two apart.
	EXPECT_EQ(ToStd(Label->GetMetaData(TEXT("ToolTip"))), "");
	EXPECT_EQ(Label->FindMetaData(TEXT("ToolTip")), nullptr);

	EXPECT_EQ(ToStd(Struct->GetMetaData(TEXT("ToolTip"))), "A record with one field of each kind.\n\nSecond paragraph.");
	EXPECT_EQ(ToStd(Struct->GetMetaData(TEXT("BlueprintType"))), "true");
	// The short form keeps the first paragraph and drops what follows the blank line.
	EXPECT_EQ(ToStd(Struct->GetToolTipText(/*bShortTooltip*/ true).ToString()), "A record with one field of each kind.");

	UClass* Class = UReflectionTestSettings::StaticClass();
	EXPECT_EQ(ToStd(Class->GetMetaData(TEXT("ToolTip"))), "Settings kept in the configuration files.");
	EXPECT_EQ(ToStd(Class->GetMetaData(TEXT("IncludePath"))), "ReflectionTestObjects.h");
	EXPECT_FALSE(UReflectionTestLibrary::StaticClass()->HasMetaData(TEXT("ToolTip")));

	// The property object is shared by the whole process, so this change would be visible to other
	// tests until the key is removed below. The non-ASCII value also checks that the text survives
	// storage and conversion.
	Label->SetMetaData(TEXT("DisplayName"), TEXT("标签"));
	EXPECT_EQ(ToStd(Label->GetMetaData(TEXT("DisplayName"))), "标签");
	EXPECT_EQ(ToStd(Label->GetDisplayNameText().ToString()), "标签");
	Label->RemoveMetaData(TEXT("DisplayName"));
	EXPECT_FALSE(Label->HasMetaData(TEXT("DisplayName")));
}

TEST(CoreUObjectProperties, FindFPropertySearchesSupersAndChecksTheKind)
{
	UClass* Derived = UReflectionTestDerivedSettings::StaticClass();
	EXPECT_NE(FindFProperty<FBoolProperty>(Derived, TEXT("bExtra")), nullptr);
	FBoolProperty* Remote = FindFProperty<FBoolProperty>(Derived, TEXT("bRemoteExecution"));
	ASSERT_NE(Remote, nullptr);
	// The search starts at the derived class, but the property found belongs to the class that
	// declares it; it is not copied into the subclass.
	EXPECT_EQ(Remote->GetOwnerClass(), UReflectionTestSettings::StaticClass());
	EXPECT_NE(FindFProperty<FEnumProperty>(Derived, TEXT("Mode")), nullptr);
	EXPECT_NE(FindFProperty<FProperty>(Derived, TEXT("Mode")), nullptr);

	// A property of another kind counts as not found.
	EXPECT_EQ(FindFProperty<FBoolProperty>(Derived, TEXT("Mode")), nullptr);
	EXPECT_EQ(FindFProperty<FEnumProperty>(Derived, TEXT("bRemoteExecution")), nullptr);
	EXPECT_EQ(FindFProperty<FBoolProperty>(Derived, TEXT("NoSuchProperty")), nullptr);
	// An empty name and a null owner are both accepted as input and give null, so callers need no
	// check of their own beforehand.
	EXPECT_EQ(FindFProperty<FBoolProperty>(Derived, NAME_None), nullptr);
	EXPECT_EQ(FindFProperty<FBoolProperty>(nullptr, TEXT("bExtra")), nullptr);
	// This overload takes the full path in place of an owner; the colon separates the class from
	// its member.
	EXPECT_EQ(FindFProperty<FBoolProperty>(TEXT("/Script/StandInReflectionTests.ReflectionTestSettings:bRemoteExecution")), Remote);

	// Going through FField* hides the static type, so CastField has to decide from the runtime
	// class: the same pointer for a match, null for another kind.
	EXPECT_EQ(CastField<FBoolProperty>((FField*)Remote), Remote);
	EXPECT_EQ(CastField<FEnumProperty>((FField*)Remote), nullptr);
	EXPECT_EQ(ToStd(Remote->GetFullName()), "BoolProperty /Script/StandInReflectionTests.ReflectionTestSettings:bRemoteExecution");
}

TEST(CoreUObjectProperties, FieldIteratorOrderAndSuperFlag)
{
	UClass* Derived = UReflectionTestDerivedSettings::StaticClass();
	TArray<FString> Names;
	for (TFieldIterator<FProperty> It(Derived); It; ++It)
	{
		Names.Add(It->GetName());
	}
	// One property of the derived class plus six of its base make seven. A class's own properties
	// come first, then those of its super, so index 1 is the first base member and index 6 the
	// last.
	ASSERT_EQ(Names.Num(), 7);
	EXPECT_EQ(ToStd(Names[0]), "bExtra");
	EXPECT_EQ(ToStd(Names[1]), "bRemoteExecution");
	EXPECT_EQ(ToStd(Names[6]), "Hidden");

	int32 OwnOnly = 0;
	for (TFieldIterator<FProperty> It(Derived, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		++OwnOnly;
	}
	// Without the super classes only bExtra remains.
	EXPECT_EQ(OwnOnly, 1);

	int32 BoolCount = 0;
	for (TFieldIterator<FBoolProperty> It(Derived); It; ++It)
	{
		++BoolCount;
	}
	// Counts bExtra and bRemoteExecution. The bool inside the Record member is not counted,
	// because the iterator lists the properties of the class and does not descend into nested
	// structs.
	EXPECT_EQ(BoolCount, 2);

	TArray<FString> Functions;
	for (TFieldIterator<UFunction> It(UReflectionTestLibrary::StaticClass()); It; ++It)
	{
		Functions.Add(It->GetName());
	}
	// One entry for each of the six functions marked UFUNCTION; JoinWords is declared first and
	// comes out first.
	ASSERT_EQ(Functions.Num(), 6);
	EXPECT_EQ(ToStd(Functions[0]), "JoinWords");
}

TEST(CoreUObjectProperties, ValueAccessInContainers)
{
	UReflectionTestSettings* Settings = NewObject<UReflectionTestSettings>();
	FBoolProperty* Remote = FindFProperty<FBoolProperty>(Settings->GetClass(), TEXT("bRemoteExecution"));
	ASSERT_NE(Remote, nullptr);
	EXPECT_FALSE(Remote->GetPropertyValue_InContainer(Settings));
	Remote->SetPropertyValue_InContainer(Settings, true);
	EXPECT_TRUE(Settings->bRemoteExecution);
	// ContainerPtrToValuePtr adds the property's offset to the object address, so it yields the
	// address of the member itself and writes through it reach the object directly.
	EXPECT_EQ(Remote->ContainerPtrToValuePtr<bool>(Settings), &Settings->bRemoteExecution);

	FEnumProperty* Mode = FindFProperty<FEnumProperty>(Settings->GetClass(), TEXT("Mode"));
	// The underlying property works on the address of the value, not on the container, so the
	// address has to be taken from the enum property first.
	void* ModeValue = Mode->ContainerPtrToValuePtr<void>(Settings);
	EXPECT_EQ(Mode->GetUnderlyingProperty()->GetSignedIntPropertyValue(ModeValue), 0);
	// The cast chooses between the signed and unsigned overloads, which a plain int literal would
	// leave ambiguous. The value 2 is the third enumerator, Auto.
	Mode->GetUnderlyingProperty()->SetIntPropertyValue(ModeValue, (int64)2);
	EXPECT_EQ(Settings->Mode, EReflectionTestMode::Auto);

	FIntProperty* Counter = FindFProperty<FIntProperty>(Settings->GetClass(), TEXT("Counter"));
	// The constructor body assigns 3 after the in-class initializer has set 0.
	EXPECT_EQ(Counter->GetPropertyValue_InContainer(Settings), 3);
	Counter->SetPropertyValue_InContainer(Settings, 11);
	EXPECT_EQ(Settings->Counter, 11);
	EXPECT_EQ(Counter->GetSignedIntPropertyValue(Counter->ContainerPtrToValuePtr<void>(Settings)), 11);

	FStructProperty* RecordProperty = FindFProperty<FStructProperty>(Settings->GetClass(), TEXT("Record"));
	FReflectionTestRecord Copy;
	Copy.Label = TEXT("copy");
	// The destination comes first and the source second, and both are value addresses rather than
	// containers.
	RecordProperty->CopyCompleteValue(RecordProperty->ContainerPtrToValuePtr<void>(Settings), &Copy);
	EXPECT_EQ(ToStd(Settings->Record.Label), "copy");
	EXPECT_TRUE(RecordProperty->Identical(&Settings->Record, &Copy));

	FStrProperty* Label = FindFProperty<FStrProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Label"));
	FString A = TEXT("abc");
	FString B = TEXT("ABC");
	// Property comparison of strings is case-sensitive, unlike operator== on FString, which would
	// call these two equal.
	EXPECT_FALSE(Label->Identical(&A, &B));
	EXPECT_TRUE(Label->Identical(&A, &A));

	// Values are created and destroyed in memory the caller owns.
	alignas(FString) uint8 Memory[sizeof(FString)];
	// The order matters: the buffer is raw bytes until InitializeValue constructs the string,
	// CopySingleValue assigns to an existing string, and DestroyValue must run last to free its
	// allocation, as the compiler does not do it for a byte array.
	Label->InitializeValue(Memory);
	EXPECT_TRUE(reinterpret_cast<FString*>(Memory)->IsEmpty());
	Label->CopySingleValue(Memory, &A);
	EXPECT_EQ(ToStd(*reinterpret_cast<FString*>(Memory)), "abc");
	Label->DestroyValue(Memory);
}
