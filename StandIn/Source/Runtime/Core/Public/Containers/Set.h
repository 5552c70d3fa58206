// TSet: a hashed set over a sparse array. Iteration follows the element slots: insertion order,
// except that a removal leaves a hole that the next addition fills, as the engine's.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <new>
#include <type_traits>

// Stores set elements in an array of slots and finds them through hash chains made of slot
// indices. TSparseHashStorage does the work: Buckets holds the head of each chain, every slot
// caches its hash and the next index, and emptied slots form a free list through that same next
// field. TSet wraps it, handing out slot indices as FSetElementId, while TSparseIterator walks the
// slots and skips holes. KeyFuncs supplies the key, hash, comparison and duplicate rule; keys that
// match must hash alike, and a stored key must not change.
template <typename InElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs
{
	typedef InElementType KeyType;
	typedef const InElementType& KeyInitType;
	typedef const InElementType& ElementInitType;
	enum { bAllowDuplicateKeys = bInAllowDuplicateKeys };

	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	static FORCEINLINE bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	template <typename ComparableKey>
	static FORCEINLINE bool Matches(KeyInitType A, const ComparableKey& B) { return A == B; }
	static FORCEINLINE uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
	template <typename ComparableKey>
	static FORCEINLINE uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

// Wraps a slot index. It survives additions and the removal of other elements, but not compaction
// or sorting. Once its own element is removed, the next addition reuses the slot, so an old id can
// then name a different element.
class FSetElementId
{
public:
	FSetElementId() = default;
	// Tests only for INDEX_NONE. TSet::IsValidId also checks that the slot exists and is occupied.
	FORCEINLINE bool IsValidId() const { return Index != INDEX_NONE; }
	FORCEINLINE int32 AsInteger() const { return Index; }
	static FORCEINLINE FSetElementId FromInteger(int32 Integer) { FSetElementId Id; Id.Index = Integer; return Id; }
	FORCEINLINE bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }
	FORCEINLINE bool operator!=(const FSetElementId& Other) const { return Index != Other.Index; }
private:
	int32 Index = INDEX_NONE;
};

namespace UE::Core::Private
{
	// The slot storage shared by TSet (and through it TMap): a sparse array with a LIFO free list
	// and hash chains.
	template <typename ElementType, typename KeyFuncs>
	class TSparseHashStorage
	{
	public:
		typedef typename KeyFuncs::KeyInitType KeyInitType;

		TSparseHashStorage() = default;
		TSparseHashStorage(const TSparseHashStorage& Other) { CopyFrom(Other); }
		TSparseHashStorage(TSparseHashStorage&& Other) noexcept { MoveFrom(Other); }
		~TSparseHashStorage() { Clear(0, false); }

		TSparseHashStorage& operator=(const TSparseHashStorage& Other)
		{
			// Without this test, self-assignment would clear the elements before copying them.
			if (this != &Other)
			{
				Clear(0, false);
				CopyFrom(Other);
			}
			return *this;
		}
		TSparseHashStorage& operator=(TSparseHashStorage&& Other) noexcept
		{
			if (this != &Other)
			{
				Clear(0, false);
				MoveFrom(Other);
			}
			return *this;
		}

		int32 Num() const { return NumElements; }
		int32 GetMaxIndex() const { return Slots.Num(); }
		// The range test comes first, so INDEX_NONE and indices past the end give false instead of
		// reading a slot.
		bool IsAllocated(int32 Index) const { return Index >= 0 && Index < Slots.Num() && Slots[Index].bAllocated; }
		ElementType& At(int32 Index) { check(IsAllocated(Index)); return *Slots[Index].Get(); }
		const ElementType& At(int32 Index) const { check(IsAllocated(Index)); return *Slots[Index].Get(); }

