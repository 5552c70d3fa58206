// Type-erased operations on TArray/TMap/TSet values, made by the generated code for each
// container type a reflected property uses. The container properties and their script helpers
// work through these, so element equality and hashing are those of the C++ types (FString keys
// ignore case).
#pragma once

#include "CoreMinimal.h"

#include <new>

/** Operations on one TArray type. */
struct FScriptArrayOps
{
	virtual ~FScriptArrayOps() = default;

	// Callers that provide storage for a container need the size and alignment given here before
	// they call Construct.
	virtual int32 GetSize() const = 0;
	virtual int32 GetAlignment() const = 0;
	// Expects raw memory; running it over a live container would lose that container's contents
	// without destroying them.
	virtual void Construct(void* Array) const = 0;
	virtual void Destruct(void* Array) const = 0;
	// Both sides must already be constructed containers of the type these operations were made
	// for, as assignment does not create the destination.
	virtual void Assign(void* Dest, const void* Src) const = 0;
	virtual void MoveAssign(void* Dest, void* Src) const = 0;

	virtual int32 Num(const void* Array) const = 0;
	// Takes a const array but returns a writable address, which goes stale once the array
	// reallocates.
	virtual uint8* GetData(const void* Array) const = 0;
	/** Appends Count default-constructed elements; returns the index of the first. */
	virtual int32 AddDefaulted(void* Array, int32 Count) const = 0;
	virtual void InsertDefaulted(void* Array, int32 Index, int32 Count) const = 0;
	virtual void RemoveAt(void* Array, int32 Index, int32 Count) const = 0;
	virtual void Empty(void* Array, int32 Slack) const = 0;
	virtual void SetNum(void* Array, int32 NewNum) const = 0;
	virtual void Swap(void* Array, int32 A, int32 B) const = 0;
};

/** Operations on one TMap type. Pairs are addressed by their position in iteration order. */
struct FScriptMapOps
{
	virtual ~FScriptMapOps() = default;

	virtual int32 GetSize() const = 0;
	virtual int32 GetAlignment() const = 0;
	virtual void Construct(void* Map) const = 0;
	virtual void Destruct(void* Map) const = 0;
	virtual void Assign(void* Dest, const void* Src) const = 0;
	virtual void MoveAssign(void* Dest, void* Src) const = 0;

	virtual int32 Num(const void* Map) const = 0;
	/** The key and value addresses of every pair, in iteration order. */
	virtual void GetPairs(const void* Map, TArray<TPair<void*, void*>>& OutPairs) const = 0;
	/** The value stored under a key (the key type's own equality and hash), or null. */
	virtual void* FindValue(const void* Map, const void* Key) const = 0;
	/** The key stored in the map that equals Key, or null. */
	virtual void* FindKey(const void* Map, const void* Key) const = 0;
	/** Adds a pair, replacing the pair with an equal key; returns the value address. */
	virtual void* AddPair(void* Map, const void* Key, const void* Value) const = 0;
	/** The value under a key, added default-constructed when missing. */
	virtual void* FindOrAdd(void* Map, const void* Key) const = 0;
	// Returns whether a pair was removed.
	virtual bool Remove(void* Map, const void* Key) const = 0;
	virtual void Empty(void* Map, int32 Slack) const = 0;
	/** Rebuilds the hash after keys were changed in place. */
	virtual void Rehash(void* Map) const = 0;
};

/** Operations on one TSet type. Elements are addressed by their position in iteration order. */
struct FScriptSetOps
{
	virtual ~FScriptSetOps() = default;

	virtual int32 GetSize() const = 0;
	virtual int32 GetAlignment() const = 0;
	virtual void Construct(void* Set) const = 0;
	virtual void Destruct(void* Set) const = 0;
	virtual void Assign(void* Dest, const void* Src) const = 0;
	virtual void MoveAssign(void* Dest, void* Src) const = 0;

