// TArray: a contiguous, growable array with the engine's interface.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"
#include "Templates/TypeHash.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

namespace UE::Core::Private
{
	// Sort predicates see the pointee when the elements are pointers, as the engine's TDereferenceWrapper.
	template <typename T, typename PredicateType>
	struct TDereferenceWrapper
	{
		// Held by reference, so the wrapper must not outlive the predicate. Sort and StableSort
		// build it inside the call that uses it, which also keeps the temporary FLess of their
		// no-argument forms alive long enough.
		const PredicateType& Predicate;
		bool operator()(const T& A, const T& B) const
		{
			// Chosen at compile time. For an array of pointers the predicate receives references
			// to the pointees, so a null element must not reach a sort: it would be dereferenced
			// here.
			if constexpr (std::is_pointer_v<T>)
			{
				return Predicate(*A, *B);
			}
			else
			{
				return Predicate(A, B);
			}
		}
	};

	// Default ordering for the sorts that take no predicate. It asks only for operator<, and with
	// pointer elements it compares the pointees rather than the addresses.
	struct FLess
	{
		template <typename A, typename B>
		bool operator()(const A& L, const B& R) const { return L < R; }
	};
}

// Iterator made of a container reference and an index instead of an element pointer. Each access
// goes back through the container's operator[], so it still works after the array reallocates, but
// inserting or removing before the index changes which element it names. It must not outlive the
// container.
template <typename ContainerType, typename ElementType, typename SizeType>
class TIndexedContainerIterator
{
public:
	TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(InContainer), Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++() { ++Index; return *this; }
	TIndexedContainerIterator operator++(int) { TIndexedContainerIterator Tmp(*this); ++Index; return Tmp; }
	TIndexedContainerIterator& operator--() { --Index; return *this; }
	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }
	// Loop condition. It turns false past the last element and also at -1, the index left behind
	// when the first element is removed through the iterator.
	explicit operator bool() const { return Container.IsValidIndex(Index); }
	SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	// Leaves the index one past the last element, so step back with -- before dereferencing.
	void SetToEnd() { Index = Container.Num(); }
	// Steps back after removing so that the loop's ++ lands on the element that slid into the gap.
	// With [a, b, c] at index 1, b goes, c moves to 1, the index drops to 0 and ++ returns it to
	// c. Do not dereference between the removal and the ++.
	void RemoveCurrent() { Container.RemoveAt(Index); --Index; }
	// Same step back as RemoveCurrent, here so that the element brought in from the end is visited
	// too. The order of the remaining elements can change.
	void RemoveCurrentSwap() { Container.RemoveAtSwap(Index); --Index; }
	bool operator==(const TIndexedContainerIterator& Rhs) const { return &Container == &Rhs.Container && Index == Rhs.Index; }
	bool operator!=(const TIndexedContainerIterator& Rhs) const { return !(*this == Rhs); }

private:
	ContainerType& Container;
	SizeType Index;
};

