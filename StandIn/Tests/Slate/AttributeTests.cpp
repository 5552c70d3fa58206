/*
 * Checks that a TAttribute can hold a fixed value or a getter, and how each kind answers Get,
 * IsSet, IsBound and IdenticalTo. FSource and StaticValue supply the member and free functions
 * that the bindings call. Changing the source between two Get calls shows whether the getter ran
 * again or a stored value came back.
 */
#include <gtest/gtest.h>

#include "Misc/Attribute.h"

namespace
{
	class FSource : public TSharedFromThis<FSource>
	{
	public:
		int32 GetValue() const { return Value; }
		int32 GetNext() { return ++Value; }
		int32 Value = 5;
	};

	int32 StaticValue()
	{
		return 42;
	}
}

TEST(SlateAttribute, UnsetFixedAndDefault)
{
	TAttribute<int32> Unset;
	EXPECT_FALSE(Unset.IsSet());
	EXPECT_EQ(Unset.Get(7), 7);

	TAttribute<int32> Fixed = 3;
	EXPECT_TRUE(Fixed.IsSet());
	EXPECT_FALSE(Fixed.IsBound());
	EXPECT_EQ(Fixed.Get(), 3);
	EXPECT_EQ(Fixed.Get(7), 3);

	TAttribute<FText> Text = FText::FromString(TEXT("x"));
	EXPECT_EQ(Text.Get().ToString(), FString(TEXT("x")));
}

TEST(SlateAttribute, BindingsAreReadOnEveryGet)
{
	TSharedRef<FSource> Source = MakeShared<FSource>();
	int32 LambdaValue = 1;

	const TAttribute<int32> Lambda = TAttribute<int32>::CreateLambda([&LambdaValue]() { return LambdaValue; });
	const TAttribute<int32> SP = TAttribute<int32>::Create(TAttribute<int32>::FGetter::CreateSP(Source, &FSource::GetValue));
	TAttribute<int32> Raw;
	// The raw binding does not own the object, so Source must outlive Raw; it does because it is
	// declared first.
	Raw.BindRaw(&Source.Get(), &FSource::GetValue);
	TAttribute<int32> Static;
	Static.BindStatic(&StaticValue);
	const TAttribute<int32> FromMember(&Source.Get(), &FSource::GetValue);

	EXPECT_EQ(Lambda.Get(), 1);
	LambdaValue = 2;
	EXPECT_EQ(Lambda.Get(), 2);
	EXPECT_EQ(SP.Get(), 5);
	EXPECT_EQ(Raw.Get(), 5);
	EXPECT_EQ(FromMember.Get(), 5);
	Source->Value = 9;
	EXPECT_EQ(SP.Get(), 9);
	EXPECT_EQ(Raw.Get(), 9);
	EXPECT_EQ(FromMember.Get(), 9);
	EXPECT_EQ(Static.Get(), 42);
	const TAttribute<int32>* AllBound[] = { &Lambda, &SP, &Raw, &Static, &FromMember };
	for (const TAttribute<int32>* Bound : AllBound)
	{
		EXPECT_TRUE(Bound->IsSet());
		EXPECT_TRUE(Bound->IsBound());
	}
}

TEST(SlateAttribute, NonConstGetterAndSetDropsTheBinding)
{
	FSource Source;
	TAttribute<int32> Counter;
	Counter.BindRaw(&Source, &FSource::GetNext);
	// Each Get runs GetNext once, so Value goes from 5 to 6 and then 7. An extra read before the
	// Set would shift these numbers.
	EXPECT_EQ(Counter.Get(), 6);
	EXPECT_EQ(Counter.Get(), 7);
	Counter.Set(100);
	EXPECT_FALSE(Counter.IsBound());
	EXPECT_EQ(Counter.Get(), 100);
	// Still 7, so the Get after Set did not reach GetNext.
	EXPECT_EQ(Source.Value, 7);
}

TEST(SlateAttribute, SharedObjectGetterStopsWithTheObject)
{
	TSharedPtr<FSource> Source = MakeShared<FSource>();
	TAttribute<int32> Attribute;
	Attribute.BindSP(Source.ToSharedRef(), &FSource::GetValue);
	EXPECT_TRUE(Attribute.IsBound());
	// Drops the only strong reference. No Get ran before this, so the 5 was never read and the
	// final Get yields 0.
	Source.Reset();
	EXPECT_FALSE(Attribute.IsBound());
	// The last value read stays.
	EXPECT_EQ(Attribute.Get(), 0);
}

TEST(SlateAttribute, IdenticalTo)
{
	const TAttribute<int32> A = 1;
	const TAttribute<int32> B = 1;
	const TAttribute<int32> C = 2;
	const TAttribute<int32> Bound = TAttribute<int32>::CreateLambda([]() { return 1; });
	const TAttribute<int32> BoundCopy = Bound;
	EXPECT_TRUE(A.IdenticalTo(B));
	EXPECT_FALSE(A.IdenticalTo(C));
	// A getter that returns 1 is not identical to a fixed 1, whereas a copy of a binding is
	// identical to its origin.
	EXPECT_FALSE(A.IdenticalTo(Bound));
	EXPECT_TRUE(Bound.IdenticalTo(BoundCopy));
}