	virtual int32 Num(const void* Set) const = 0;
	// Replaces whatever OutElements held with the address of each element. The addresses hold only
	// until the set is changed.
	virtual void GetElements(const void* Set, TArray<void*>& OutElements) const = 0;
	// Returns the address of the stored element that equals Element, or null when there is none.
	virtual void* Find(const void* Set, const void* Element) const = 0;
	/** Adds an element, replacing an equal one; returns its address. */
	virtual void* Add(void* Set, const void* Element) const = 0;
	virtual bool Remove(void* Set, const void* Element) const = 0;
	virtual void Empty(void* Set, int32 Slack) const = 0;
	// Needed after elements were edited in place through the addresses handed out above, because
	// lookups depend on the hash each element had when it was added.
	virtual void Rehash(void* Set) const = 0;
};

// Lifetime and assignment code shared by the array, map and set operations. The casts are
// unchecked, so each pointer must really refer to a ContainerType.
template<typename ContainerType>
struct TScriptContainerOpsCommon
{
	// Placement new builds the container in the caller's memory and allocates nothing for the
	// container object itself. The global form is named so that an operator new declared by the
	// type cannot take its place.
	static void Construct(void* C) { ::new (C) ContainerType(); }
	// Ends the container's lifetime but leaves its memory to whoever provided it.
	static void Destruct(void* C) { static_cast<ContainerType*>(C)->~ContainerType(); }
	static void Assign(void* Dest, const void* Src) { *static_cast<ContainerType*>(Dest) = *static_cast<const ContainerType*>(Src); }
	// The source stays a constructed object after the move and still has to be destructed.
	static void MoveAssign(void* Dest, void* Src) { *static_cast<ContainerType*>(Dest) = MoveTemp(*static_cast<ContainerType*>(Src)); }
};

template<typename ArrayType>
struct TScriptArrayOps final : public FScriptArrayOps
{
	using ElementType = typename ArrayType::ElementType;
	using Common = TScriptContainerOpsCommon<ArrayType>;

	// Hands out one shared instance per array type, built on the first call. It has no data
	// members, so the same pointer can serve every array of that type, and callers must not delete
	// it.
	static const FScriptArrayOps* Get()
	{
		static const TScriptArrayOps Ops;
		return &Ops;
	}

	static ArrayType& As(void* A) { return *static_cast<ArrayType*>(A); }
	static const ArrayType& As(const void* A) { return *static_cast<const ArrayType*>(A); }

	virtual int32 GetSize() const override { return sizeof(ArrayType); }
	virtual int32 GetAlignment() const override { return alignof(ArrayType); }
	virtual void Construct(void* A) const override { Common::Construct(A); }
	virtual void Destruct(void* A) const override { Common::Destruct(A); }
	virtual void Assign(void* Dest, const void* Src) const override { Common::Assign(Dest, Src); }
	virtual void MoveAssign(void* Dest, void* Src) const override { Common::MoveAssign(Dest, Src); }

	virtual int32 Num(const void* A) const override { return As(A).Num(); }
	// The const_cast lets one entry point serve both reading and writing; a caller that was given
	// a const array must not write through the result.
	virtual uint8* GetData(const void* A) const override { return (uint8*)const_cast<ElementType*>(As(A).GetData()); }
	// The index is taken before anything is added. With 3 elements and a Count of 2, the new ones
	// land at 3 and 4 and the result is 3. A Count of zero or less adds nothing and returns the
	// current length.
	virtual int32 AddDefaulted(void* A, int32 Count) const override
	{
		ArrayType& Array = As(A);
		const int32 First = Array.Num();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Array.Emplace();
		}
		return First;
	}
	virtual void InsertDefaulted(void* A, int32 Index, int32 Count) const override
	{
		ArrayType& Array = As(A);
		// Each pass inserts at the same Index and pushes the earlier insertions up. For [a, b]
		// with Index 1 and Count 2, the array becomes [a, new, b] and then [a, new, new, b]. As
		// the new elements are all default-constructed, their order among themselves does not
		// matter.
		for (int32 Step = 0; Step < Count; ++Step)
		{
			Array.EmplaceAt(Index);
		}
	}
	virtual void RemoveAt(void* A, int32 Index, int32 Count) const override { As(A).RemoveAt(Index, Count); }
	virtual void Empty(void* A, int32 Slack) const override { As(A).Empty(Slack); }
	virtual void SetNum(void* A, int32 NewNum) const override
	{
		ArrayType& Array = As(A);
		// Shrinking from 5 to 2 removes 3 elements starting at index 2, while growing from 2 to 5
		// appends 3 defaults. An equal length takes the second branch with a count of zero and
		// changes nothing.
		if (NewNum < Array.Num())
		{
			Array.RemoveAt(NewNum, Array.Num() - NewNum);
		}
		else
		{
			AddDefaulted(A, NewNum - Array.Num());
		}
	}
	virtual void Swap(void* A, int32 First, int32 Second) const override { As(A).Swap(First, Second); }
};

