// Objects: creation, names and paths, flags, default objects, casts, weak pointers and garbage.
#include "ReflectionTestObjects.h"
#include "TestHelpers.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/Casts.h"

TEST(CoreUObjectObjects, PathNamesOfAssetsAndSubobjects)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/Paths/Asset"));
	ASSERT_NE(Package, nullptr);
	// Creating a package under a name already in use returns the existing one.
	EXPECT_EQ(CreatePackage(TEXT("/Game/Tests/Paths/Asset")), Package);
	EXPECT_EQ(ToStd(Package->GetPathName()), "/Game/Tests/Paths/Asset");

	UReflectionTestSettings* Asset = NewObject<UReflectionTestSettings>(Package, TEXT("Asset"), RF_Public | RF_Standalone);
	UReflectionTestSettings* Sub = NewObject<UReflectionTestSettings>(Asset, TEXT("Sub"));
	UReflectionTestSettings* Inner = NewObject<UReflectionTestSettings>(Sub, TEXT("Inner"));
	EXPECT_EQ(ToStd(Asset->GetPathName()), "/Game/Tests/Paths/Asset.Asset");
	// A dot separates the package from its top-level object, a colon introduces the first
	// subobject, and deeper levels use dots again, as in Asset.Asset:Sub.Inner.
	EXPECT_EQ(ToStd(Sub->GetPathName()), "/Game/Tests/Paths/Asset.Asset:Sub");
	EXPECT_EQ(ToStd(Inner->GetPathName()), "/Game/Tests/Paths/Asset.Asset:Sub.Inner");
	// With a stop object the path begins just below it, so neither Asset nor the package appears.
	EXPECT_EQ(ToStd(Inner->GetPathName(Asset)), "Sub.Inner");
	EXPECT_EQ(ToStd(Asset->GetFullName()), "ReflectionTestSettings /Game/Tests/Paths/Asset.Asset");
	EXPECT_EQ(Inner->GetOutermost(), Package);
	EXPECT_EQ(Inner->GetPackage(), Package);
	EXPECT_TRUE(Inner->IsIn(Asset));
	// IsIn follows the chain of outers upward only; a parent is not inside its child.
	EXPECT_FALSE(Asset->IsIn(Sub));
	EXPECT_EQ(Inner->GetTypedOuter<UPackage>(), Package);

	EXPECT_EQ(FindObject<UReflectionTestSettings>(nullptr, TEXT("/Game/Tests/Paths/Asset.Asset")), Asset);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Tests/Paths/Asset.Asset:Sub")), Sub);
	EXPECT_EQ(FindObject<UObject>(nullptr, TEXT("/Game/Tests/Paths/Asset.Asset:Sub.Inner")), Inner);
	EXPECT_EQ(FindObject<UObject>(Asset, TEXT("Sub")), Sub);
	EXPECT_EQ(FindObject<UPackage>(nullptr, TEXT("/Game/Tests/Paths/Asset")), Package);
	// The object exists but is of the base class, so a lookup that asks for the derived class must
	// not return it.
	EXPECT_EQ(FindObject<UReflectionTestDerivedSettings>(nullptr, TEXT("/Game/Tests/Paths/Asset.Asset")), nullptr);
}

TEST(CoreUObjectObjects, NewObjectDefaultsToTheTransientPackageAndAUniqueName)
{
	UReflectionTestSettings* First = NewObject<UReflectionTestSettings>();
	UReflectionTestSettings* Second = NewObject<UReflectionTestSettings>();
	// Without an outer both objects land in the same package, so their generated names have to
	// differ.
	EXPECT_EQ(First->GetOuter(), (UObject*)GetTransientPackage());
	EXPECT_EQ(ToStd(GetTransientPackage()->GetName()), "/Engine/Transient");
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_TRUE(First->GetName().StartsWith(TEXT("ReflectionTestSettings_")));
	EXPECT_EQ(First->GetClass(), UReflectionTestSettings::StaticClass());
	EXPECT_TRUE(First->IsValidLowLevel());
}

