// Script helpers over TArray, TMap and TSet values: the container type's own equality and hashing.
#include "ReflectionTestTypes.h"
#include "TestHelpers.h"
#include "UObject/UnrealType.h"

namespace
{
	// Returns the same static record on each call, reset to default values by assignment. A second
	// call therefore wipes what an earlier reference sees, so a test should take it once, at its
	// start.
	FReflectionTestRecord& FreshRecord()
	{
		static FReflectionTestRecord Record;
		Record = FReflectionTestRecord();
		return Record;
	}
}

TEST(CoreUObjectContainers, MapHelperKeysIgnoreCaseAndAddPairReplaces)
{
	FReflectionTestRecord& Record = FreshRecord();
	FMapProperty* Options = FindFProperty<FMapProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Options"));
	ASSERT_NE(Options, nullptr);
	// The helper works directly on the map inside Record, so its edits show up in Record.Options
	// and the other way round.
	FScriptMapHelper Helper(Options, Options->ContainerPtrToValuePtr<void>(&Record));
	EXPECT_EQ(Helper.Num(), 0);

	FString Key = TEXT("ascii");
	bool Value = true;
	Helper.AddPair(&Key, &Value);
	FString OtherCase = TEXT("ASCII");
	bool OtherValue = false;
	// The key differs from the first only in letter case, which counts as equal, so this replaces
	// the pair and the count stays at 1.
	Helper.AddPair(&OtherCase, &OtherValue);

	ASSERT_EQ(Helper.Num(), 1);
	EXPECT_EQ(Record.Options.Num(), 1);
	// The pair was replaced: its key takes the new letter case.
	EXPECT_EQ(ToStd(*reinterpret_cast<FString*>(Helper.GetKeyPtr(0))), "ASCII");
	EXPECT_FALSE(*reinterpret_cast<bool*>(Helper.GetValuePtr(0)));

	FString Lookup = TEXT("Ascii");
	uint8* Found = Helper.FindValueFromHash(&Lookup);
	ASSERT_NE(Found, nullptr);
	EXPECT_FALSE(*reinterpret_cast<bool*>(Found));
	EXPECT_EQ(Helper.FindMapIndexWithKey(&Lookup), 0);
	FString Missing = TEXT("fbx");
	// A missing key gives a null value pointer and INDEX_NONE; callers must test for these before
	// reading.
	EXPECT_EQ(Helper.FindValueFromHash(&Missing), nullptr);
	EXPECT_EQ(Helper.FindMapIndexWithKey(&Missing), INDEX_NONE);

	*reinterpret_cast<bool*>(Helper.FindOrAdd(&Missing)) = true;
	// FindOrAdd had no "fbx" entry, so it added one and returned the address of its value, through
	// which true was written. The typed lookup with "FBX" then finds it.
	EXPECT_EQ(Helper.Num(), 2);
	ASSERT_NE(Record.Options.Find(TEXT("FBX")), nullptr);
	EXPECT_TRUE(*Record.Options.Find(TEXT("FBX")));

	// "Ascii" matches the stored "ASCII", so the first call removes it and the count drops from 2
	// to 1; the second call finds nothing and returns false.
	EXPECT_TRUE(Helper.RemovePair(&Lookup));
	EXPECT_FALSE(Helper.RemovePair(&Lookup));
	EXPECT_EQ(Helper.Num(), 1);
	Helper.EmptyValues();
	EXPECT_EQ(Record.Options.Num(), 0);
}

TEST(CoreUObjectContainers, MapHelperRehashAfterKeysChangeInPlace)
{
	FReflectionTestRecord& Record = FreshRecord();
	Record.Options.Add(TEXT("one"), true);
	Record.Options.Add(TEXT("two"), false);
	FMapProperty* Options = FindFProperty<FMapProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Options"));
	// The map's own address serves as well as ContainerPtrToValuePtr, since both point at the same
	// member.
	FScriptMapHelper Helper(Options, &Record.Options);
	ASSERT_EQ(Helper.Num(), 2);
	const FString One = TEXT("one");
	const int32 Index = Helper.FindMapIndexWithKey(&One);
	ASSERT_NE(Index, INDEX_NONE);
	*reinterpret_cast<FString*>(Helper.GetKeyPtr(Index)) = TEXT("three");
	// Overwriting a key through its pointer leaves the map indexed under the hash of "one". Rehash
	// rebuilds the index from the present keys; without it a lookup of "three" could miss the
	// pair.
	Helper.Rehash();
	EXPECT_NE(Record.Options.Find(TEXT("THREE")), nullptr);
	EXPECT_EQ(Record.Options.Find(TEXT("one")), nullptr);
	EXPECT_EQ(Record.Options.Num(), 2);
}

