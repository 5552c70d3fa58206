// Compiled-in classes, structs, enums and packages: registration and look-up by path.
#include "ReflectionTestObjects.h"
#include "TestHelpers.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"

TEST(CoreUObjectRegistration, FindsCompiledInTypesByFullPath)
{
	// With a null outer the name has to be a full path. Reflected names of classes and structs
	// drop the C++ prefix, so UReflectionTestSettings is found as ReflectionTestSettings, while
	// enums keep their E.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestSettings")), UReflectionTestSettings::StaticClass());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestSettings"), /*ExactClass*/ true), UReflectionTestSettings::StaticClass());
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestRecord")), FReflectionTestRecord::StaticStruct());
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/StandInReflectionTests.EReflectionTestMode")), StaticEnum<EReflectionTestMode>());
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObject.Object")), UObject::StaticClass());
	// The quoted form with a leading class name, as used in exported text, is accepted too and
	// leads to the same object.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("Class'/Script/StandInReflectionTests.ReflectionTestLibrary'")), UReflectionTestLibrary::StaticClass());

	// A path to an object of another class, or to nothing, finds nothing.
	EXPECT_EQ(FindObject<UScriptStruct>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestSettings")), nullptr);
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/StandInReflectionTests.NoSuchClass")), nullptr);
	// An unknown package gives null just like an unknown name inside a known package.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/NoSuchModule.ReflectionTestSettings")), nullptr);
}

TEST(CoreUObjectRegistration, ClassNamesPathsAndPackage)
{
	UClass* Class = UReflectionTestSettings::StaticClass();
	EXPECT_EQ(ToStd(Class->GetName()), "ReflectionTestSettings");
	EXPECT_EQ(ToStd(Class->GetPathName()), "/Script/StandInReflectionTests.ReflectionTestSettings");
	// The full name is the path with the name of the object's own class in front, which is why a
	// struct starts with "ScriptStruct" and an enum with "Enum".
	EXPECT_EQ(ToStd(Class->GetFullName()), "Class /Script/StandInReflectionTests.ReflectionTestSettings");
	EXPECT_EQ(ToStd(UObject::StaticClass()->GetFullName()), "Class /Script/CoreUObject.Object");
	EXPECT_EQ(ToStd(FReflectionTestRecord::StaticStruct()->GetFullName()), "ScriptStruct /Script/StandInReflectionTests.ReflectionTestRecord");
	EXPECT_EQ(ToStd(StaticEnum<EReflectionTestMode>()->GetFullName()), "Enum /Script/StandInReflectionTests.EReflectionTestMode");
	EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
	// UClass describes itself, so following GetClass upwards ends in a loop here and never reaches
	// null.
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());

	// The outermost object of a compiled-in type is the package of its module, named /Script/ plus
	// the module name.
	UPackage* Package = Class->GetOutermost();
	ASSERT_NE(Package, nullptr);
	EXPECT_EQ(ToStd(Package->GetName()), "/Script/StandInReflectionTests");
	EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));
	EXPECT_EQ(FindPackage(nullptr, TEXT("/Script/StandInReflectionTests")), Package);
	EXPECT_EQ(ToStd(UPackage::StaticClass()->GetOutermost()->GetName()), "/Script/CoreUObject");
}