// Owns one heap block. Slots 0 to ArrayNum - 1 hold live objects and slots from ArrayNum to
// ArrayMax - 1 are raw memory, which is why additions use placement new and removals call
// destructors by hand. Anything that reallocates invalidates pointers and references to elements.
// Elements are moved one by one with their move constructor, not as raw bytes.
template <typename InElementType, typename InAllocatorType>
class TArray
{
public:
	typedef int32 SizeType;
	typedef InElementType ElementType;
	typedef InAllocatorType AllocatorType;
	typedef TIndexedContainerIterator<TArray, ElementType, SizeType> TIterator;
	typedef TIndexedContainerIterator<const TArray, const ElementType, SizeType> TConstIterator;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList)
	{
		Append(InitList.begin(), SizeType(InitList.size()));
	}

	TArray(const ElementType* Ptr, SizeType Count)
	{
		Append(Ptr, Count);
	}

	// Reserves exactly Other.ArrayNum slots through Append, so the copy does not inherit the
	// source's slack.
	TArray(const TArray& Other)
	{
		Append(Other.Data, Other.ArrayNum);
	}

	// Converts element by element from an array with another element or allocator type. The same
	// type is excluded so that the ordinary copy constructor handles it.
	template <typename OtherElementType, typename OtherAllocator>
		requires (!std::is_same_v<TArray, TArray<OtherElementType, OtherAllocator>> && std::is_constructible_v<ElementType, const OtherElementType&>)
	explicit TArray(const TArray<OtherElementType, OtherAllocator>& Other)
	{
		Reserve(Other.Num());
		for (const OtherElementType& Item : Other)
		{
			Emplace(Item);
		}
	}

	TArray(TArray&& Other) noexcept
		: Data(Other.Data), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		// The source is left empty with no storage, so its destructor frees nothing and it can be
		// filled again.
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	~TArray()
	{
		DestructRange(0, ArrayNum);
		Free();
	}

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			// Destroys the old elements before Append constructs the new ones, and reuses the
			// current block when it is large enough. The self-assignment test above is essential,
			// since this would otherwise destroy the source.
			Reset(Other.ArrayNum);
			Append(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			// The old elements and block have to go before Data is overwritten, as nothing else
			// refers to them. No element is moved individually; only the block changes owner.
			DestructRange(0, ArrayNum);
			Free();
			Data = Other.Data;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.Data = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset(SizeType(InitList.size()));
		Append(InitList.begin(), SizeType(InitList.size()));
		return *this;
	}

	// Size and storage

	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE SizeType Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	FORCEINLINE SizeType GetSlack() const { return ArrayMax - ArrayNum; }
	// Counts the whole block including slack, but not memory that the elements themselves own.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return SIZE_T(ArrayMax) * sizeof(ElementType); }

	FORCEINLINE void CheckInvariants() const { check(ArrayNum >= 0 && ArrayMax >= ArrayNum); }

	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		if (UNLIKELY(Index < 0 || Index >= ArrayNum))
		{
			FDebug::IndexOutOfRange(Index, ArrayNum, __FILE__, __LINE__);
		}
	}

	FORCEINLINE ElementType& operator[](SizeType Index) { RangeCheck(Index); return Data[Index]; }
	FORCEINLINE const ElementType& operator[](SizeType Index) const { RangeCheck(Index); return Data[Index]; }

	// Counts back from the end: with four elements, Last(1) reads index 2. On an empty array the
	// index becomes -1, which RangeCheck reports.
	ElementType& Last(SizeType IndexFromTheEnd = 0) { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	const ElementType& Last(SizeType IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	ElementType Pop(EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		// Index 0 is valid only if there is at least one element, so this catches popping an empty
		// array before Data[ArrayNum - 1] is read.
		RangeCheck(0);
		// Moves the value out first; RemoveAt then destroys the moved-from object that still
		// occupies the last slot.
		ElementType Result = MoveTemp(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, AllowShrinking);
		return Result;
	}
	ElementType Pop(bool bAllowShrinking) { return Pop(bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void Push(const ElementType& Item) { Add(Item); }
	void Push(ElementType&& Item) { Add(MoveTemp(Item)); }

	// Adding

	template <typename... ArgsType>
	SizeType Emplace(ArgsType&&... Args)
	{
		// Must run before Data is used, because growing replaces the block. The slot it returns is
		// raw memory that already counts in ArrayNum, so it has to be constructed at once.
		const SizeType Index = AddUninitialized(1);
		new (Data + Index) ElementType(Forward<ArgsType>(Args)...);
		return Index;
	}

	template <typename... ArgsType>
	ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The index first: growing the array moves Data.
		const SizeType Index = Emplace(Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	template <typename... ArgsType>
	void EmplaceAt(SizeType Index, ArgsType&&... Args)
	{
		InsertUninitialized(Index, 1);
		new (Data + Index) ElementType(Forward<ArgsType>(Args)...);
	}

	template <typename... ArgsType>
	ElementType& EmplaceAt_GetRef(SizeType Index, ArgsType&&... Args)
	{
		EmplaceAt(Index, Forward<ArgsType>(Args)...);
		return Data[Index];
	}

	SizeType Add(const ElementType& Item) { return Emplace(Item); }
	SizeType Add(ElementType&& Item) { return Emplace(MoveTemp(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return Emplace_GetRef(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return Emplace_GetRef(MoveTemp(Item)); }

	// Scans linearly with operator== and returns the index of the existing match, or of the new
	// element if there was none. Each call costs time proportional to the array's length.
	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}
	SizeType AddUnique(ElementType&& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTemp(Item));
	}

	// Raises the count without constructing anything and returns the index of the first new slot.
	// The caller must construct all Count slots before they are read, moved or destroyed.
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		if (ArrayNum + Count > ArrayMax)
		{
			// Runs while ArrayNum still has its old value, so Reallocate moves only the live
			// elements and not the new raw slots.
			Grow(ArrayNum + Count);
		}
		ArrayNum += Count;
		return OldNum;
	}

	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		ConstructZeroed(Index, Count);
		return Index;
	}

	SizeType AddDefaulted(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		for (SizeType I = 0; I < Count; ++I)
		{
			// The parentheses request value-initialization, so a plain type such as int32 starts
			// at 0 rather than with an indeterminate value.
			new (Data + Index + I) ElementType();
		}
		return Index;
	}

	ElementType& AddZeroed_GetRef() { const SizeType Index = AddZeroed(1); return Data[Index]; }
	ElementType& AddDefaulted_GetRef() { const SizeType Index = AddDefaulted(1); return Data[Index]; }

	void Init(const ElementType& Element, SizeType Number)
	{
		Empty(Number);
		for (SizeType I = 0; I < Number; ++I)
		{
			Add(Element);
		}
	}

	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		// A reference into this array would go stale once the tail is shifted or the block
		// replaced. The item is copied to a local first and that copy is moved in.
		if (IsInside(&Item))
		{
			ElementType Copy(Item);
			return Insert(MoveTemp(Copy), Index);
		}
		InsertUninitialized(Index, 1);
		new (Data + Index) ElementType(Item);
		return Index;
	}

	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		InsertUninitialized(Index, 1);
		new (Data + Index) ElementType(MoveTemp(Item));
		return Index;
	}

	SizeType Insert(const TArray& Items, SizeType Index)
	{
		// Inserting an array into itself is not allowed: opening the gap would change Items.Num()
		// and move the elements being copied.
		check(this != &Items);
		InsertUninitialized(Index, Items.Num());
		for (SizeType I = 0; I < Items.Num(); ++I)
		{
			new (Data + Index + I) ElementType(Items.Data[I]);
		}
		return Index;
	}

	SizeType Insert(std::initializer_list<ElementType> Items, SizeType Index)
	{
		InsertUninitialized(Index, SizeType(Items.size()));
		SizeType I = Index;
		for (const ElementType& Item : Items)
		{
			new (Data + I++) ElementType(Item);
		}
		return Index;
	}

	ElementType& Insert_GetRef(const ElementType& Item, SizeType Index) { Insert(Item, Index); return Data[Index]; }

	// Opens a gap of Count raw slots at Index, which may equal ArrayNum to add at the end. The
	// caller must construct every slot in the gap before anything else touches the array.
	void InsertUninitialized(SizeType Index, SizeType Count = 1)
	{
		check(Index >= 0 && Index <= ArrayNum && Count >= 0);
		if (Count == 0)
		{
			return;
		}
		const SizeType OldNum = ArrayNum;
		if (ArrayNum + Count > ArrayMax)
		{
			Grow(ArrayNum + Count);
		}
		// Move the tail up, back to front.
		for (SizeType I = OldNum - 1; I >= Index; --I)
		{
			new (Data + I + Count) ElementType(MoveTemp(Data[I]));
			Data[I].~ElementType();
		}
		ArrayNum += Count;
	}

	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		for (SizeType I = 0; I < Count; ++I)
		{
			new (Data + Index + I) ElementType();
		}
	}

	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		ConstructZeroed(Index, Count);
	}

	void Append(const ElementType* Ptr, SizeType Count)
	{
		// A null pointer is accepted together with a zero count, which is what an array without
		// storage passes.
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		if (Count == 0)
		{
			return;
		}
		// Source elements in this array's own block would be lost if Reserve replaced it, so they
		// are copied to a temporary array and moved in from there. This is also what makes
		// appending an array to itself work.
		if (IsInside(Ptr))
		{
			TArray Copy(Ptr, Count);
			Append(MoveTemp(Copy));
			return;
		}
		// Allocates exactly what is needed, without the extra room that Grow adds.
		Reserve(ArrayNum + Count);
		for (SizeType I = 0; I < Count; ++I)
		{
			new (Data + ArrayNum + I) ElementType(Ptr[I]);
		}
		// Updated after the loop because the loop uses the old ArrayNum as the offset of the first
		// new slot.
		ArrayNum += Count;
	}

	template <typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& Source)
	{
		Append(Source.GetData(), Source.Num());
	}

	void Append(TArray&& Source)
	{
		// Moving an array into itself leaves it unchanged. Otherwise the closing Source.Empty()
		// would discard everything.
		if (this == &Source)
		{
			return;
		}
		Reserve(ArrayNum + Source.ArrayNum);
		for (SizeType I = 0; I < Source.ArrayNum; ++I)
		{
			new (Data + ArrayNum + I) ElementType(MoveTemp(Source.Data[I]));
		}
		ArrayNum += Source.ArrayNum;
		// Destroys the moved-from elements and releases the source's block, leaving it empty.
		Source.Empty();
	}

	void Append(std::initializer_list<ElementType> InitList)
	{
		Append(InitList.begin(), SizeType(InitList.size()));
	}

	TArray& operator+=(const TArray& Other) { Append(Other); return *this; }
	TArray& operator+=(TArray&& Other) { Append(MoveTemp(Other)); return *this; }
	TArray& operator+=(std::initializer_list<ElementType> InitList) { Append(InitList); return *this; }

	// Removing

	void RemoveAt(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
		if (Count == 0)
		{
			return;
		}
		// Closes the gap by move-assigning the tail downwards, which keeps the order. With [a, b,
		// c, d], Index 1 and Count 1, c and d move down and slot 3 is left holding a moved-from
		// object, destroyed below. Removing at the very end moves nothing.
		for (SizeType I = Index; I + Count < ArrayNum; ++I)
		{
			Data[I] = MoveTemp(Data[I + Count]);
		}
		DestructRange(ArrayNum - Count, Count);
		ArrayNum -= Count;
		(void)AllowShrinking;
	}
	void RemoveAt(SizeType Index, SizeType Count, bool bAllowShrinking) { RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }
	void RemoveAt(SizeType Index, EAllowShrinking AllowShrinking) { RemoveAt(Index, 1, AllowShrinking); }

	// Fills the gap from the end of the array, so at most Count elements move, at the price of
	// their order.
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
		for (SizeType I = 0; I < Count; ++I)
		{
			const SizeType LastIndex = ArrayNum - 1;
			// Works from the last removed slot back to the first. Removing two at index 1 from [a,
			// b, c, d, e, f] puts f in slot 2 and then e in slot 1, giving [a, e, f, d].
			const SizeType Target = Index + Count - 1 - I;
			// When the slot to remove is itself the last one there is nothing to bring in, and the
			// test avoids a self-move before the destructor runs.
			if (Target != LastIndex)
			{
				Data[Target] = MoveTemp(Data[LastIndex]);
			}
			Data[LastIndex].~ElementType();
			--ArrayNum;
		}
		(void)AllowShrinking;
	}
	void RemoveAtSwap(SizeType Index, SizeType Count, bool bAllowShrinking) { RemoveAtSwap(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	template <typename PredicateType>
	SizeType RemoveAll(const PredicateType& Predicate)
	{
		// Compacts in one pass and keeps the order of the survivors. Removing even numbers from
		// [1, 2, 3, 4] leaves 1 in place, moves 3 to slot 1 and ends with WriteIndex 2, so slots 2
		// and 3 are destroyed. The predicate sees each element once and must not modify the array.
		SizeType WriteIndex = 0;
		for (SizeType ReadIndex = 0; ReadIndex < ArrayNum; ++ReadIndex)
		{
			if (!Predicate(Data[ReadIndex]))
			{
				if (WriteIndex != ReadIndex)
				{
					Data[WriteIndex] = MoveTemp(Data[ReadIndex]);
				}
				++WriteIndex;
			}
		}
		const SizeType Removed = ArrayNum - WriteIndex;
		DestructRange(WriteIndex, Removed);
		ArrayNum = WriteIndex;
		return Removed;
	}

	template <typename PredicateType>
	SizeType RemoveAllSwap(const PredicateType& Predicate, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		SizeType Removed = 0;
		for (SizeType Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				// Index stays put after a removal, because the element just brought in from the
				// end has not been tested yet.
				RemoveAtSwap(Index, 1, AllowShrinking);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		return Removed;
	}

	SizeType Remove(const ElementType& Item)
	{
		const ElementType Copy(Item); // Item may live in this array.
		return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
	}

	// Removes only the first match and returns 0 or 1. Item may refer to an element of this array,
	// as it is not read again once the index is known.
	SizeType RemoveSingle(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	SizeType RemoveSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		// Taken first because Item may be an element of this array, which the swaps could
		// overwrite while it is still being compared.
		const ElementType Copy(Item);
		return RemoveAllSwap([&Copy](const ElementType& Element) { return Element == Copy; }, AllowShrinking);
	}

	SizeType RemoveSingleSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, AllowShrinking);
		return 1;
	}

	// Destroys the elements and keeps the storage (grown to NewSize if needed).
	void Reset(SizeType NewSize = 0)
	{
		DestructRange(0, ArrayNum);
		// Cleared before any reallocation, so that Reallocate has no destroyed elements to move.
		ArrayNum = 0;
		if (NewSize > ArrayMax)
		{
			Reallocate(NewSize);
		}
	}

	// Destroys the elements and sizes the storage to Slack.
	void Empty(SizeType Slack = 0)
	{
		DestructRange(0, ArrayNum);
		ArrayNum = 0;
		// Unlike Reset, this can also reduce the block. Empty() with no argument releases it
		// entirely, while a Slack equal to the current capacity keeps it.
		if (ArrayMax != Slack)
		{
			Reallocate(Slack);
		}
	}

	void SetNum(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			// Removes the tail, so no surviving element shifts: NewNum plus the count removed is
			// exactly ArrayNum.
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}
	void SetNum(SizeType NewNum, bool bAllowShrinking) { SetNum(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void SetNumZeroed(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	void SetNumUninitialized(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		// Shrinking just lowers the count without running destructors, which is correct only for
		// types that have nothing to destroy. After growing, the caller must write the new
		// elements before reading them.
		static_assert(std::is_trivially_destructible_v<ElementType>, "SetNumUninitialized needs a trivial element type");
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else
		{
			ArrayNum = NewNum;
		}
		(void)AllowShrinking;
	}

	// Only ever enlarges the block, and to exactly Number slots. Calling it before a run of adds
	// avoids repeated moves and keeps element references steady until that capacity is exceeded.
	void Reserve(SizeType Number)
	{
		if (Number > ArrayMax)
		{
			Reallocate(Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			Reallocate(ArrayNum);
		}
	}

	// Searching

	SizeType Find(const ElementType& Item) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (Data[I] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	bool Find(const ElementType& Item, SizeType& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}

	SizeType FindLast(const ElementType& Item) const
	{
		for (SizeType I = ArrayNum - 1; I >= 0; --I)
		{
			if (Data[I] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	template <typename PredicateType>
	SizeType FindLastByPredicate(PredicateType Pred) const
	{
		for (SizeType I = ArrayNum - 1; I >= 0; --I)
		{
			if (Pred(Data[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	// The key can be of another type, provided that ElementType == KeyType compiles with the
	// element on the left. No temporary element has to be built for the search.
	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (Data[I] == Key)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	template <typename PredicateType>
	SizeType IndexOfByPredicate(PredicateType Pred) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (Pred(Data[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	// Returns a pointer into the block, or nullptr if nothing matches. It stays usable only until
	// the array reallocates or its elements shift.
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		// Casting const away is harmless because the non-const overload only reads, and the result
		// is returned as a pointer to const.
		return const_cast<TArray*>(this)->FindByKey(Key);
	}

	template <typename PredicateType>
	ElementType* FindByPredicate(PredicateType Pred)
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}
	template <typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Pred) const
	{
		return const_cast<TArray*>(this)->FindByPredicate(Pred);
	}

	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		return IndexOfByKey(Item) != INDEX_NONE;
	}

	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}

	template <typename PredicateType>
	TArray FilterByPredicate(PredicateType Pred) const
	{
		TArray Result;
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (Pred(Data[I]))
			{
				Result.Add(Data[I]);
			}
		}
		return Result;
	}

	// Ordering

	void Sort() { Sort(UE::Core::Private::FLess()); }

	// The predicate must be a strict ordering, so it has to return false for equal elements. Equal
	// elements may end up in any relative order; use StableSort to preserve it.
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(Data, Data + ArrayNum, UE::Core::Private::TDereferenceWrapper<ElementType, PredicateType>{Predicate});
	}

	void StableSort() { StableSort(UE::Core::Private::FLess()); }

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Data, Data + ArrayNum, UE::Core::Private::TDereferenceWrapper<ElementType, PredicateType>{Predicate});
	}

	// Both indices are checked before either element is touched. The global Swap is called with a
	// leading :: because this member would otherwise hide it.
	void Swap(SizeType A, SizeType B)
	{
		RangeCheck(A);
		RangeCheck(B);
		if (A != B)
		{
			::Swap(Data[A], Data[B]);
		}
	}
	void SwapMemory(SizeType A, SizeType B) { Swap(A, B); }

	// Comparison

	bool operator==(const TArray& Other) const
	{
		// Equality depends on length, order and the elements' own operator==. Capacity plays no
		// part.
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (!(Data[I] == Other.Data[I]))
			{
				return false;
			}
		}
		return true;
	}
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// Iteration

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Plain pointers for range-based for loops. Adding or removing elements inside such a loop can
	// invalidate them; use CreateIterator when the loop has to remove.
	FORCEINLINE ElementType* begin() { return Data; }
	FORCEINLINE const ElementType* begin() const { return Data; }
	FORCEINLINE ElementType* end() { return Data + ArrayNum; }
	FORCEINLINE const ElementType* end() const { return Data + ArrayNum; }

private:
	bool IsInside(const void* Ptr) const
	{
		// Tests against the whole capacity, slack included. With no storage both bounds are null,
		// so the answer is false.
		return Ptr >= static_cast<const void*>(Data) && Ptr < static_cast<const void*>(Data + ArrayMax);
	}

	void ConstructZeroed(SizeType Index, SizeType Count)
	{
		// Bytes are cleared only for types with a trivial default constructor. Other types get
		// their constructor run instead, so a member whose default is 5 starts at 5, not 0.
		if constexpr (std::is_trivially_default_constructible_v<ElementType>)
		{
			if (Count > 0)
			{
				std::memset(static_cast<void*>(Data + Index), 0, sizeof(ElementType) * size_t(Count));
			}
		}
		else
		{
			for (SizeType I = 0; I < Count; ++I)
			{
				new (Data + Index + I) ElementType();
			}
		}
	}

	void DestructRange(SizeType Index, SizeType Count)
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (SizeType I = 0; I < Count; ++I)
			{
				Data[Index + I].~ElementType();
			}
		}
	}

	void Grow(SizeType NeededNum)
	{
		// Same shape as the engine's default growth: about 3/8 more, plus a small constant.
		SizeType NewMax = NeededNum;
		// An array without storage that needs up to 4 slots gets exactly 4. Going to a fifth
		// element gives 5 + 15 / 8 + 16 = 5 + 1 + 16 = 22 slots. The proportional part keeps the
		// number of reallocations low as the array gets large.
		if (ArrayMax > 0 || NeededNum > 4)
		{
			NewMax = NeededNum + 3 * NeededNum / 8 + 16;
		}
		else
		{
			NewMax = 4;
		}
		Reallocate(NewMax);
	}

	void Reallocate(SizeType NewMax)
	{
		// A smaller block is allowed only if the live elements fit. It also means that NewMax 0
		// occurs only with an empty array, so skipping the move loop loses nothing.
		check(NewMax >= ArrayNum);
		ElementType* NewData = nullptr;
		if (NewMax > 0)
		{
			NewData = static_cast<ElementType*>(::operator new(sizeof(ElementType) * size_t(NewMax), std::align_val_t(alignof(ElementType))));
			for (SizeType I = 0; I < ArrayNum; ++I)
			{
				// Each element is constructed in the new block and its old object destroyed
				// straight away, so the old block holds only raw memory when Free releases it.
				new (NewData + I) ElementType(MoveTemp(Data[I]));
				Data[I].~ElementType();
			}
		}
		Free();
		// Set after Free, which resets both Data and ArrayMax.
		Data = NewData;
		ArrayMax = NewMax;
	}

	// Releases the block without running destructors, so callers must destroy or move out the
	// elements first. The alignment passed to operator delete must match the one Reallocate gave
	// to operator new.
	void Free()
	{
		if (Data)
		{
			::operator delete(static_cast<void*>(Data), std::align_val_t(alignof(ElementType)));
			Data = nullptr;
		}
		ArrayMax = 0;
	}

	ElementType* Data = nullptr;
	SizeType ArrayNum = 0;
	SizeType ArrayMax = 0;
};

template <typename ElementType, typename AllocatorType>
uint32 GetTypeHash(const TArray<ElementType, AllocatorType>& Array)
{
	// Folds the element hashes from first to last, starting at 0, so an empty array hashes to 0.
	// ElementType needs a GetTypeHash of its own.
	uint32 Hash = 0;
	for (const ElementType& Item : Array)
	{
		Hash = HashCombineFast(Hash, GetTypeHash(Item));
	}
	return Hash;
}
