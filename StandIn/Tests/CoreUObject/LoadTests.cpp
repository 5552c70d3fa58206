// What happens before and when the compiled-in types of a module are processed.
#include "ReflectionTestObjects.h"
#include "TestHelpers.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

// Needs a process in which nothing has yet created this class's default object. It has to run
// before the next test, since processing the module creates the default objects.
TEST(CoreUObjectLoad, DefaultObjectIsCreatedOnDemand)
{
	UClass* Class = UReflectionTestLazy::StaticClass();
	// StaticClass completes the class on first use, properties included.
	EXPECT_NE(Class->FindPropertyByName(TEXT("Value")), nullptr);
	// Passing false only looks, so this check does not itself create the object that the next line
	// asks for.
	EXPECT_EQ(Class->GetDefaultObject(/*bCreateIfNeeded*/ false), nullptr);
	UObject* Default = Class->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	EXPECT_TRUE(Default->HasAllFlags(EObjectFlags(RF_ClassDefaultObject | RF_Public)));
	EXPECT_EQ(Class->GetDefaultObject(false), Default);
	EXPECT_EQ(static_cast<UReflectionTestLazy*>(Default)->Value, 7);
	// The default object sits in the class's package under the class name with a Default__ prefix.
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Script/StandInReflectionTests.Default__ReflectionTestLazy")), Default);
}

TEST(CoreUObjectLoad, ProcessingRegistersTypesAndAnnouncesThePackage)
{
	// The lookup must come up empty before processing. An earlier use of this class's StaticClass
	// would register it and break the expectation.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestDerivedSettings")), nullptr);
	TArray<FName> Announced;
	FDelegateHandle Handle = FCoreUObjectDelegates::CompiledInUObjectsRegisteredDelegate.AddLambda([&Announced](FName Package)
	{
		Announced.Add(Package);
	});
	ProcessNewlyLoadedUObjects();
	// The lambda writes to the local array, so it must be off the global delegate before this test
	// returns.
	FCoreUObjectDelegates::CompiledInUObjectsRegisteredDelegate.Remove(Handle);

	EXPECT_TRUE(Announced.Contains(FName(TEXT("/Script/StandInReflectionTests"))));
	EXPECT_TRUE(Announced.Contains(FName(TEXT("/Script/CoreUObject"))));
	UClass* Derived = FindObject<UClass>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestDerivedSettings"));
	ASSERT_NE(Derived, nullptr);
	EXPECT_NE(FindObject<UScriptStruct>(nullptr, TEXT("/Script/StandInReflectionTests.ReflectionTestOuterRecord")), nullptr);
	// A struct and an enum are checked as well as a class, since all three kinds are registered by
	// the same pass.
	EXPECT_NE(FindObject<UEnum>(nullptr, TEXT("/Script/StandInReflectionTests.EReflectionTestLegacy")), nullptr);
	// As in the engine, every new class has its default object once processed.
	EXPECT_NE(Derived->GetDefaultObject(false), nullptr);
	UPackage* Package = FindPackage(nullptr, TEXT("/Script/StandInReflectionTests"));
	ASSERT_NE(Package, nullptr);
	EXPECT_TRUE(Package->HasAllPackageFlags(PKG_CompiledIn | PKG_ContainsScript));

	// Nothing new: nothing announced.
	Announced.Reset();
	Handle = FCoreUObjectDelegates::CompiledInUObjectsRegisteredDelegate.AddLambda([&Announced](FName Package) { Announced.Add(Package); });
	// The first call used up the pending types, so a second call has nothing to register and must
	// not broadcast.
	ProcessNewlyLoadedUObjects();
	FCoreUObjectDelegates::CompiledInUObjectsRegisteredDelegate.Remove(Handle);
	EXPECT_EQ(Announced.Num(), 0);
}