TEST(CoreUObjectObjects, MakeUniqueObjectNameCountsPerClassAndSkipsTakenNames)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/UniqueNames"));
	UClass* Class = UReflectionTestLazy::StaticClass();
	const FName FirstName = MakeUniqueObjectName(Package, Class, FName(TEXT("Mesh")));
	EXPECT_EQ(ToStd(FirstName.ToString()), "Mesh_0");
	NewObject<UReflectionTestLazy>(Package, FirstName);
	// Asking for a name reserves nothing, but it does advance the counter. Mesh_1 is never given
	// to an object here, and yet the next request gets Mesh_2.
	EXPECT_EQ(ToStd(MakeUniqueObjectName(Package, Class, FName(TEXT("Mesh"))).ToString()), "Mesh_1");
	// A trailing number is not part of the base name.
	EXPECT_EQ(ToStd(MakeUniqueObjectName(Package, Class, FName(TEXT("Mesh_7"))).ToString()), "Mesh_2");

	// A name taken by an object of any class is skipped.
	UClass* Other = UReflectionTestDerivedSettings::StaticClass();
	// This object's class differs from the one passed to MakeUniqueObjectName, so a counter per
	// class can't rule Taken_0 out; only a search of the package can.
	NewObject<UReflectionTestLibrary>(Package, FName(TEXT("Taken_0")));
	const FName Free = MakeUniqueObjectName(Package, Other, FName(TEXT("Taken")));
	// The exact number is left open, because it depends on how far the counter for Other has
	// already moved; what matters is that the name is free.
	EXPECT_NE(ToStd(Free.ToString()), "Taken_0");
	EXPECT_EQ(StaticFindObjectFast(nullptr, Package, Free), nullptr);
}

TEST(CoreUObjectObjects, FlagsSetClearAndQuery)
{
	UReflectionTestSettings* Object = NewObject<UReflectionTestSettings>(GetTransientPackage(), NAME_None, RF_Transactional);
	EXPECT_TRUE(Object->HasAnyFlags(RF_Transactional));
	EXPECT_FALSE(Object->HasAnyFlags(EObjectFlags(RF_Public | RF_Standalone)));
	Object->SetFlags(EObjectFlags(RF_Public | RF_Standalone));
	EXPECT_TRUE(Object->HasAllFlags(EObjectFlags(RF_Public | RF_Standalone | RF_Transactional)));
	Object->ClearFlags(RF_Standalone);
	// HasAllFlags needs both bits, so clearing RF_Standalone makes it false although RF_Public is
	// still set.
	EXPECT_FALSE(Object->HasAllFlags(EObjectFlags(RF_Public | RF_Standalone)));
	// RF_NeedInitialization is masked out so this line compares just the flags set by the test;
	// the next line checks that bit by itself.
	EXPECT_EQ(Object->GetFlags() & ~RF_NeedInitialization, EObjectFlags(RF_Public | RF_Transactional));
	EXPECT_FALSE(Object->HasAnyFlags(RF_NeedInitialization));

	// The engine's flag values.
	EXPECT_EQ((uint32)RF_Public, 0x1u);
	EXPECT_EQ((uint32)RF_Standalone, 0x2u);
	EXPECT_EQ((uint32)RF_Transactional, 0x8u);
	EXPECT_EQ((uint32)RF_ClassDefaultObject, 0x10u);
	EXPECT_EQ((uint32)RF_Transient, 0x40u);
	EXPECT_EQ((uint32)RF_BeginDestroyed, 0x8000u);
	EXPECT_EQ((uint32)RF_FinishDestroyed, 0x10000u);
}

TEST(CoreUObjectObjects, ClassDefaultObjectAndInitialisationFromIt)
{
	UClass* Class = UReflectionTestSettings::StaticClass();
	UReflectionTestSettings* Default = Cast<UReflectionTestSettings>(Class->GetDefaultObject());
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Class->GetDefaultObject(), Default);
	EXPECT_EQ(GetMutableDefault<UReflectionTestSettings>(), Default);
	EXPECT_TRUE(Default->HasAllFlags(EObjectFlags(RF_ClassDefaultObject | RF_Public)));
	EXPECT_EQ(ToStd(Default->GetName()), "Default__ReflectionTestSettings");
	// The default object's outer is the package that holds the class, not the class itself.
	EXPECT_EQ(Default->GetOuter(), (UObject*)Class->GetOutermost());
	EXPECT_EQ(Default->Counter, 3);

	// New objects start from the values of the default object; transient ones are not taken.
	Default->bRemoteExecution = true;
	Default->Record.Label = TEXT("from default");
	UObject* Marker = NewObject<UReflectionTestLazy>();
	// Scratch stands for the transient case: the default holds Marker, but the new instance must
	// have null.
	Default->Scratch = Marker;
	UReflectionTestSettings* Instance = NewObject<UReflectionTestSettings>();
	EXPECT_TRUE(Instance->bRemoteExecution);
	EXPECT_EQ(ToStd(Instance->Record.Label), "from default");
	EXPECT_EQ(Instance->Scratch, nullptr);
	// The default object is shared by the whole process, so its values are put back; otherwise
	// later instances, in other tests too, would start with them.
	Default->bRemoteExecution = false;
	Default->Record.Label.Reset();
	Default->Scratch = nullptr;

	// A subclass's default object starts from its super class's default object.
	UReflectionTestDerivedSettings* DerivedDefault = GetMutableDefault<UReflectionTestDerivedSettings>();
	EXPECT_EQ(DerivedDefault->Counter, 3);
	EXPECT_TRUE(DerivedDefault->bExtra);
	// The archetype is the object that initial values come from; for a subclass's default object
	// that is the super class's default object.
	EXPECT_EQ(DerivedDefault->GetArchetype(), Default);
}

