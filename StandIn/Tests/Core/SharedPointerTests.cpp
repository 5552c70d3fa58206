/*
 * Tests shared, weak and unique pointers by counting live objects. The tracked type raises a
 * counter when it is built and lowers it when it is destroyed, so a test can tell exactly when the
 * last owner lets go. Reference counts are checked beside it to show which handles own the object.
 * Inner scopes and resets control the order in which owners disappear.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

namespace
{
	// Counts through a reference, so the counter must outlive the object; the tests declare it
	// first for that reason. The virtual destructor lets a base pointer delete a derived object
	// correctly.
	struct FTracked
	{
		explicit FTracked(int32& InCounter, int32 InValue = 0) : Counter(InCounter), Value(InValue) { ++Counter; }
		virtual ~FTracked() { --Counter; }
		int32& Counter;
		int32 Value;
	};

	struct FDerived : FTracked
	{
		using FTracked::FTracked;
		int32 Extra = 7;
	};

	// GetRef returns another owner of the same object. It works only once a shared pointer owns
	// the object, since the reference comes from that owner.
	class FSelfAware : public TSharedFromThis<FSelfAware>
	{
	public:
		TSharedRef<FSelfAware> GetRef() { return SharedThis(this); }
	};
}

TEST(SharedPointerTest, ObjectLivesWhileSharedAndWeakExpires)
{
	int32 Alive = 0;
	TWeakPtr<FTracked> Weak;
	{
		TSharedRef<FTracked> Ref = MakeShared<FTracked>(Alive, 5);
		EXPECT_EQ(Alive, 1);
		EXPECT_TRUE(Ref.IsUnique());
		// A weak pointer adds no shared reference, so Ref stays unique.
		Weak = Ref;
		EXPECT_TRUE(Weak.IsValid());
		EXPECT_TRUE(Ref.IsUnique());
		{
			// Pin returns a real owner, which raises the count to 2 until this scope ends.
			TSharedPtr<FTracked> Pinned = Weak.Pin();
			ASSERT_TRUE(Pinned.IsValid());
			EXPECT_EQ(Pinned->Value, 5);
			EXPECT_EQ(Ref.GetSharedReferenceCount(), 2);
			EXPECT_FALSE(Ref.IsUnique());
		}
		EXPECT_TRUE(Ref.IsUnique());
	}
	EXPECT_EQ(Alive, 0);
	EXPECT_FALSE(Weak.IsValid());
	// Pinning after the object is gone gives an empty pointer.
	EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST(SharedPointerTest, MakeShareableResetAndNull)
{
	int32 Alive = 0;
	TSharedPtr<FTracked> Ptr = MakeShareable(new FTracked(Alive));
	EXPECT_TRUE(Ptr.IsValid());
	TSharedPtr<FTracked> Copy = Ptr;
	EXPECT_EQ(Ptr.GetSharedReferenceCount(), 2);
	Ptr.Reset();
	EXPECT_FALSE(Ptr.IsValid());
	EXPECT_EQ(Ptr, nullptr);
	// Copy still owns the object, so resetting Ptr alone does not destroy it.
	EXPECT_EQ(Alive, 1);
	Copy = nullptr;
	EXPECT_EQ(Alive, 0);
	EXPECT_FALSE(TSharedPtr<FTracked>().IsValid());
	EXPECT_EQ(TSharedPtr<FTracked>().GetSharedReferenceCount(), 0);

	TSharedRef<FTracked> FromProxy = MakeShareable(new FTracked(Alive));
	EXPECT_EQ(Alive, 1);
}

TEST(SharedPointerTest, ConversionsAndCasts)
{
	int32 Alive = 0;
	TSharedRef<FDerived> Derived = MakeShared<FDerived>(Alive, 1);
	TSharedRef<FTracked> Base = Derived;
	TSharedPtr<FTracked> BasePtr = Base;
	// Derived, Base and BasePtr share one count even though their types differ.
	EXPECT_EQ(Derived.GetSharedReferenceCount(), 3);
	// The static cast does no check at run time. It is valid here because the object was created
	// as FDerived.
	TSharedPtr<FDerived> Back = StaticCastSharedPtr<FDerived>(BasePtr);
	EXPECT_EQ(Back->Extra, 7);
	TSharedRef<FDerived> BackRef = StaticCastSharedRef<FDerived>(Base);
	EXPECT_EQ(&BackRef.Get(), &Derived.Get());
	TSharedRef<FTracked> AsRef = BasePtr.ToSharedRef();
	EXPECT_TRUE(AsRef == Base);
	EXPECT_TRUE(BasePtr == Base);
	TSharedRef<const FTracked> ConstRef = Base;
	TSharedRef<FTracked> NonConst = ConstCastSharedRef<FTracked>(ConstRef);
	// The hash follows the object's address, so two handles to one object match.
	EXPECT_EQ(GetTypeHash(NonConst), GetTypeHash(Base));
	TWeakPtr<FTracked> Weak = Derived;
	EXPECT_TRUE(Weak.HasSameObject(&Derived.Get()));
}

TEST(SharedPointerTest, SharedFromThis)
{
	TSharedPtr<FSelfAware> Owner = MakeShared<FSelfAware>();
	TSharedRef<FSelfAware> Again = Owner->AsShared();
	EXPECT_EQ(&Again.Get(), Owner.Get());
	EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);
	// Owner and Again hold two references, and the temporary returned by GetRef is the third.
	EXPECT_EQ(Owner->GetRef().GetSharedReferenceCount(), 3);
	EXPECT_TRUE(Owner->AsWeak().IsValid());

	// Taking over a raw pointer also sets up the object's link to its owner, so AsShared works
	// without MakeShared.
	TSharedPtr<FSelfAware> FromRaw(new FSelfAware());
	EXPECT_EQ(&FromRaw->AsShared().Get(), FromRaw.Get());
}

TEST(SharedPointerTest, NotThreadSafeModeCompilesAndCounts)
{
	int32 Alive = 0;
	// The mode is part of the pointer type, so the weak pointer below has to name the same one.
	TSharedPtr<FTracked, ESPMode::NotThreadSafe> Ptr = MakeShared<FTracked, ESPMode::NotThreadSafe>(Alive);
	TWeakPtr<FTracked, ESPMode::NotThreadSafe> Weak = Ptr;
	EXPECT_TRUE(Ptr.IsUnique());
	Ptr.Reset();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_EQ(Alive, 0);
}

TEST(SharedPointerTest, UniquePtr)
{
	int32 Alive = 0;
	TUniquePtr<FTracked> Unique = MakeUnique<FTracked>(Alive, 3);
	EXPECT_TRUE(Unique.IsValid());
	TUniquePtr<FTracked> Moved = MoveTemp(Unique);
	// Moving hands over ownership without creating or destroying an object.
	EXPECT_FALSE(Unique.IsValid());
	EXPECT_EQ(Moved->Value, 3);
	TUniquePtr<FTracked> AsBase = MakeUnique<FDerived>(Alive);
	EXPECT_EQ(Alive, 2);
	Moved.Reset();
	// Deletes an FDerived through a base pointer, which relies on the virtual destructor to bring
	// the count back to 0.
	AsBase = nullptr;
	EXPECT_EQ(Alive, 0);
}
