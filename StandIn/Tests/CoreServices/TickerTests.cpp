/*
 * Drives tickers by hand with fixed frame times and counts how often the registered delegates run.
 * Most tests use a local FTSTicker, so they share no state; the last one uses the process-wide
 * core ticker and has to unregister what it adds. A delegate stays registered while it returns
 * true, and its handle stays valid until it returns false or is removed. The lambdas capture
 * locals by reference, so they must not be ticked after those locals are gone.
 */
#include "Containers/Ticker.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FTSTicker, FiresOnceTheDelayHasElapsedAndThenEveryDelay)
{
	FTSTicker Ticker;
	std::vector<float> Deltas;
	Ticker.AddTicker(FTickerDelegate::CreateLambda([&Deltas](float DeltaTime) { Deltas.push_back(DeltaTime); return true; }), 1.0f);

	std::vector<size_t> CountAfterTick;
	for (int32 Tick = 0; Tick < 6; ++Tick)
	{
		// Steps of 0.5 and a delay of 1.0 are exact in binary floating point, so no rounding
		// shifts the tick on which the delegate falls due.
		Ticker.Tick(0.5f);
		CountAfterTick.push_back(Deltas.size());
	}
	// Accumulated time 0.5, 1.0, 1.5, 2.0, 2.5, 3.0: due at 1.0, 2.0 and 3.0.
	EXPECT_EQ(CountAfterTick, (std::vector<size_t>{ 0, 1, 1, 2, 2, 3 }));
	EXPECT_EQ(Deltas, (std::vector<float>{ 0.5f, 0.5f, 0.5f })) << "the delegate gets the frame's delta time";
}

TEST(FTSTicker, ZeroDelayFiresEveryTickStartingWithTheNext)
{
	FTSTicker Ticker;
	int32 Calls = 0;
	Ticker.AddTicker(TEXT("EveryFrame"), 0.0f, [&Calls](float) { ++Calls; return true; });
	EXPECT_EQ(Calls, 0);
	Ticker.Tick(0.016f);
	Ticker.Tick(0.016f);
	Ticker.Tick(0.016f);
	EXPECT_EQ(Calls, 3);
}

TEST(FTSTicker, ReturningFalseRemovesTheDelegateAndExpiresItsHandle)
{
	FTSTicker Ticker;
	int32 Calls = 0;
	const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker(FTickerDelegate::CreateLambda([&Calls](float) { ++Calls; return false; }));
	EXPECT_TRUE(Handle.IsValid());
	Ticker.Tick(0.1f);
	EXPECT_EQ(Calls, 1);
	EXPECT_FALSE(Handle.IsValid());
	// A second tick shows the delegate is really gone, not just that its handle expired.
	Ticker.Tick(0.1f);
	EXPECT_EQ(Calls, 1);
}

TEST(FTSTicker, RemoveTickerBeforeItIsDueStopsIt)
{
	FTSTicker Ticker;
	int32 Calls = 0;
	const FTSTicker::FDelegateHandle Handle = Ticker.AddTicker(FTickerDelegate::CreateLambda([&Calls](float) { ++Calls; return true; }), 0.0f);
	FTSTicker::RemoveTicker(Handle);
	Ticker.Tick(0.1f);
	EXPECT_EQ(Calls, 0);
	EXPECT_FALSE(Handle.IsValid());
	// Removing an expired handle, or one that was never assigned, has to be harmless.
	FTSTicker::RemoveTicker(Handle);
	FTSTicker::RemoveTicker(FTSTicker::FDelegateHandle());
}

TEST(FTSTicker, DelegateCanRemoveItselfAndOthersWhileTicking)
{
	FTSTicker Ticker;
	int32 SelfCalls = 0;
	int32 OtherCalls = 0;
	// Both handles are declared before the lambda because it captures them by reference; they are
	// filled in before the first tick reads them.
	FTSTicker::FDelegateHandle SelfHandle;
	FTSTicker::FDelegateHandle OtherHandle;
	SelfHandle = Ticker.AddTicker(FTickerDelegate::CreateLambda([&](float)
	{
		++SelfCalls;
		FTSTicker::RemoveTicker(SelfHandle);
		FTSTicker::RemoveTicker(OtherHandle);
		return true;
	}));
	OtherHandle = Ticker.AddTicker(FTickerDelegate::CreateLambda([&OtherCalls](float) { ++OtherCalls; return true; }));

	Ticker.Tick(0.1f);
	EXPECT_FALSE(SelfHandle.IsValid()) << "released by the tick that removed it";
	EXPECT_FALSE(OtherHandle.IsValid());
	Ticker.Tick(0.1f);
	EXPECT_EQ(SelfCalls, 1) << "removed from inside its own call although it returned true";
	EXPECT_EQ(OtherCalls, 0) << "removed by an earlier delegate in the same tick";
	EXPECT_FALSE(SelfHandle.IsValid());
	EXPECT_FALSE(OtherHandle.IsValid());
}

TEST(FTSTicker, DelegateAddedWhileTickingStartsInTheNextTick)
{
	FTSTicker Ticker;
	int32 InnerCalls = 0;
	bool bAdded = false;
	Ticker.AddTicker(FTickerDelegate::CreateLambda([&](float)
	{
		if (!bAdded)
		{
			bAdded = true;
			// Adding to the ticker from inside its own Tick must not disturb the running pass; the
			// flag keeps the outer delegate from adding another on later ticks.
			Ticker.AddTicker(FTickerDelegate::CreateLambda([&InnerCalls](float) { ++InnerCalls; return true; }));
		}
		return true;
	}));
	Ticker.Tick(0.1f);
	EXPECT_EQ(InnerCalls, 0);
	Ticker.Tick(0.1f);
	EXPECT_EQ(InnerCalls, 1);
}

TEST(FTSTicker, CoreTickerIsOneInstance)
{
	EXPECT_EQ(&FTSTicker::GetCoreTicker(), &FTSTicker::GetCoreTicker());
	int32 Calls = 0;
	const FTSTicker::FDelegateHandle Handle = FTSTicker::GetCoreTicker().AddTicker(
		FTickerDelegate::CreateLambda([&Calls](float) { ++Calls; return true; }), 1.0f);
	FTSTicker::GetCoreTicker().Tick(0.6f);
	EXPECT_EQ(Calls, 0);
	// 0.6 + 0.6 = 1.2 passes the 1.0 delay, while 0.6 alone does not.
	FTSTicker::GetCoreTicker().Tick(0.6f);
	EXPECT_EQ(Calls, 1);
	// The core ticker outlives this test, so a delegate left behind would write to the dead local
	// Calls on a later tick.
	FTSTicker::RemoveTicker(Handle);
	FTSTicker::GetCoreTicker().Tick(2.0f);
	EXPECT_EQ(Calls, 1);
}