TEST(CoreUObjectObjects, CastsAndIsA)
{
	UReflectionTestDerivedSettings* Derived = NewObject<UReflectionTestDerivedSettings>();
	UObject* AsObject = Derived;
	EXPECT_TRUE(AsObject->IsA<UReflectionTestSettings>());
	EXPECT_TRUE(AsObject->IsA(UObject::StaticClass()));
	EXPECT_FALSE(AsObject->IsA<UReflectionTestLibrary>());
	EXPECT_EQ(Cast<UReflectionTestSettings>(AsObject), Derived);
	EXPECT_EQ(Cast<UReflectionTestLibrary>(AsObject), nullptr);
	// Cast accepts null and returns null, so callers need no check of their own before it.
	EXPECT_EQ(Cast<UReflectionTestSettings>((UObject*)nullptr), nullptr);
	// ExactCast wants the very class, so a derived object fails where Cast to the base succeeds.
	EXPECT_EQ(ExactCast<UReflectionTestSettings>(AsObject), nullptr);
	EXPECT_EQ(ExactCast<UReflectionTestDerivedSettings>(AsObject), Derived);
	EXPECT_EQ(CastChecked<UReflectionTestSettings>(AsObject), Derived);
	// CastChecked takes a null only when NullAllowed is passed.
	EXPECT_EQ(CastChecked<UReflectionTestSettings>((UObject*)nullptr, ECastCheckedType::NullAllowed), nullptr);
	TObjectPtr<UObject> Ptr = Derived;
	EXPECT_EQ(Cast<UReflectionTestSettings>(Ptr), Derived);
	EXPECT_TRUE(Cast<UClass>(UReflectionTestSettings::StaticClass()) != nullptr);
}

TEST(CoreUObjectObjects, DestructionFlagsWeakPointersAndGarbage)
{
	// A fixed name lets the test look the object up again after the collection.
	UReflectionTestLazy* Object = NewObject<UReflectionTestLazy>(GetTransientPackage(), FName(TEXT("Doomed")));
	TWeakObjectPtr<UReflectionTestLazy> Weak = Object;
	EXPECT_TRUE(Weak.IsValid());
	EXPECT_EQ(Weak.Get(), Object);
	EXPECT_TRUE(IsValid(Object));

	Object->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Object));
	// An object marked as garbage still exists, but the weak pointer already hides it unless the
	// caller asks for such objects.
	EXPECT_EQ(Weak.Get(), nullptr);
	EXPECT_EQ(Weak.Get(/*bEvenIfPendingKill*/ true), Object);

	CollectGarbage();
	// The collection takes the object through both destruction phases, after which even Get(true)
	// returns null and the name can no longer be found.
	EXPECT_TRUE(Object->HasAllFlags(EObjectFlags(RF_BeginDestroyed | RF_FinishDestroyed)));
	EXPECT_EQ(Weak.Get(true), nullptr);
	// Stale means that the pointer once referred to an object that is now gone, which differs from
	// never having been set.
	EXPECT_TRUE(Weak.IsStale());
	EXPECT_EQ(FindObject<UReflectionTestLazy>(GetTransientPackage(), TEXT("Doomed")), nullptr);
	EXPECT_FALSE(IsValid(nullptr));
}

