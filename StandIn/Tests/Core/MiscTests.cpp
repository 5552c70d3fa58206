/*
 * Tests non-owning views, GUIDs, locks, scope guards, counters and joined strings. The views
 * borrow the storage of arrays and strings, so those tests keep the source alive while a view is
 * in use. The lock test runs two threads on one counter and joins both before reading it.
 */
#include "CoreMinimal.h"
#include "Containers/ArrayView.h"
#include "Containers/StringView.h"
#include "HAL/PlatformTime.h"
#include "Misc/Guid.h"
#include "Misc/ScopeLock.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
	// Takes a view, so arrays and braced lists work without building a new array. An empty view
	// sums to 0.
	int32 SumView(TConstArrayView<int32> Values)
	{
		int32 Sum = 0;
		for (int32 Value : Values)
		{
			Sum += Value;
		}
		return Sum;
	}
}

TEST(TArrayViewTest, ViewsArraysWithoutCopying)
{
	TArray<int32> Values = {1, 2, 3, 4};
	EXPECT_EQ(SumView(Values), 10);
	EXPECT_EQ(SumView({5, 6}), 11);
	TArrayView<int32> View(Values);
	// Writing through the view changes the array itself.
	View[0] = 10;
	EXPECT_EQ(Values[0], 10);
	// Slice takes a start and a count, so this covers the values 2 and 3.
	EXPECT_EQ(View.Slice(1, 2).Num(), 2);
	EXPECT_EQ(View.Slice(1, 2)[0], 2);
	EXPECT_EQ(View.Find(3), 2);
	EXPECT_TRUE(View.Contains(4));
	EXPECT_EQ(View.RightChop(3).Last(), 4);
}

TEST(FStringViewTest, SlicesCompareAndConvert)
{
	const FString Source(TEXT("  /Game/层/Asset  "));
	// Trimming just moves the view's bounds within Source. What is left is 6 + 1 + 1 + 5 = 13
	// characters, with the Chinese character counted as one, so "Asset" starts at 8.
	const FStringView View = FStringView(Source).TrimStartAndEnd();
	EXPECT_EQ(View.Len(), 13);
	EXPECT_TRUE(View.StartsWith(TEXT("/game")));
	EXPECT_FALSE(View.StartsWith(TEXT("/game"), ESearchCase::CaseSensitive));
	EXPECT_EQ(View.Find(TEXT("层")), 6);
	EXPECT_TRUE(View == TEXTVIEW("/GAME/层/ASSET"));
	EXPECT_EQ(FString(View.Mid(6, 1)), TEXT("层"));
	EXPECT_EQ(FString(View.RightChop(8)), TEXT("Asset"));
	// Equality ignores case, so the hash must too, or equal keys would land in different buckets.
	EXPECT_EQ(GetTypeHash(View), GetTypeHash(FStringView(TEXT("/game/层/asset"))));
	int32 Index = 0;
	EXPECT_TRUE(View.FindChar(TEXT('/'), Index));
	EXPECT_EQ(Index, 0);
}

TEST(FGuidTest, NewGuidsAreValidUniqueAndRoundTrip)
{
	const FGuid A = FGuid::NewGuid();
	const FGuid B = FGuid::NewGuid();
	EXPECT_TRUE(A.IsValid());
	EXPECT_NE(A, B);
	EXPECT_FALSE(FGuid().IsValid());
	const FGuid Fixed(0x01234567, 0x89ABCDEF, 0x00112233, 0x44556677);
	EXPECT_EQ(Fixed.ToString(), TEXT("0123456789ABCDEF0011223344556677"));
	EXPECT_EQ(Fixed.ToString(EGuidFormats::DigitsWithHyphens), TEXT("01234567-89AB-CDEF-0011-223344556677"));
	FGuid Parsed;
	// Parse works out the format from the text, here hyphens within braces.
	EXPECT_TRUE(FGuid::Parse(Fixed.ToString(EGuidFormats::DigitsWithHyphensInBraces), Parsed));
	EXPECT_EQ(Parsed, Fixed);
	EXPECT_FALSE(FGuid::Parse(TEXT("not a guid"), Parsed));
}

TEST(FScopeLockTest, SerialisesThreadsAndIsRecursive)
{
	FCriticalSection Section;
	int32 Counter = 0;
	auto Work = [&]()
	{
		for (int32 I = 0; I < 10000; ++I)
		{
			FScopeLock Lock(&Section);
			// The same thread takes the section a second time, which would deadlock if it were not
			// recursive.
			FScopeLock Again(&Section);
			++Counter;
		}
	};
	std::thread First(Work);
	std::thread Second(Work);
	// Both threads use the locals by reference, so they must finish before Counter is read or goes
	// out of scope.
	First.join();
	Second.join();
	EXPECT_EQ(Counter, 20000);

	const double Start = FPlatformTime::Seconds();
	EXPECT_GE(FPlatformTime::Seconds(), Start);
}

#include "HAL/ThreadSafeCounter.h"
#include "Misc/ScopeExit.h"

TEST(ScopeExitTest, RunsAtScopeEndInReverseOrder)
{
	FString Trace;
	{
		ON_SCOPE_EXIT { Trace += TEXT("a"); };
		ON_SCOPE_EXIT { Trace += TEXT("b"); };
		Trace += TEXT("body");
	}
	// Guards run in reverse order of declaration, after the body.
	EXPECT_EQ(Trace, TEXT("bodyba"));
}

TEST(ThreadSafeCounterTest, ReturnsNewValuesAndOldOnSet)
{
	FThreadSafeCounter Counter;
	// Increment, Add and Decrement return the new value (1, 6, 5), while Set and Reset return the
	// one they replace (5, 9).
	EXPECT_EQ(Counter.Increment(), 1);
	EXPECT_EQ(Counter.Add(5), 6);
	EXPECT_EQ(Counter.Decrement(), 5);
	EXPECT_EQ(Counter.Set(9), 5);
	EXPECT_EQ(Counter.Reset(), 9);
	EXPECT_EQ(Counter.GetValue(), 0);
	FThreadSafeBool Flag;
	EXPECT_FALSE(Flag);
	// AtomicSet also returns the previous value.
	EXPECT_FALSE(Flag.AtomicSet(true));
	EXPECT_TRUE(Flag);
}

TEST(FStringJoinByTest, ProjectsEachElement)
{
	const TArray<FName> Names = {FName(TEXT("A")), FName(TEXT("B_2"))};
	EXPECT_EQ(FString::JoinBy(Names, TEXT("|"), [](const FName& Name) { return Name.ToString(); }), TEXT("A|B_2"));
}