TEST(CoreUObjectRegistration, ClassHierarchyAndFlags)
{
	UClass* Derived = UReflectionTestDerivedSettings::StaticClass();
	UClass* Base = UReflectionTestSettings::StaticClass();
	EXPECT_EQ(Derived->GetSuperClass(), Base);
	EXPECT_EQ(Base->GetSuperClass(), UObject::StaticClass());
	// UObject is the root, so a walk along GetSuperClass ends with null here.
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_TRUE(Derived->IsChildOf(Base));
	EXPECT_TRUE(Derived->IsChildOf<UObject>());
	EXPECT_FALSE(Base->IsChildOf(Derived));
	EXPECT_EQ(UReflectionTestDerivedSettings::Super::StaticClass(), Base);

	EXPECT_TRUE(Base->HasAnyClassFlags(CLASS_Native));
	// Config and DefaultConfig come from the UCLASS specifiers, RequiredAPI from the module's API
	// macro on the class.
	EXPECT_TRUE(Base->HasAllClassFlags(EClassFlags(CLASS_Config | CLASS_DefaultConfig | CLASS_RequiredAPI)));
	// Configuration flags and the configuration name pass on to subclasses.
	EXPECT_TRUE(Derived->HasAllClassFlags(EClassFlags(CLASS_Config | CLASS_DefaultConfig)));
	EXPECT_EQ(ToStd(Derived->ClassConfigName.ToString()), "Engine");
	EXPECT_TRUE(UObject::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(Base->HasAnyClassFlags(CLASS_Abstract));
	// The prefix is kept apart from the name; "U" plus "ReflectionTestSettings" gives back the C++
	// name.
	EXPECT_EQ(ToStd(FString(Base->GetPrefixCPP())), "U");
	EXPECT_EQ(ToStd(FString(FReflectionTestRecord::StaticStruct()->GetPrefixCPP())), "F");
	// Must match sizeof exactly, padding included, because objects are allocated from this number.
	EXPECT_EQ(Base->GetPropertiesSize(), (int32)sizeof(UReflectionTestSettings));
}

TEST(CoreUObjectRegistration, StructLayoutAndOps)
{
	UScriptStruct* Struct = FReflectionTestRecord::StaticStruct();
	EXPECT_EQ(Struct->GetStructureSize(), (int32)sizeof(FReflectionTestRecord));
	EXPECT_EQ(Struct->GetMinAlignment(), (int32)alignof(FReflectionTestRecord));
	ASSERT_NE(Struct->GetCppStructOps(), nullptr);
	// The strings and containers in the record own memory, so it needs a real destructor call and
	// cannot simply be dropped.
	EXPECT_TRUE(Struct->GetCppStructOps()->HasDestructor());
	EXPECT_EQ(TBaseStructure<FReflectionTestRecord>::Get(), Struct);
	EXPECT_EQ(StaticStruct<FReflectionTestRecord>(), Struct);

	alignas(FReflectionTestRecord) uint8 Memory[sizeof(FReflectionTestRecord)];
	// Constructs the record in raw bytes, default member values included. Record below is only a
	// view of the same memory and may be used until DestroyStruct runs.
	Struct->InitializeStruct(Memory);
	FReflectionTestRecord& Record = *reinterpret_cast<FReflectionTestRecord*>(Memory);
	EXPECT_EQ(Record.Mode, EReflectionTestMode::Disable);
	EXPECT_TRUE(Record.Label.IsEmpty());

	FReflectionTestRecord Source;
	Source.Label = TEXT("copied");
	Source.Keys.Add(TEXT("a"));
	// The destination comes first. It must already be constructed, because the copy assigns to
	// live strings and arrays.
	Struct->CopyScriptStruct(Memory, &Source);
	EXPECT_EQ(ToStd(Record.Label), "copied");
	EXPECT_EQ(Record.Keys.Num(), 1);
	EXPECT_TRUE(Struct->CompareScriptStruct(Memory, &Source, 0));
	// Writes through the view into Memory, so one differing field, 4 against 0, is enough to make
	// the comparison fail.
	Record.Count = 4;
	EXPECT_FALSE(Struct->CompareScriptStruct(Memory, &Source, 0));
	// Ends the lifetime of the record in the buffer and frees its strings and arrays; Source is
	// destroyed by its own scope.
	Struct->DestroyStruct(Memory);
}

TEST(CoreUObjectRegistration, EnumNamesValuesAndDisplayNames)
{
	UEnum* Enum = StaticEnum<EReflectionTestMode>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::EnumClass);
	EXPECT_EQ(ToStd(Enum->CppType), "EReflectionTestMode");
	// Three enumerators and the hidden _MAX entry.
	ASSERT_EQ(Enum->NumEnums(), 4);
	// GetNameByIndex returns the stored name with the enum in front, whereas the GetNameString
	// functions cut it down to the part after "::".
	EXPECT_EQ(ToStd(Enum->GetNameByIndex(0).ToString()), "EReflectionTestMode::Disable");
	EXPECT_EQ(ToStd(Enum->GetNameStringByIndex(2)), "Auto");
	EXPECT_EQ(ToStd(Enum->GetNameStringByIndex(3)), "EReflectionTestMode_MAX");
	// The hidden entry is one above the highest enumerator: Auto is 2, so it gets 3.
	EXPECT_EQ(Enum->GetValueByIndex(3), 3);
	EXPECT_TRUE(Enum->ContainsExistingMax());
	EXPECT_EQ(Enum->GetMaxEnumValue(), 3);

	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("EReflectionTestMode::Enable"))), 1);
	// The short name is accepted as well as the qualified one.
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("Enable"))), 1);
	// Name look-up ignores case, so "auto" finds Auto.
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("auto")), 2);
	// A qualifier naming another enum is not ignored, even though Auto exists here. Failure is
	// reported as INDEX_NONE, which is -1, so an enum with a real value of -1 could not be told
	// from a miss.
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("OtherEnum::Auto")), INDEX_NONE);
	EXPECT_EQ(Enum->GetValueByName(FName(TEXT("Missing"))), INDEX_NONE);
	EXPECT_EQ(Enum->GetIndexByName(FName(TEXT("Auto"))), 2);
	EXPECT_EQ(ToStd(Enum->GetNameStringByValue(1)), "Enable");
	EXPECT_EQ(ToStd(Enum->GetNameByValue(2).ToString()), "EReflectionTestMode::Auto");
	EXPECT_TRUE(Enum->IsValidEnumValue(2));
	EXPECT_FALSE(Enum->IsValidEnumValue(9));

	EXPECT_EQ(ToStd(Enum->GetDisplayNameTextByIndex(0).ToString()), "Off");
	// Enable has no DisplayName of its own, so its enumerator name is used.
	EXPECT_EQ(ToStd(Enum->GetDisplayNameTextByValue(1).ToString()), "Enable");
	EXPECT_EQ(ToStd(Enum->GetMetaData(TEXT("DisplayName"), 2)), "Automatic");
	EXPECT_EQ(ToStd(Enum->GetMetaData(TEXT("ToolTip"), 2)), "Chosen by the engine.");
	EXPECT_EQ(ToStd(Enum->GetMetaData(TEXT("Name"), 1)), "EReflectionTestMode::Enable");
	// Without an index the metadata is that of the enum itself; with an index it is that of one
	// enumerator.
	EXPECT_EQ(ToStd(Enum->GetMetaData(TEXT("ToolTip"))), "How a test feature is switched.");
	EXPECT_EQ(ToStd(Enum->GetMetaData(TEXT("BlueprintType"))), "true");
}