		template <typename ComparableKey>
		int32 FindIndex(const ComparableKey& Key) const
		{
			// Needed for more than speed: an empty storage may have no buckets at all, and the
			// lookup below would then read outside the array.
			if (NumElements == 0)
			{
				return INDEX_NONE;
			}
			const uint32 Hash = KeyFuncs::GetKeyHash(Key);
			// The mask replaces a modulo and works because the bucket count is a power of two:
			// with 8 buckets, hash 13 goes to 13 & 7 = 5.
			for (int32 Index = Buckets[Hash & (Buckets.Num() - 1)]; Index != INDEX_NONE; Index = Slots[Index].HashNext)
			{
				// Comparing the cached hashes first avoids most key comparisons between different
				// keys that share a bucket.
				if (Slots[Index].Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Slots[Index].Get()), Key))
				{
					return Index;
				}
			}
			return INDEX_NONE;
		}

		// Adds an element; when duplicates are not allowed and the key exists, the existing element is
		// replaced in place. Returns the slot index.
		template <typename ArgType>
		int32 Emplace(ArgType&& Arg, bool* bIsAlreadyInSet)
		{
			// Built before any slot changes, so Arg may refer to an element already in this
			// storage even if Slots has to grow.
			ElementType NewElement(Forward<ArgType>(Arg));
			const uint32 Hash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(NewElement));
			if constexpr (!KeyFuncs::bAllowDuplicateKeys)
			{
				const int32 Existing = FindIndex(KeyFuncs::GetSetKey(NewElement));
				if (Existing != INDEX_NONE)
				{
					FSlot& Slot = Slots[Existing];
					// The old element is destroyed and the new one constructed in its place, so
					// the type needs no assignment operator. Hash and chain links stay valid
					// because FindIndex matched on the same hash.
					Slot.Get()->~ElementType();
					new (Slot.Storage) ElementType(MoveTemp(NewElement));
					if (bIsAlreadyInSet)
					{
						*bIsAlreadyInSet = true;
					}
					return Existing;
				}
			}
			if (bIsAlreadyInSet)
			{
				*bIsAlreadyInSet = false;
			}
			int32 Index;
			// The slot freed last is reused first: after removing 2 and then 5, the next additions
			// take 5, then 2, and only then append.
			if (FreeListHead != INDEX_NONE)
			{
				Index = FreeListHead;
				// While a slot is free, HashNext names the next free slot. It must be read before
				// linking overwrites it.
				FreeListHead = Slots[Index].HashNext;
			}
			else
			{
				Index = Slots.AddDefaulted();
			}
			// Fetched only now, because AddDefaulted may have moved the slots in memory.
			FSlot& Slot = Slots[Index];
			new (Slot.Storage) ElementType(MoveTemp(NewElement));
			Slot.bAllocated = true;
			Slot.Hash = Hash;
			++NumElements;
			// Rehash links every occupied slot, this one included, so linking it again would make
			// its chain loop. The flag and hash must be set before this point. The first element
			// creates 8 buckets and the ninth raises them to 16.
			if (NumElements > Buckets.Num())
			{
				Rehash(NumElements);
			}
			else
			{
				LinkToBucket(Index);
			}
			return Index;
		}

		// Index must be occupied. The other elements keep their slots, so their ids stay good.
		void RemoveAt(int32 Index)
		{
			check(IsAllocated(Index));
			FSlot& Slot = Slots[Index];
			// Unlink from its hash chain.
			int32* Link = &Buckets[Slot.Hash & (Buckets.Num() - 1)];
			// Link points at whichever integer refers to the slot, bucket head or previous
			// HashNext, so both cases unlink the same way. The walk ends because every occupied
			// slot is in the chain of its hash.
			while (*Link != Index)
			{
				Link = &Slots[*Link].HashNext;
			}
			*Link = Slot.HashNext;
			Slot.Get()->~ElementType();
			Slot.bAllocated = false;
			// HashNext changes role here, from chain link to free-list link, so the slot must
			// already be out of its chain.
			Slot.HashNext = FreeListHead;
			FreeListHead = Index;
			--NumElements;
		}

		void Clear(int32 ExpectedNumElements, bool bKeepStorage)
		{
			for (FSlot& Slot : Slots)
			{
				if (Slot.bAllocated)
				{
					Slot.Get()->~ElementType();
					// Cleared so that the slot's own destructor does not destroy the element a
					// second time.
					Slot.bAllocated = false;
				}
			}
			if (bKeepStorage)
			{
				Slots.Reset(ExpectedNumElements);
			}
			else
			{
				Slots.Empty(ExpectedNumElements);
			}
			Buckets.Reset();
			FreeListHead = INDEX_NONE;
			NumElements = 0;
			if (ExpectedNumElements > 0)
			{
				// No slots are left, so this only creates empty buckets for the expected count.
				Rehash(ExpectedNumElements);
			}
		}

		// Number is the total to make room for, not an addition to the current count.
		void Reserve(int32 Number)
		{
			Slots.Reserve(Number);
			if (Number > Buckets.Num())
			{
				Rehash(Number);
			}
		}

		// Removes the holes, keeping the order of the elements.
		void CompactStable()
		{
			if (NumElements == Slots.Num())
			{
				return;
			}
			// Moves the elements into a fresh storage with an empty free list, so each one is
			// appended: occupied slots 0, 2 and 5 become 0, 1 and 2. Existing ids and iterators
			// therefore no longer fit.
			TSparseHashStorage Compacted;
			Compacted.Reserve(NumElements);
			for (int32 Index = 0; Index < Slots.Num(); ++Index)
			{
				if (Slots[Index].bAllocated)
				{
					Compacted.Emplace(MoveTemp(*Slots[Index].Get()), nullptr);
				}
			}
			*this = MoveTemp(Compacted);
		}

	private:
		struct FSlot
		{
			// Raw bytes, so a free slot holds no constructed element; only bAllocated tells
			// whether Get may be used.
			alignas(ElementType) unsigned char Storage[sizeof(ElementType)];
			bool bAllocated = false;
			int32 HashNext = INDEX_NONE;
			uint32 Hash = 0;

			FSlot() = default;
			// Moves the element, destroys the source and clears its flag so it is not destroyed
			// twice. Links are copied even for a free slot, since they carry the free list; being
			// indices, they stay right when slots move in memory.
			FSlot(FSlot&& Other) noexcept
				: bAllocated(Other.bAllocated), HashNext(Other.HashNext), Hash(Other.Hash)
			{
				if (Other.bAllocated)
				{
					new (Storage) ElementType(MoveTemp(*Other.Get()));
					Other.Get()->~ElementType();
					Other.bAllocated = false;
				}
			}
			FSlot& operator=(FSlot&&) = delete;
			~FSlot()
			{
				if (bAllocated)
				{
					Get()->~ElementType();
				}
			}
			// std::launder is needed to reach an object created by placement new through a pointer
			// to the byte buffer.
			ElementType* Get() { return std::launder(reinterpret_cast<ElementType*>(Storage)); }
			const ElementType* Get() const { return std::launder(reinterpret_cast<const ElementType*>(Storage)); }
		};

		// Puts the slot at the front of its chain. Its Hash must be set and Buckets must not be
		// empty.
		void LinkToBucket(int32 Index)
		{
			int32& Head = Buckets[Slots[Index].Hash & (Buckets.Num() - 1)];
			Slots[Index].HashNext = Head;
			Head = Index;
		}

		void Rehash(int32 ForNumElements)
		{
			// Starts at 8 and doubles, since the mask needs a power of two: a request for 9 gives
			// 16, and 100 gives 128.
			int32 NumBuckets = 8;
			while (NumBuckets < ForNumElements)
			{
				NumBuckets *= 2;
			}
			Buckets.Reset(NumBuckets);
			for (int32 I = 0; I < NumBuckets; ++I)
			{
				Buckets.Add(INDEX_NONE);
			}
			for (int32 Index = 0; Index < Slots.Num(); ++Index)
			{
				// Holes must be skipped: their HashNext holds the free list, which linking would
				// destroy. Cached hashes are used, so no key is hashed again.
				if (Slots[Index].bAllocated)
				{
					LinkToBucket(Index);
				}
			}
		}

		// Expects this storage to be empty. Because slot indices match the source, chain links,
		// buckets and the free list can be copied as they are, without rehashing.
		void CopyFrom(const TSparseHashStorage& Other)
		{
			// Same slot layout (holes included), so iteration order is preserved.
			Slots.Reserve(Other.Slots.Num());
			for (int32 Index = 0; Index < Other.Slots.Num(); ++Index)
			{
				FSlot& Slot = Slots[Slots.AddDefaulted()];
				const FSlot& Source = Other.Slots[Index];
				Slot.bAllocated = Source.bAllocated;
				Slot.HashNext = Source.HashNext;
				Slot.Hash = Source.Hash;
				if (Source.bAllocated)
				{
					new (Slot.Storage) ElementType(*Source.Get());
				}
			}
			Buckets = Other.Buckets;
			FreeListHead = Other.FreeListHead;
			NumElements = Other.NumElements;
		}

		// Expects this storage to be cleared already. Resetting the count in Other makes lookups
		// there return before they touch the buckets it gave up.
		void MoveFrom(TSparseHashStorage& Other)
		{
			Slots = MoveTemp(Other.Slots);
			Buckets = MoveTemp(Other.Buckets);
			FreeListHead = Other.FreeListHead;
			NumElements = Other.NumElements;
			Other.FreeListHead = INDEX_NONE;
			Other.NumElements = 0;
		}

		TArray<FSlot> Slots;
		TArray<int32> Buckets;
		int32 FreeListHead = INDEX_NONE;
		int32 NumElements = 0;
	};

	// Iterates the allocated slots of a container that offers GetMaxIndex/IsAllocated/At/RemoveAt.
	template <typename StorageType, typename ElementType>
	class TSparseIterator
	{
	public:
		// Holds an index, not an element pointer, so it still works if the slots move. The
		// constructor skips leading holes, which puts begin() on the first element.
		TSparseIterator(StorageType& InStorage, int32 StartIndex = 0) : Storage(&InStorage), Index(StartIndex) { SkipHoles(); }
		TSparseIterator& operator++() { ++Index; SkipHoles(); return *this; }
		ElementType& operator*() const { return Storage->At(Index); }
		ElementType* operator->() const { return &Storage->At(Index); }
		explicit operator bool() const { return Index < Storage->GetMaxIndex(); }
		bool operator!() const { return !(bool)*this; }
		bool operator==(const TSparseIterator& Other) const { return Index == Other.Index && Storage == Other.Storage; }
		bool operator!=(const TSparseIterator& Other) const { return !(*this == Other); }
		int32 GetIndex() const { return Index; }
		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }
		void RemoveCurrent() { Storage->RemoveAt(Index); }
	private:
		void SkipHoles()
		{
			while (Index < Storage->GetMaxIndex() && !Storage->IsAllocated(Index))
			{
				++Index;
			}
		}
		StorageType* Storage;
		int32 Index;
	};
}

