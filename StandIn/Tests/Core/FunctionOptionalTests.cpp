/*
 * Tests the callable wrappers, optional value and tuple types on small local values, with no state
 * shared between tests.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	// Feeds the first result into the second call, so a tripling lambda goes 1, 3, 9. The
	// reference does not own the callable, which must stay alive during the call.
	int32 CallTwice(TFunctionRef<int32(int32)> Func) { return Func(Func(1)); }
}

TEST(TFunctionTest, StoresCallablesAndReportsUnset)
{
	TFunction<int32(int32)> Func;
	EXPECT_FALSE(Func.IsSet());
	EXPECT_FALSE(Func);
	int32 Offset = 10;
	Func = [Offset](int32 X) { return X + Offset; };
	EXPECT_TRUE(Func.IsSet());
	EXPECT_EQ(Func(5), 15);
	TFunction<int32(int32)> Copy = Func;
	// The copy holds its own callable, so it still returns 1 + 10 after the source is cleared.
	Func.Reset();
	EXPECT_EQ(Copy(1), 11);

	EXPECT_EQ(CallTwice([](int32 X) { return X * 3; }), 9);

	// The captured unique pointer makes this lambda move-only, which TFunction could not hold.
	TUniqueFunction<int32()> Unique = [Owned = MakeUnique<int32>(4)]() { return *Owned; };
	TUniqueFunction<int32()> MovedUnique = MoveTemp(Unique);
	EXPECT_FALSE(Unique.IsSet());
	EXPECT_EQ(MovedUnique(), 4);
}

TEST(TOptionalTest, SetGetAndReset)
{
	TOptional<FString> Value;
	EXPECT_FALSE(Value.IsSet());
	EXPECT_EQ(Value.Get(TEXT("default")), TEXT("default"));
	EXPECT_EQ(Value.GetPtrOrNull(), nullptr);
	Value = FString(TEXT("set"));
	EXPECT_TRUE(Value.IsSet());
	EXPECT_EQ(Value.GetValue(), TEXT("set"));
	EXPECT_EQ(*Value, TEXT("set"));
	EXPECT_EQ(Value->Len(), 3);
	// FString equality ignores case.
	EXPECT_TRUE(Value == TOptional<FString>(FString(TEXT("SET"))));
	Value.Reset();
	EXPECT_FALSE(Value.IsSet());
	Value.Emplace(TEXT("again"));
	EXPECT_TRUE(Value.IsSet());
	EXPECT_FALSE(TOptional<int32>(NullOpt).IsSet());
}

TEST(TTupleTest, PairsAndTuples)
{
	TPair<FString, int32> Pair(TEXT("k"), 1);
	EXPECT_EQ(Pair.Key, TEXT("k"));
	EXPECT_EQ(Pair.Get<1>(), 1);
	auto Tuple = MakeTuple(1, FString(TEXT("x")), 2.5);
	EXPECT_EQ(Tuple.Get<1>(), TEXT("x"));
	EXPECT_DOUBLE_EQ(Tuple.Get<2>(), 2.5);
	// 2.5 truncates to 2, so 1 + 2 gives the 3.
	EXPECT_EQ(Tuple.ApplyAfter([](int32 A, const FString& B, double C) { return B + FString::FromInt(A + int32(C)); }), TEXT("x3"));
}
