/*
 * Tests the hashed map and set, including their iteration order, case-insensitive string keys,
 * lookups, removal and copying. The order checks matter because callers can observe the sequence:
 * new elements go to the end unless an earlier removal left a slot to reuse. Each test fills its
 * own container, and some read the order back through a shared helper that joins the keys.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	// Walks the map with a range-for and joins the keys with commas, so a single comparison checks
	// both content and order. An empty map gives an empty string.
	template <typename MapType>
	FString KeysInOrder(const MapType& Map)
	{
		TArray<FString> Keys;
		for (const auto& Pair : Map)
		{
			Keys.Add(LexToString(Pair.Key));
		}
		return FString::Join(Keys, TEXT(","));
	}
}

TEST(TMapTest, IteratesInInsertionOrder)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("zeta"), 1);
	Map.Add(TEXT("alpha"), 2);
	Map.Add(TEXT("mid"), 3);
	EXPECT_EQ(KeysInOrder(Map), TEXT("zeta,alpha,mid"));

	// A removal leaves a hole that the next addition fills, as the engine's sparse array.
	Map.Remove(TEXT("alpha"));
	Map.Add(TEXT("new"), 4);
	EXPECT_EQ(KeysInOrder(Map), TEXT("zeta,new,mid"));
	// No hole is left at this point, so the pair goes to the end.
	Map.Add(TEXT("last"), 5);
	EXPECT_EQ(KeysInOrder(Map), TEXT("zeta,new,mid,last"));
}

TEST(TMapTest, StringKeysIgnoreCaseAndAddReplacesTheWholePair)
{
	TMap<FString, bool> Map;
	Map.Add(TEXT("ascii"), true);
	EXPECT_TRUE(Map.Contains(TEXT("ASCII")));
	ASSERT_NE(Map.Find(TEXT("Ascii")), nullptr);
	EXPECT_TRUE(*Map.Find(TEXT("Ascii")));

	// The key matches "ascii", so no pair is added, but the stored spelling changes along with the
	// value.
	Map.Add(TEXT("ASCII"), false);
	EXPECT_EQ(Map.Num(), 1);
	TArray<FString> Keys;
	Map.GenerateKeyArray(Keys);
	ASSERT_EQ(Keys.Num(), 1);
	EXPECT_TRUE(Keys[0].Equals(TEXT("ASCII"), ESearchCase::CaseSensitive));
	EXPECT_FALSE(Map.FindRef(TEXT("ascii")));
}

TEST(TMapTest, LookupsAndMutation)
{
	TMap<int32, FString> Map;
	Map.Add(1, TEXT("one"));
	Map.Emplace(2, TEXT("two"));
	// A miss inserts a default value, so key 3 exists from here on and the count below is 3.
	EXPECT_EQ(Map.FindOrAdd(3), TEXT(""));
	Map.FindOrAdd(3) = TEXT("three");
	EXPECT_EQ(Map.FindOrAdd(3), TEXT("three"));
	EXPECT_EQ(Map.Num(), 3);
	// Unlike FindOrAdd, FindRef and Find leave the map unchanged on a miss.
	EXPECT_EQ(Map.FindRef(9), TEXT(""));
	EXPECT_EQ(Map.Find(9), nullptr);
	EXPECT_EQ(Map.FindChecked(2), TEXT("two"));
	// The index operator needs a key that is already present; it does not insert one.
	EXPECT_EQ(Map[1], TEXT("one"));
	Map[1] = TEXT("uno");
	EXPECT_EQ(*Map.Find(1), TEXT("uno"));
	// Searches by value and returns a pointer to the key, so it cannot use the hash.
	EXPECT_EQ(*Map.FindKey(TEXT("two")), 2);
	EXPECT_EQ(Map.Remove(2), 1);
	// Remove returns the number of pairs removed, so repeating it gives 0.
	EXPECT_EQ(Map.Remove(2), 0);
	FString Removed;
	EXPECT_TRUE(Map.RemoveAndCopyValue(3, Removed));
	EXPECT_EQ(Removed, TEXT("three"));
	EXPECT_EQ(Map.Num(), 1);

	TArray<FString> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, (TArray<FString>{TEXT("uno")}));
	TArray<int32> Keys;
	EXPECT_EQ(Map.GetKeys(Keys), 1);

	Map.Reset();
	EXPECT_TRUE(Map.IsEmpty());
	Map.Add(5, TEXT("five"));
	Map.Empty();
	EXPECT_EQ(Map.Num(), 0);
}

TEST(TMapTest, IteratorsAndCopies)
{
	TMap<FString, int32> Map = {{TEXT("a"), 1}, {TEXT("b"), 2}, {TEXT("c"), 3}};
	// Removing through the iterator keeps the loop valid; calling Remove on the map here would
	// not. The survivors become 10 and 30, which sum to 40.
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Value() == 2)
		{
			It.RemoveCurrent();
		}
		else
		{
			It.Value() *= 10;
		}
	}
	EXPECT_EQ(KeysInOrder(Map), TEXT("a,c"));
	int32 Sum = 0;
	for (auto It = Map.CreateConstIterator(); It; ++It)
	{
		Sum += It->Value;
	}
	EXPECT_EQ(Sum, 40);

	// The copy has its own elements, so overwriting "a" in the source leaves 10 here.
	const TMap<FString, int32> Copy = Map;
	Map.Add(TEXT("a"), 0);
	EXPECT_EQ(Copy.FindRef(TEXT("a")), 10);
	EXPECT_EQ(KeysInOrder(Copy), TEXT("a,c"));
}

TEST(TMapTest, TupleKeysKeepInsertionOrder)
{
	// Grouping by a composite key, in first-seen order.
	TMap<TPair<FString, int32>, int32> Groups;
	// "mesh" and "MESH" with the same number are one key, while "cube" with 1 and with 3 are two.
	// That makes three groups with counts 2, 1 and 1.
	const TPair<FString, int32> Keys[] = {{TEXT("mesh"), 2}, {TEXT("cube"), 1}, {TEXT("MESH"), 2}, {TEXT("cube"), 3}};
	for (const TPair<FString, int32>& Key : Keys)
	{
		++Groups.FindOrAdd(Key);
	}
	EXPECT_EQ(Groups.Num(), 3);
	TArray<int32> Counts;
	Groups.GenerateValueArray(Counts);
	EXPECT_EQ(Counts, (TArray<int32>{2, 1, 1}));
}

TEST(TMapTest, ManyElementsSurviveRehashing)
{
	TMap<int32, int32> Map;
	for (int32 I = 0; I < 1000; ++I)
	{
		Map.Add(I, I * 2);
	}
	// Removes the even keys, leaving 500 odd ones that must still be found after the table has
	// grown.
	for (int32 I = 0; I < 1000; I += 2)
	{
		Map.Remove(I);
	}
	EXPECT_EQ(Map.Num(), 500);
	for (int32 I = 0; I < 1000; ++I)
	{
		const int32* Value = Map.Find(I);
		if (I % 2)
		{
			ASSERT_NE(Value, nullptr);
			EXPECT_EQ(*Value, I * 2);
		}
		else
		{
			EXPECT_EQ(Value, nullptr);
		}
	}
}

TEST(TSetTest, AddContainsRemoveAndArray)
{
	TSet<FString> Set;
	// Starts as true so that the first Add has to write false for the check to pass.
	bool bAlready = true;
	Set.Add(TEXT("Alpha"), &bAlready);
	EXPECT_FALSE(bAlready);
	Set.Add(TEXT("ALPHA"), &bAlready);
	EXPECT_TRUE(bAlready);
	Set.Add(TEXT("beta"));
	EXPECT_EQ(Set.Num(), 2);
	EXPECT_TRUE(Set.Contains(TEXT("alpha")));
	// Adding an equal element replaces the stored spelling but keeps its position.
	EXPECT_EQ(Set.Array(), (TArray<FString>{TEXT("ALPHA"), TEXT("beta")}));
	EXPECT_EQ(Set.Remove(TEXT("Beta")), 1);
	EXPECT_EQ(Set.Remove(TEXT("Beta")), 0);
	EXPECT_FALSE(Set.Contains(TEXT("beta")));

	const TSet<int32> A = {1, 2, 3};
	const TSet<int32> B = {2, 3, 4};
	// The shared elements are 2 and 3, the union is 1 to 4, and only 1 is in A but not in B.
	EXPECT_EQ(A.Intersect(B).Num(), 2);
	EXPECT_EQ(A.Union(B).Num(), 4);
	EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{1}));
	EXPECT_TRUE(A.Includes(TSet<int32>{1, 3}));
}