TEST(CoreUObjectContainers, ArrayHelperAddsRemovesAndResizes)
{
	FReflectionTestRecord& Record = FreshRecord();
	FArrayProperty* Keys = FindFProperty<FArrayProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Keys"));
	FScriptArrayHelper Helper(Keys, Keys->ContainerPtrToValuePtr<void>(&Record));
	EXPECT_EQ(Helper.Num(), 0);
	// AddValues returns the index of the first new element, which is 0 for an empty array.
	const int32 First = Helper.AddValues(3);
	EXPECT_EQ(First, 0);
	ASSERT_EQ(Record.Keys.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// New elements are already constructed as empty strings, so assigning to them is valid.
		EXPECT_TRUE(reinterpret_cast<FString*>(Helper.GetRawPtr(Index))->IsEmpty());
		*reinterpret_cast<FString*>(Helper.GetRawPtr(Index)) = FString::Printf(TEXT("k%d"), Index);
	}
	EXPECT_EQ(Helper.AddValue(), 3);
	// The array holds k0, k1, k2 and an empty string. Removing two elements from index 1 leaves k0
	// and the empty string.
	Helper.RemoveValues(1, 2);
	ASSERT_EQ(Record.Keys.Num(), 2);
	EXPECT_EQ(ToStd(Record.Keys[0]), "k0");
	EXPECT_TRUE(Record.Keys[1].IsEmpty());
	// One empty element goes in at the front, moving k0 from index 0 to 1.
	Helper.InsertValues(0);
	EXPECT_EQ(Record.Keys.Num(), 3);
	EXPECT_EQ(ToStd(Record.Keys[1]), "k0");
	// Resize adds or drops elements to reach the given count, here 3 to 5 and then 5 to 1.
	Helper.Resize(5);
	EXPECT_EQ(Record.Keys.Num(), 5);
	Helper.Resize(1);
	EXPECT_EQ(Record.Keys.Num(), 1);
	Helper.EmptyValues();
	EXPECT_EQ(Helper.Num(), 0);
}

TEST(CoreUObjectContainers, SetHelperUsesTheElementTypesEquality)
{
	FReflectionTestRecord& Record = FreshRecord();
	FSetProperty* Tags = FindFProperty<FSetProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Tags"));
	FScriptSetHelper Helper(Tags, Tags->ContainerPtrToValuePtr<void>(&Record));
	FName Tag(TEXT("Layer"));
	FName SameTag(TEXT("LAYER"));
	FName Other(TEXT("Mesh"));
	Helper.AddElement(&Tag);
	// FName comparison ignores case, so "LAYER" is the element already present and three adds
	// leave two elements.
	Helper.AddElement(&SameTag);
	Helper.AddElement(&Other);
	EXPECT_EQ(Helper.Num(), 2);
	EXPECT_NE(Helper.FindElementIndex(&SameTag), INDEX_NONE);
	EXPECT_TRUE(Helper.RemoveElement(&Tag));
	EXPECT_EQ(Helper.Num(), 1);
	// Layer was added first, yet Mesh is read at index 0 once Layer is gone, so don't carry an
	// element index across a removal.
	EXPECT_EQ(*reinterpret_cast<FName*>(Helper.GetElementPtr(0)), Other);
	EXPECT_EQ(Helper.FindElementIndex(&Tag), INDEX_NONE);
}

TEST(CoreUObjectContainers, ContainerValuesCopyCompareAndDestroy)
{
	FArrayProperty* Keys = FindFProperty<FArrayProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Keys"));
	TArray<FString> A = { TEXT("x"), TEXT("y") };
	TArray<FString> B;
	EXPECT_FALSE(Keys->Identical(&A, &B));
	Keys->CopyCompleteValue(&B, &A);
	EXPECT_TRUE(Keys->Identical(&A, &B));
	// Comparing string values is case-sensitive, unlike the map key lookup above: "y" and "Y" make
	// the arrays differ.
	B[1] = TEXT("Y");
	EXPECT_FALSE(Keys->Identical(&A, &B));

	FMapProperty* Options = FindFProperty<FMapProperty>(FReflectionTestRecord::StaticStruct(), TEXT("Options"));
	TMap<FString, bool> M1;
	M1.Add(TEXT("a"), true);
	TMap<FString, bool> M2;
	Options->CopyCompleteValue(&M2, &M1);
	EXPECT_TRUE(Options->Identical(&M1, &M2));
	// The key exists, so Add only changes its value in M2. M1 keeps true, which shows the copy is
	// independent, and one differing value is enough to make the maps unequal.
	M2.Add(TEXT("a"), false);
	EXPECT_FALSE(Options->Identical(&M1, &M2));
}
