/*
 * Checks single and multicast delegates: how bindings are made, run, compared and removed, and
 * when they lapse because their object is gone. FListener records what its bound methods receive,
 * and tests create their own instances of it. The static call counter and the object life hooks
 * outlast a single test, so the counter is reset before use and a scope object installs and clears
 * the hooks.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

DECLARE_DELEGATE_RetVal_OneParam(int32, FIntTransform, int32);
DECLARE_DELEGATE_TwoParams(FOnPair, const FString&, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnValue, int32);

namespace
{
	int32 GStaticCalls = 0;
	int32 Triple(int32 X) { ++GStaticCalls; return X * 3; }
	int32 AddPayload(int32 X, int32 Payload) { return X + Payload; }

	// Deriving from TSharedFromThis lets BindSP start from a plain pointer and still find the
	// shared ownership of the object.
	class FListener : public TSharedFromThis<FListener>
	{
	public:
		int32 Doubled(int32 X) { ++Calls; return X * 2; }
		int32 Peek(int32 X) const { return X + Base; }
		void OnValue(int32 X) { Received.Add(X); }
		void OnPair(const FString& Name, int32 Value) { LastName = Name; LastValue = Value; }
		int32 WithPayload(int32 X, FString Tag) { LastName = Tag; return X; }

		int32 Calls = 0;
		int32 Base = 100;
		TArray<int32> Received;
		FString LastName;
		int32 LastValue = 0;
	};
}

TEST(DelegateTest, CreateRawStaticLambdaAndExecute)
{
	FListener Listener;
	// A raw binding neither owns nor watches its object, so Listener has to outlive the calls made
	// through it.
	FIntTransform Raw = FIntTransform::CreateRaw(&Listener, &FListener::Doubled);
	EXPECT_TRUE(Raw.IsBound());
	EXPECT_EQ(Raw.Execute(4), 8);
	EXPECT_EQ(Listener.Calls, 1);

	const FListener& ConstListener = Listener;
	// Through a pointer to const, only a const method such as Peek can be bound.
	EXPECT_EQ(FIntTransform::CreateRaw(&ConstListener, &FListener::Peek).Execute(1), 101);

	GStaticCalls = 0;
	FIntTransform Static = FIntTransform::CreateStatic(&Triple);
	EXPECT_EQ(Static.Execute(2), 6);
	EXPECT_EQ(GStaticCalls, 1);
	// The payload is stored when binding and passed after the caller's arguments: AddPayload(1,
	// 10) gives 11.
	EXPECT_EQ(FIntTransform::CreateStatic(&AddPayload, 10).Execute(1), 11);

	int32 Captured = 5;
	FIntTransform Lambda = FIntTransform::CreateLambda([Captured](int32 X) { return X + Captured; });
	// The lambda copied 5 when it was created, so this change does not reach it and the call
	// returns 1 + 5.
	Captured = 100;
	EXPECT_EQ(Lambda.Execute(1), 6);

	FIntTransform Bound;
	EXPECT_FALSE(Bound.IsBound());
	Bound.BindRaw(&Listener, &FListener::WithPayload, FString(TEXT("tag")));
	EXPECT_EQ(Bound.Execute(9), 9);
	EXPECT_EQ(Listener.LastName, TEXT("tag"));
	// Binding again replaces the previous target, with no Unbind needed in between.
	Bound.BindStatic(&Triple);
	EXPECT_EQ(Bound.Execute(1), 3);
	Bound.BindLambda([](int32 X) { return -X; });
	EXPECT_EQ(Bound.Execute(1), -1);
	Bound.Unbind();
	EXPECT_FALSE(Bound.IsBound());
}

TEST(DelegateTest, ExecuteIfBoundOnVoidDelegates)
{
	FListener Listener;
	FOnPair Pair;
	// With nothing bound the call does nothing and returns false, whereas Execute on an unbound
	// delegate is fatal.
	EXPECT_FALSE(Pair.ExecuteIfBound(TEXT("x"), 1));
	Pair.BindRaw(&Listener, &FListener::OnPair);
	EXPECT_TRUE(Pair.ExecuteIfBound(TEXT("名字"), 7));
	EXPECT_EQ(Listener.LastName, TEXT("名字"));
	EXPECT_EQ(Listener.LastValue, 7);

	int32 Count = 0;
	FSimpleDelegate Simple = FSimpleDelegate::CreateLambda([&Count]() { ++Count; });
	EXPECT_TRUE(Simple.ExecuteIfBound());
	Simple.Execute();
	EXPECT_EQ(Count, 2);
}

TEST(DelegateTest, CopiesStayBoundToTheSameObjectWithTheSameHandle)
{
	FListener Listener;
	FListener Other;
	const FIntTransform Original = FIntTransform::CreateRaw(&Listener, &FListener::Doubled);
	const FIntTransform Copy = Original;
	EXPECT_TRUE(Original.IsBoundToObject(&Listener));
	EXPECT_TRUE(Copy.IsBoundToObject(&Listener));
	EXPECT_FALSE(Copy.IsBoundToObject(&Other));
	EXPECT_FALSE(Copy.IsBoundToObject(nullptr));
	EXPECT_TRUE(Copy.GetHandle().IsValid());
	EXPECT_EQ(Copy.GetHandle(), Original.GetHandle());
	// A handle identifies one act of binding, not its target: a copy shares the handle, while
	// binding the same method again yields a new one.
	EXPECT_NE(FIntTransform::CreateRaw(&Listener, &FListener::Doubled).GetHandle(), Original.GetHandle());

	TArray<FIntTransform> Extenders;
	Extenders.Add(Copy);
	Extenders.Add(FIntTransform::CreateRaw(&Other, &FListener::Doubled));
	Extenders.Add(FIntTransform::CreateLambda([](int32 X) { return X; }));
	// IsBoundToObject lets an owner find its own entries in a list without having kept their
	// handles; the lambda has no object and stays.
	EXPECT_EQ(Extenders.RemoveAll([&Listener](const FIntTransform& Delegate) { return Delegate.IsBoundToObject(&Listener); }), 1);
	EXPECT_EQ(Extenders.Num(), 2);
	EXPECT_FALSE(Extenders.Last().IsBoundToObject(&Listener));
}

TEST(DelegateTest, SPDelegateUnbindsWhenItsOwnerDies)
{
	FIntTransform Delegate;
	{
		TSharedRef<FListener> Listener = MakeShared<FListener>();
		Delegate = FIntTransform::CreateSP(Listener, &FListener::Doubled);
		EXPECT_TRUE(Delegate.IsBound());
		EXPECT_TRUE(Delegate.IsBoundToObject(&Listener.Get()));
		EXPECT_EQ(Delegate.Execute(3), 6);
		EXPECT_TRUE(Listener.IsUnique()) << "the delegate must hold its object weakly";

		FIntTransform FromThis;
		// Only a plain pointer is passed here, so the weak reference is obtained through
		// TSharedFromThis; the object must already be owned by a shared pointer.
		FromThis.BindSP(&Listener.Get(), &FListener::Doubled);
		EXPECT_EQ(FromThis.Execute(1), 2);
	}
	// The listener died with the scope above, so the delegate reports itself unbound although
	// nobody called Unbind.
	EXPECT_FALSE(Delegate.IsBound());

	FOnPair PairDelegate;
	{
		TSharedRef<FListener> Listener = MakeShared<FListener>();
		PairDelegate.BindSP(Listener, &FListener::OnPair);
		EXPECT_TRUE(PairDelegate.ExecuteIfBound(TEXT("a"), 1));
	}
	EXPECT_FALSE(PairDelegate.ExecuteIfBound(TEXT("b"), 2));

	int32 Calls = 0;
	FSimpleDelegate SPLambda;
	{
		TSharedRef<FListener> Listener = MakeShared<FListener>();
		// The lambda's life is tied to Listener, so the call after the scope does nothing and the
		// count stays at 1.
		SPLambda = FSimpleDelegate::CreateSPLambda(Listener, [&Calls]() { ++Calls; });
		SPLambda.ExecuteIfBound();
	}
	SPLambda.ExecuteIfBound();
	EXPECT_EQ(Calls, 1);
}

TEST(MulticastDelegateTest, AddRemoveAndBroadcast)
{
	FOnValue OnValue;
	EXPECT_FALSE(OnValue.IsBound());
	FListener Listener;
	TArray<int32> LambdaValues;
	const FDelegateHandle RawHandle = OnValue.AddRaw(&Listener, &FListener::OnValue);
	const FDelegateHandle LambdaHandle = OnValue.AddLambda([&LambdaValues](int32 X) { LambdaValues.Add(X); });
	EXPECT_TRUE(RawHandle.IsValid());
	EXPECT_NE(RawHandle, LambdaHandle);
	EXPECT_TRUE(OnValue.IsBound());
	EXPECT_TRUE(OnValue.IsBoundToObject(&Listener));

	OnValue.Broadcast(1);
	EXPECT_EQ(Listener.Received, (TArray<int32>{1}));
	EXPECT_EQ(LambdaValues, (TArray<int32>{1}));

	EXPECT_TRUE(OnValue.Remove(LambdaHandle));
	// The handle no longer matches a binding, so a second removal reports false.
	EXPECT_FALSE(OnValue.Remove(LambdaHandle));
	OnValue.Broadcast(2);
	EXPECT_EQ(LambdaValues.Num(), 1);
	EXPECT_EQ(Listener.Received.Num(), 2);

	FOnValue::FDelegate Single = FOnValue::FDelegate::CreateRaw(&Listener, &FListener::OnValue);
	const FDelegateHandle AddedHandle = OnValue.Add(Single);
	// Adding a ready-made delegate keeps its handle, so the caller can remove it later by the
	// handle of either.
	EXPECT_EQ(AddedHandle, Single.GetHandle());
	OnValue.Broadcast(3);
	// The listener is now bound twice, once by AddRaw and once by Single, so the value 3 arrives
	// twice.
	EXPECT_EQ(Listener.Received, (TArray<int32>{1, 2, 3, 3}));

	FDelegateHandle Reset = AddedHandle;
	// This clears only the local copy of the handle and leaves the binding in place.
	Reset.Reset();
	EXPECT_FALSE(Reset.IsValid());
}

// Bindings run in reverse order of adding, so listeners must not count on earlier ones having run
// first.
TEST(MulticastDelegateTest, BroadcastCallsTheLastAddedFirst)
{
	FOnValue OnValue;
	TArray<int32> Order;
	OnValue.AddLambda([&Order](int32) { Order.Add(1); });
	OnValue.AddLambda([&Order](int32) { Order.Add(2); });
	OnValue.AddLambda([&Order](int32) { Order.Add(3); });
	OnValue.Broadcast(0);
	EXPECT_EQ(Order, (TArray<int32>{3, 2, 1}));
}

TEST(MulticastDelegateTest, RemoveAllRemovesEveryBindingOfAnObject)
{
	FOnValue OnValue;
	FListener Mine;
	FListener Theirs;
	OnValue.AddRaw(&Mine, &FListener::OnValue);
	OnValue.AddRaw(&Mine, &FListener::OnValue);
	OnValue.AddRaw(&Theirs, &FListener::OnValue);
	OnValue.AddLambda([](int32) {});
	// The result counts the removed bindings; the other listener and the lambda stay bound.
	EXPECT_EQ(OnValue.RemoveAll(&Mine), 2);
	EXPECT_FALSE(OnValue.IsBoundToObject(&Mine));
	OnValue.Broadcast(5);
	EXPECT_TRUE(Mine.Received.IsEmpty());
	EXPECT_EQ(Theirs.Received, (TArray<int32>{5}));
	OnValue.Clear();
	EXPECT_FALSE(OnValue.IsBound());
}

TEST(MulticastDelegateTest, SPBindingsDropOutAndRemovalDuringBroadcastIsSafe)
{
	FSimpleMulticastDelegate OnEvent;
	int32 Calls = 0;
	{
		TSharedRef<FListener> Listener = MakeShared<FListener>();
		// The event has no parameters, so the payload 1 supplies the argument of OnValue.
		OnEvent.AddSP(Listener, &FListener::OnValue, 1);
		OnEvent.Broadcast();
		EXPECT_EQ(Listener->Received.Num(), 1);
	}
	EXPECT_FALSE(OnEvent.IsBound());
	OnEvent.Broadcast();

	FDelegateHandle SelfHandle;
	// SelfHandle must be captured by reference, because it is assigned only after AddLambda has
	// returned.
	SelfHandle = OnEvent.AddLambda([&]() { ++Calls; OnEvent.Remove(SelfHandle); });
	OnEvent.AddLambda([&]() { OnEvent.AddLambda([&]() { Calls += 100; }); });
	OnEvent.Broadcast();
	// The lambda added during the broadcast waits for the next one. The first broadcast therefore
	// counts 1 and removes the self-removing lambda; the second adds 100 from the new lambda,
	// which makes 101.
	EXPECT_EQ(Calls, 1);
	OnEvent.Broadcast();
	EXPECT_EQ(Calls, 101);
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateIsFatal)
{
	FIntTransform Unbound;
	EXPECT_DEATH(Unbound.Execute(1), "unbound delegate");
}

namespace
{
	// Stands in for CoreUObject's object registry: address -> serial of the live object.
	TMap<const void*, uint64> GLiveObjects;
	// Gives the serial of the object at this address, or 0 if none is registered; the serials used
	// in the test start at 1, so 0 cannot be confused with a live object.
	uint64 FakeLifeToken(const void* Object) { const uint64* Serial = GLiveObjects.Find(Object); return Serial ? *Serial : 0; }
	// Both the address and the serial must match, so an object that reuses an address does not
	// pass for the earlier one.
	bool FakeIsAlive(const void* Object, uint64 Token) { const uint64* Serial = GLiveObjects.Find(Object); return Serial && *Serial == Token; }

	// The hooks are global, so the destructor clears them and the registry; otherwise delegates in
	// later tests would still ask these fakes.
	struct FHookScope
	{
		FHookScope()
		{
			FDelegateUObjectHooks::GetObjectLifeToken = &FakeLifeToken;
			FDelegateUObjectHooks::IsObjectAlive = &FakeIsAlive;
		}
		~FHookScope()
		{
			FDelegateUObjectHooks::GetObjectLifeToken = nullptr;
			FDelegateUObjectHooks::IsObjectAlive = nullptr;
			GLiveObjects.Empty();
		}
	};
}

TEST(DelegateTest, UObjectDelegatesFollowTheObjectLifeHooks)
{
	// The hooks must be in place before the bindings are made, since the object's life token is
	// taken at that point.
	FHookScope Hooks;
	FListener Object;
	GLiveObjects.Add(&Object, 1);
	FIntTransform Method = FIntTransform::CreateUObject(&Object, &FListener::Doubled);
	FOnValue OnValue;
	int32 WeakCalls = 0;
	// The lambda itself knows nothing of Object; the weak binding ties its life to it.
	OnValue.AddWeakLambda(&Object, [&WeakCalls](int32) { ++WeakCalls; });
	OnValue.AddUObject(&Object, &FListener::OnValue);
	EXPECT_TRUE(Method.IsBound());
	EXPECT_TRUE(Method.IsBoundToObject(&Object));
	EXPECT_EQ(Method.Execute(2), 4);
	OnValue.Broadcast(1);
	EXPECT_EQ(WeakCalls, 1);
	EXPECT_EQ(Object.Received.Num(), 1);

	// Same address, new life: the old bindings must not fire.
	GLiveObjects.Add(&Object, 2);
	// The binding carries serial 1 while the registry now says 2, so it counts as dead even though
	// Object still exists in memory.
	EXPECT_FALSE(Method.IsBound());
	OnValue.Broadcast(2);
	EXPECT_EQ(WeakCalls, 1);
	EXPECT_EQ(Object.Received.Num(), 1);
	// Both bindings in the list are stale, and stale bindings do not count as bound.
	EXPECT_FALSE(OnValue.IsBound());
}