template<typename MapType>
struct TScriptMapOps final : public FScriptMapOps
{
	using KeyType = typename MapType::KeyType;
	using ValueType = typename MapType::ValueType;
	using Common = TScriptContainerOpsCommon<MapType>;

	// One shared, stateless instance per map type, as for arrays.
	static const FScriptMapOps* Get()
	{
		static const TScriptMapOps Ops;
		return &Ops;
	}

	static MapType& As(void* M) { return *static_cast<MapType*>(M); }
	// Drops const so that lookups and iteration can hand out writable addresses through the
	// untyped interface. The methods that use it do not alter the map themselves.
	static MapType& AsMutable(const void* M) { return *static_cast<MapType*>(const_cast<void*>(M)); }

	virtual int32 GetSize() const override { return sizeof(MapType); }
	virtual int32 GetAlignment() const override { return alignof(MapType); }
	virtual void Construct(void* M) const override { Common::Construct(M); }
	virtual void Destruct(void* M) const override { Common::Destruct(M); }
	virtual void Assign(void* Dest, const void* Src) const override { Common::Assign(Dest, Src); }
	virtual void MoveAssign(void* Dest, void* Src) const override { Common::MoveAssign(Dest, Src); }

	virtual int32 Num(const void* M) const override { return AsMutable(M).Num(); }
	virtual void GetPairs(const void* M, TArray<TPair<void*, void*>>& OutPairs) const override
	{
		// Clears results left from an earlier call, so that positions in OutPairs match the map's
		// iteration order from zero.
		OutPairs.Reset();
		for (auto& Pair : AsMutable(M))
		{
			// The key address is writable too. Changing a key through it leaves the map's hash out
			// of date until Rehash is called.
			OutPairs.Add(TPair<void*, void*>((void*)&Pair.Key, (void*)&Pair.Value));
		}
	}
	virtual void* FindValue(const void* M, const void* Key) const override
	{
		// Key must point to a live KeyType; nothing checks this, and a null Key would be
		// dereferenced.
		return AsMutable(M).Find(*static_cast<const KeyType*>(Key));
	}
	virtual void* FindKey(const void* M, const void* Key) const override
	{
		const KeyType& Wanted = *static_cast<const KeyType*>(Key);
		// Find yields only the value's address, so the lookup settles whether the key exists and
		// the loop below then looks for the pair that owns that value. A hit therefore costs a
		// scan of the pairs, while a miss returns at once.
		ValueType* Value = AsMutable(M).Find(Wanted);
		if (!Value)
		{
			return nullptr;
		}
		for (auto& Pair : AsMutable(M))
		{
			// Compares addresses, not contents, so two pairs with equal values cannot be confused.
			// The key returned is the stored one, which may differ from the key asked for: with
			// FString keys, a search for "abc" can return a stored "ABC".
			if (&Pair.Value == Value)
			{
				return (void*)&Pair.Key;
			}
		}
		return nullptr;
	}
	virtual void* AddPair(void* M, const void* Key, const void* Value) const override
	{
		return &As(M).Add(*static_cast<const KeyType*>(Key), *static_cast<const ValueType*>(Value));
	}
	virtual void* FindOrAdd(void* M, const void* Key) const override
	{
		// An existing value is returned untouched, so the caller cannot tell from the result
		// whether the pair was just added.
		return &As(M).FindOrAdd(*static_cast<const KeyType*>(Key));
	}
	virtual bool Remove(void* M, const void* Key) const override
	{
		// The map reports how many pairs it removed; the interface needs only whether there was
		// one.
		return As(M).Remove(*static_cast<const KeyType*>(Key)) > 0;
	}
	virtual void Empty(void* M, int32 Slack) const override { As(M).Empty(Slack); }
	virtual void Rehash(void* M) const override
	{
		MapType& Map = As(M);
		// The pairs are moved out to a separate array first, because adding to the map while
		// iterating over it would disturb the iteration.
		TArray<TPair<KeyType, ValueType>> Pairs;
		for (auto& Pair : Map)
		{
			Pairs.Emplace(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
		// Must come after the pairs are moved out and before they are added back, since the map
		// still holds the moved-from pairs. The old count is passed as slack for the pairs that
		// return.
		Map.Empty(Pairs.Num());
		for (auto& Pair : Pairs)
		{
			// Adding each pair again hashes its key as it is now. If edits made two keys equal,
			// the later pair replaces the earlier one: after the key 2 in {1: a, 2: b} is changed
			// to 1, the result is {1: b} and the count drops from 2 to 1. Addresses fetched before
			// the rehash must not be used afterwards.
			Map.Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
	}
};

template<typename SetType>
struct TScriptSetOps final : public FScriptSetOps
{
	using ElementType = typename SetType::ElementType;
	using Common = TScriptContainerOpsCommon<SetType>;

	// One shared, stateless instance per set type, as for arrays and maps.
	static const FScriptSetOps* Get()
	{
		static const TScriptSetOps Ops;
		return &Ops;
	}

	static SetType& As(void* S) { return *static_cast<SetType*>(S); }
	static SetType& AsMutable(const void* S) { return *static_cast<SetType*>(const_cast<void*>(S)); }

	virtual int32 GetSize() const override { return sizeof(SetType); }
	virtual int32 GetAlignment() const override { return alignof(SetType); }
	virtual void Construct(void* S) const override { Common::Construct(S); }
	virtual void Destruct(void* S) const override { Common::Destruct(S); }
	virtual void Assign(void* Dest, const void* Src) const override { Common::Assign(Dest, Src); }
	virtual void MoveAssign(void* Dest, void* Src) const override { Common::MoveAssign(Dest, Src); }

	virtual int32 Num(const void* S) const override { return AsMutable(S).Num(); }
	virtual void GetElements(const void* S, TArray<void*>& OutElements) const override
	{
		OutElements.Reset();
		for (auto& Element : AsMutable(S))
		{
			// Elements are their own keys, so a write through this address that affects equality
			// or hashing calls for a Rehash.
			OutElements.Add((void*)&Element);
		}
	}
	virtual void* Find(const void* S, const void* Element) const override
	{
		return AsMutable(S).Find(*static_cast<const ElementType*>(Element));
	}
	virtual void* Add(void* S, const void* Element) const override
	{
		SetType& Set = As(S);
		// Add returns an identifier of the element's place in the set, and Get turns that into the
		// element itself, whose address is returned.
		return &Set.Get(Set.Add(*static_cast<const ElementType*>(Element)));
	}
	virtual bool Remove(void* S, const void* Element) const override
	{
		return As(S).Remove(*static_cast<const ElementType*>(Element)) > 0;
	}
	virtual void Empty(void* S, int32 Slack) const override { As(S).Empty(Slack); }
	// Works like the map's Rehash: move everything out, empty the set, add everything back under
	// fresh hashes. Elements that edits made equal collapse into one, so the set may end up
	// smaller.
	virtual void Rehash(void* S) const override
	{
		SetType& Set = As(S);
		TArray<ElementType> Elements;
		for (auto& Element : Set)
		{
			Elements.Add(MoveTemp(Element));
		}
		// Discards the moved-from elements before the real ones return; left in place, they would
		// remain in the set as stray entries.
		Set.Empty(Elements.Num());
		for (auto& Element : Elements)
		{
			Set.Add(MoveTemp(Element));
		}
	}
};