template <typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	typedef UE::Core::Private::TSparseHashStorage<InElementType, KeyFuncs> StorageType;
public:
	typedef InElementType ElementType;
	typedef typename KeyFuncs::KeyInitType KeyInitType;
	typedef typename KeyFuncs::ElementInitType ElementInitType;
	typedef UE::Core::Private::TSparseIterator<StorageType, ElementType> TIterator;
	typedef UE::Core::Private::TSparseIterator<const StorageType, const ElementType> TConstIterator;

	TSet() = default;
	TSet(std::initializer_list<ElementType> InitList) { Append(InitList); }
	explicit TSet(const TArray<ElementType>& InArray) { Append(InArray); }

	int32 Num() const { return Storage.Num(); }
	bool IsEmpty() const { return Storage.Num() == 0; }
	int32 GetMaxIndex() const { return Storage.GetMaxIndex(); }

	// Replaces an equal element when duplicates are not allowed; the flag then reports true, yet
	// the new element is the one kept.
	FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return FSetElementId::FromInteger(Storage.Emplace(InElement, bIsAlreadyInSetPtr)); }
	FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return FSetElementId::FromInteger(Storage.Emplace(MoveTemp(InElement), bIsAlreadyInSetPtr)); }
	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr) { return FSetElementId::FromInteger(Storage.Emplace(ElementType(Forward<ArgType>(Arg)), bIsAlreadyInSetPtr)); }

	// Keeps the stored element when the key exists, where Add would replace it.
	ElementType& FindOrAdd(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		int32 Index = Storage.FindIndex(KeyFuncs::GetSetKey(InElement));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Index != INDEX_NONE;
		}
		if (Index == INDEX_NONE)
		{
			Index = Storage.Emplace(InElement, nullptr);
		}
		return Storage.At(Index);
	}

	template <typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& InElements) { for (const ElementType& E : InElements) { Add(E); } }
	void Append(std::initializer_list<ElementType> InitList) { for (const ElementType& E : InitList) { Add(E); } }
	void Append(const TSet& OtherSet) { for (const ElementType& E : OtherSet) { Add(E); } }

	FSetElementId FindId(KeyInitType Key) const { return FSetElementId::FromInteger(Storage.FindIndex(Key)); }
	ElementType* Find(KeyInitType Key) { const int32 I = Storage.FindIndex(Key); return I == INDEX_NONE ? nullptr : &Storage.At(I); }
	const ElementType* Find(KeyInitType Key) const { const int32 I = Storage.FindIndex(Key); return I == INDEX_NONE ? nullptr : &Storage.At(I); }
	bool Contains(KeyInitType Key) const { return Storage.FindIndex(Key) != INDEX_NONE; }
	// The hash passed in is ignored; FindIndex computes it from Key.
	template <typename ComparableKey>
	ElementType* FindByHash(uint32, const ComparableKey& Key) { const int32 I = Storage.FindIndex(Key); return I == INDEX_NONE ? nullptr : &Storage.At(I); }

	int32 Remove(KeyInitType Key)
	{
		int32 Removed = 0;
		// Searches afresh after each removal, since the removed slot's link now belongs to the
		// free list. Without duplicates one pass is enough.
		for (int32 I = Storage.FindIndex(Key); I != INDEX_NONE; I = Storage.FindIndex(Key))
		{
			Storage.RemoveAt(I);
			++Removed;
			if constexpr (!KeyFuncs::bAllowDuplicateKeys)
			{
				break;
			}
		}
		return Removed;
	}
	void Remove(FSetElementId ElementId) { Storage.RemoveAt(ElementId.AsInteger()); }

	bool IsValidId(FSetElementId Id) const { return Storage.IsAllocated(Id.AsInteger()); }
	ElementType& operator[](FSetElementId Id) { return Storage.At(Id.AsInteger()); }
	const ElementType& operator[](FSetElementId Id) const { return Storage.At(Id.AsInteger()); }
	ElementType& Get(FSetElementId Id) { return Storage.At(Id.AsInteger()); }
	const ElementType& Get(FSetElementId Id) const { return Storage.At(Id.AsInteger()); }

	void Empty(int32 ExpectedNumElements = 0) { Storage.Clear(ExpectedNumElements, false); }
	// Keeps the slot memory for reuse, while Empty lets it go.
	void Reset() { Storage.Clear(0, true); }
	void Reserve(int32 Number) { Storage.Reserve(Number); }
	void Shrink() {}
	void Compact() { Storage.CompactStable(); }
	void CompactStable() { Storage.CompactStable(); }

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& E : *this)
		{
			Result.Add(E);
		}
		return Result;
	}

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// Slots cannot be reordered in place because chains refer to them by index. The elements
		// are copied out, sorted, and added to the emptied set, so slot order becomes sorted order
		// and old ids no longer hold.
		TArray<ElementType> Elements = Array();
		Elements.Sort(Predicate);
		Empty(Elements.Num());
		for (ElementType& E : Elements)
		{
			Add(MoveTemp(E));
		}
	}
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		TArray<ElementType> Elements = Array();
		Elements.StableSort(Predicate);
		Empty(Elements.Num());
		for (ElementType& E : Elements)
		{
			Add(MoveTemp(E));
		}
	}

	// For keys in both sets the result holds OtherSet's element, because Append replaces on a
	// match. Intersect and Difference take their elements from this set.
	TSet Union(const TSet& OtherSet) const { TSet Result(*this); Result.Append(OtherSet); return Result; }
	TSet Intersect(const TSet& OtherSet) const { TSet Result; for (const ElementType& E : *this) { if (OtherSet.Contains(KeyFuncs::GetSetKey(E))) { Result.Add(E); } } return Result; }
	TSet Difference(const TSet& OtherSet) const { TSet Result; for (const ElementType& E : *this) { if (!OtherSet.Contains(KeyFuncs::GetSetKey(E))) { Result.Add(E); } } return Result; }
	// True when OtherSet is empty.
	bool Includes(const TSet& OtherSet) const { for (const ElementType& E : OtherSet) { if (!Contains(KeyFuncs::GetSetKey(E))) { return false; } } return true; }

	TIterator CreateIterator() { return TIterator(Storage); }
	TConstIterator CreateConstIterator() const { return TConstIterator(Storage); }
	TIterator begin() { return TIterator(Storage); }
	TIterator end() { return TIterator(Storage, Storage.GetMaxIndex()); }
	TConstIterator begin() const { return TConstIterator(Storage); }
	TConstIterator end() const { return TConstIterator(Storage, Storage.GetMaxIndex()); }

private:
	StorageType Storage;
};