TEST(CoreUObjectRegistration, NamespacedEnum)
{
	UEnum* Enum = StaticEnum<EReflectionTestLegacy::Type>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(ToStd(Enum->GetName()), "EReflectionTestLegacy");
	EXPECT_EQ(ToStd(Enum->CppType), "EReflectionTestLegacy::Type");
	EXPECT_EQ(Enum->GetValueByNameString(TEXT("Second")), 5);
	// The stored name leaves out the inner Type, although CppType contains it.
	EXPECT_EQ(ToStd(Enum->GetNameByIndex(1).ToString()), "EReflectionTestLegacy::Second");
	// The last entry is the hidden maximum. It follows the highest value and not the number of
	// entries: 5 + 1 = 6.
	EXPECT_EQ(Enum->GetValueByIndex(Enum->NumEnums() - 1), 6);
}

TEST(CoreUObjectRegistration, ObjectIteratorSeesClassesAndNewObjects)
{
	bool bFoundClass = false;
	for (TObjectIterator<UClass> It; It; ++It)
	{
		bFoundClass = bFoundClass || *It == UReflectionTestLibrary::StaticClass();
	}
	EXPECT_TRUE(bFoundClass);

	UReflectionTestLibrary* Created = NewObject<UReflectionTestLibrary>();
	int32 Seen = 0;
	for (TObjectIterator<UReflectionTestLibrary> It; It; ++It)
	{
		// Counts only the object made above, since instances left by other tests may still be
		// alive and would be visited too.
		Seen += (*It == Created) ? 1 : 0;
		// The iterator skips class default objects unless told otherwise, so none may appear here.
		EXPECT_FALSE(It->HasAnyFlags(RF_ClassDefaultObject));
	}
	EXPECT_EQ(Seen, 1);
}