TEST(CoreUObjectObjects, BeginDestroyRunsOnce)
{
	UReflectionTestLazy* Object = NewObject<UReflectionTestLazy>();
	EXPECT_FALSE(Object->HasBegunDestroy());
	EXPECT_TRUE(Object->ConditionalBeginDestroy());
	// Only the first call does the work and returns true, so BeginDestroy can't run twice on one
	// object.
	EXPECT_FALSE(Object->ConditionalBeginDestroy());
	EXPECT_TRUE(Object->HasAnyFlags(RF_BeginDestroyed));
	EXPECT_FALSE(Object->HasAnyFlags(RF_FinishDestroyed));
	// Finishing is a separate step that comes after beginning; RF_FinishDestroyed was still clear
	// until this call.
	EXPECT_TRUE(Object->ConditionalFinishDestroy());
	EXPECT_TRUE(Object->HasAnyFlags(RF_FinishDestroyed));
	EXPECT_FALSE(IsValid(Object));
}

TEST(CoreUObjectObjects, RenameAndPackageDirtiness)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/Rename"));
	UReflectionTestLazy* Object = NewObject<UReflectionTestLazy>(Package, TEXT("Before"));
	// Creating an object in the package does not dirty it; the rename below does.
	EXPECT_FALSE(Package->IsDirty());
	EXPECT_TRUE(Object->Rename(TEXT("After")));
	EXPECT_EQ(ToStd(Object->GetName()), "After");
	// The lookup by name must follow the rename: the old name is released and the new one leads to
	// the same object.
	EXPECT_EQ(FindObject<UReflectionTestLazy>(Package, TEXT("Before")), nullptr);
	EXPECT_EQ(FindObject<UReflectionTestLazy>(Package, TEXT("After")), Object);
	EXPECT_TRUE(Package->IsDirty());

	UReflectionTestLazy* Other = NewObject<UReflectionTestLazy>(Package, TEXT("Other"));
	// "After" belongs to Object in the same package, so the rename is refused and returns false.
	EXPECT_FALSE(Other->Rename(TEXT("After")));

	// The earlier rename left the package dirty; clearing the flag makes the next check depend on
	// MarkPackageDirty alone.
	Package->SetDirtyFlag(false);
	EXPECT_TRUE(Other->MarkPackageDirty());
	EXPECT_TRUE(Package->IsDirty());
	// Objects in the transient package never make it dirty.
	EXPECT_FALSE(NewObject<UReflectionTestLazy>()->MarkPackageDirty());
	// Nothing records transactions yet, so Modify reports that nothing was saved.
	EXPECT_FALSE(Other->Modify());
}

TEST(CoreUObjectObjects, DuplicateObjectCopiesValuesAndSubobjects)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/Duplicate"));
	UReflectionTestSettings* Source = NewObject<UReflectionTestSettings>(Package, TEXT("Source"), RF_Public);
	Source->Counter = 42;
	Source->Record.Label = TEXT("源");
	// Part is created inside Source, which makes it a subobject that has to be duplicated along
	// with it.
	UReflectionTestLazy* Part = NewObject<UReflectionTestLazy>(Source, TEXT("Part"));
	Part->Value = 9;
	Source->Record.Target = Part;

	UReflectionTestSettings* Copy = DuplicateObject(Source, Package, FName(TEXT("Copy")));
	ASSERT_NE(Copy, nullptr);
	EXPECT_NE(Copy, Source);
	EXPECT_EQ(ToStd(Copy->GetPathName()), "/Game/Tests/Duplicate.Copy");
	EXPECT_EQ(Copy->Counter, 42);
	EXPECT_EQ(ToStd(Copy->Record.Label), "源");
	// The copied subobject keeps its name and is found under Copy. It must be a different object
	// from Part, or changing one asset would change the other.
	UReflectionTestLazy* PartCopy = FindObject<UReflectionTestLazy>(Copy, TEXT("Part"));
	ASSERT_NE(PartCopy, nullptr);
	EXPECT_NE(PartCopy, Part);
	EXPECT_EQ(PartCopy->Value, 9);
	// The source was created with RF_Public, and the copy carries that flag over.
	EXPECT_TRUE(Copy->HasAnyFlags(RF_Public));
	// A null source yields null. The type is spelled out because it can't be deduced from nullptr.
	EXPECT_EQ(DuplicateObject<UReflectionTestSettings>(nullptr, Package), nullptr);
}
