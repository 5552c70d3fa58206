/*
 * Checks the TArray behaviour that callers rely on: returned indices and counts, the order left
 * after a removal, kept or released storage, and references into an array while it changes. The
 * tests share no state. Several reuse one array through successive steps, so a step added in the
 * middle changes the values expected after it.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(TArrayTest, AddReturnsIndexAndFindReturnsIndexNone)
{
	TArray<int32> Values;
	EXPECT_TRUE(Values.IsEmpty());
	EXPECT_EQ(Values.Add(10), 0);
	EXPECT_EQ(Values.Add(20), 1);
	EXPECT_EQ(Values.Emplace(30), 2);
	// A duplicate is not added; the index of the existing element comes back, here 1 for the value
	// 20.
	EXPECT_EQ(Values.AddUnique(20), 1);
	EXPECT_EQ(Values.AddUnique(40), 3);
	EXPECT_EQ(Values.Num(), 4);
	EXPECT_EQ(Values.Find(30), 2);
	EXPECT_EQ(Values.Find(99), INDEX_NONE);
	// Starting from 0 shows that a failed Find overwrites the output with INDEX_NONE.
	int32 Index = 0;
	EXPECT_FALSE(Values.Find(99, Index));
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_TRUE(Values.Find(40, Index));
	EXPECT_EQ(Index, 3);
	EXPECT_TRUE(Values.IsValidIndex(3));
	EXPECT_FALSE(Values.IsValidIndex(4));
	EXPECT_FALSE(Values.IsValidIndex(-1));
	EXPECT_EQ(Values.Last(), 40);
	// The argument counts back from the end, so in {10, 20, 30, 40} Last(1) is 30.
	EXPECT_EQ(Values.Last(1), 30);
	EXPECT_EQ(Values.Top(), 40);
}

TEST(TArrayTest, ResetKeepsStorageEmptyReleasesIt)
{
	TArray<FString> Entries;
	for (int32 I = 0; I < 20; ++I)
	{
		Entries.Add(FString::FromInt(I));
	}
	const int32 Capacity = Entries.Max();
	const FString* Storage = Entries.GetData();
	Entries.Reset();
	EXPECT_EQ(Entries.Num(), 0);
	EXPECT_EQ(Entries.Max(), Capacity);
	Entries.Add(TEXT("again"));
	// The same address proves that Reset kept the allocation and the new element reuses it.
	EXPECT_EQ(Entries.GetData(), Storage);
	Entries.Empty();
	EXPECT_EQ(Entries.Max(), 0);
	// The argument of Empty is the room to keep for later elements.
	Entries.Empty(8);
	EXPECT_EQ(Entries.Max(), 8);
}

TEST(TArrayTest, RemoveFamily)
{
	TArray<int32> Values = {1, 2, 3, 2, 4, 2};
	// The result is the number of elements removed, and the others keep their order.
	EXPECT_EQ(Values.Remove(2), 3);
	EXPECT_EQ(Values, (TArray<int32>{1, 3, 4}));
	EXPECT_EQ(Values.Remove(7), 0);

	Values = {5, 6, 5};
	EXPECT_EQ(Values.RemoveSingle(5), 1);
	EXPECT_EQ(Values, (TArray<int32>{6, 5}));

	Values = {1, 2, 3, 4, 5, 6};
	EXPECT_EQ(Values.RemoveAll([](int32 V) { return V % 2 == 0; }), 3);
	EXPECT_EQ(Values, (TArray<int32>{1, 3, 5}));

	Values = {1, 2, 3, 4};
	Values.RemoveAt(1);
	EXPECT_EQ(Values, (TArray<int32>{1, 3, 4}));
	Values.RemoveAt(0, 2);
	EXPECT_EQ(Values, (TArray<int32>{4}));

	Values = {1, 2, 3, 4};
	// The last element fills the gap, so {1, 2, 3, 4} becomes {4, 2, 3}; nothing else moves, but
	// the order is lost.
	Values.RemoveAtSwap(0);
	EXPECT_EQ(Values, (TArray<int32>{4, 2, 3}));
	EXPECT_EQ(Values.RemoveSwap(4), 1);
	EXPECT_EQ(Values.Num(), 2);
	EXPECT_TRUE(Values.Contains(2) && Values.Contains(3));

	Values = {9, 8};
	EXPECT_EQ(Values.Pop(), 8);
	EXPECT_EQ(Values.Num(), 1);
}

TEST(TArrayTest, RemoveOfAnElementReferenceInsideTheArray)
{
	TArray<FString> Values = {TEXT("a"), TEXT("b"), TEXT("a")};
	// The argument refers to an element that the call itself removes. Remove must keep comparing
	// with the original value, or the second "a" would be missed.
	EXPECT_EQ(Values.Remove(Values[0]), 2);
	EXPECT_EQ(Values, (TArray<FString>{TEXT("b")}));
}

TEST(TArrayTest, InsertAppendAndSizing)
{
	TArray<int32> Values = {1, 4};
	Values.Insert(2, 1);
	Values.Insert({3}, 2);
	EXPECT_EQ(Values, (TArray<int32>{1, 2, 3, 4}));
	Values.Append({5, 6});
	Values += TArray<int32>{7};
	EXPECT_EQ(Values.Num(), 7);
	// The inserted value lives in the array and is shifted or moved by the insertion, so it has to
	// be read beforehand; the array then begins 1, 1, 2.
	Values.Insert(Values[0], 0);
	EXPECT_EQ(Values[0], 1);
	EXPECT_EQ(Values[1], 1);

	TArray<int32> Zeroed;
	EXPECT_EQ(Zeroed.AddZeroed(3), 0);
	EXPECT_EQ(Zeroed, (TArray<int32>{0, 0, 0}));
	Zeroed.SetNumZeroed(5);
	EXPECT_EQ(Zeroed.Num(), 5);
	EXPECT_EQ(Zeroed[4], 0);
	Zeroed.SetNum(2);
	EXPECT_EQ(Zeroed.Num(), 2);
	// The index of the first new element is returned: two elements were there, so it is 2.
	EXPECT_EQ(Zeroed.AddDefaulted(2), 2);
	EXPECT_EQ(Zeroed.Num(), 4);

	TArray<FString> Strings;
	Strings.Reserve(10);
	EXPECT_GE(Strings.Max(), 10);
	FString& Added = Strings.Emplace_GetRef(TEXT("x"));
	Added += TEXT("y");
	Strings.Add_GetRef(TEXT("z")) += TEXT("!");
	EXPECT_EQ(Strings, (TArray<FString>{TEXT("xy"), TEXT("z!")}));
}

TEST(TArrayTest, PredicatesAndKeys)
{
	struct FItem
	{
		int32 Id;
		FString Name;
		// Lets the ByKey methods compare an element with a plain id, without building an FItem.
		bool operator==(int32 OtherId) const { return Id == OtherId; }
	};
	TArray<FItem> Items = {{1, TEXT("one")}, {2, TEXT("two")}, {3, TEXT("three")}};
	EXPECT_EQ(Items.IndexOfByKey(2), 1);
	EXPECT_EQ(Items.FindByKey(3)->Name, TEXT("three"));
	EXPECT_EQ(Items.FindByKey(9), nullptr);
	// Both "two" and "three" match; the first in array order wins.
	EXPECT_EQ(Items.FindByPredicate([](const FItem& Item) { return Item.Name.StartsWith(TEXT("t")); })->Id, 2);
	EXPECT_EQ(Items.IndexOfByPredicate([](const FItem& Item) { return Item.Id > 5; }), INDEX_NONE);
	EXPECT_TRUE(Items.ContainsByPredicate([](const FItem& Item) { return Item.Id == 3; }));
	EXPECT_FALSE(Items.ContainsByPredicate([](const FItem& Item) { return Item.Id == 4; }));
	const TArray<FItem> Odd = Items.FilterByPredicate([](const FItem& Item) { return Item.Id % 2 == 1; });
	ASSERT_EQ(Odd.Num(), 2);
	EXPECT_EQ(Odd[1].Id, 3);
}

TEST(TArrayTest, SortingDereferencesPointers)
{
	TArray<int32> Values = {3, 1, 2};
	Values.Sort();
	EXPECT_EQ(Values, (TArray<int32>{1, 2, 3}));
	Values.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Values, (TArray<int32>{3, 2, 1}));

	int32 A = 5, B = 1, C = 3;
	TArray<int32*> Pointers = {&A, &B, &C};
	// The array holds pointers, but the predicate receives the values they point to, which gives
	// the order B (1), C (3), A (5).
	Pointers.Sort([](const int32& L, const int32& R) { return L < R; });
	EXPECT_EQ(Pointers[0], &B);
	EXPECT_EQ(Pointers[2], &A);

	struct FPair { int32 Key; int32 Order; };
	TArray<FPair> Pairs = {{1, 0}, {0, 1}, {1, 2}, {0, 3}};
	// Equal keys keep their earlier order: key 0 has orders 1 and 3, key 1 has 0 and 2, so the
	// result reads 1, 3, 0, 2.
	Pairs.StableSort([](const FPair& L, const FPair& R) { return L.Key < R.Key; });
	EXPECT_EQ(Pairs[0].Order, 1);
	EXPECT_EQ(Pairs[1].Order, 3);
	EXPECT_EQ(Pairs[2].Order, 0);
	EXPECT_EQ(Pairs[3].Order, 2);
}

TEST(TArrayTest, IterationSwapAndCopies)
{
	TArray<FString> Values = {TEXT("a"), TEXT("b"), TEXT("c")};
	FString Joined;
	for (const FString& Value : Values)
	{
		Joined += Value;
	}
	EXPECT_EQ(Joined, TEXT("abc"));
	for (auto It = Values.CreateIterator(); It; ++It)
	{
		if (*It == TEXT("b"))
		{
			// The iterator steps back after the removal, so the loop's increment lands on "c"
			// instead of skipping it.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Values, (TArray<FString>{TEXT("a"), TEXT("c")}));
	Values.Swap(0, 1);
	EXPECT_EQ(Values[0], TEXT("c"));

	TArray<FString> Copy = Values;
	Copy[0] = TEXT("changed");
	EXPECT_EQ(Values[0], TEXT("c"));
	TArray<FString> Moved = MoveTemp(Copy);
	EXPECT_EQ(Moved.Num(), 2);
	EXPECT_TRUE(Copy.IsEmpty());
	EXPECT_NE(Values, Moved);
}

TEST(TArrayDeathTest, OutOfRangeIndexIsFatal)
{
	TArray<int32> Values = {1};
	// The death test runs the statement in a child process and matches its error output against
	// this text.
	EXPECT_DEATH((void)Values[3], "Array index out of bounds: 3 into an array of size 1");
}

TEST(TArrayTest, GetRefAddersReturnTheElementInTheGrownArray)
{
	TArray<FString> Strings;
	TArray<int32> Numbers;
	for (int32 Index = 0; Index < 64; ++Index)
	{
		// Repeated growth reallocates the storage, and a reference taken before that would write
		// to the old block. Each pass adds two elements per array: pass 5 fills slots 10 and 11
		// with "5!" and "e?", and with 5 and -5.
		Strings.Add_GetRef(FString::FromInt(Index)) += TEXT("!");
		Strings.Emplace_GetRef(TEXT("e")) += TEXT("?");
		Numbers.AddDefaulted_GetRef() = Index;
		Numbers.AddZeroed_GetRef() = -Index;
	}
	for (int32 Index = 0; Index < 64; ++Index)
	{
		EXPECT_EQ(Strings[Index * 2], FString::FromInt(Index) + TEXT("!"));
		EXPECT_EQ(Strings[Index * 2 + 1], FString(TEXT("e?")));
		EXPECT_EQ(Numbers[Index * 2], Index);
		EXPECT_EQ(Numbers[Index * 2 + 1], -Index);
	}
}
