// TMap and TMultiMap: key/value pairs in a TSet keyed on the pair's Key.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"

// Builds key/value maps on a TSet of pairs in which only Key takes part in hashing and matching.
// TMapBase owns the set and supplies lookup, iteration, sorting and the insertion path,
// EmplaceImpl, that the Add methods of TMap and TMultiMap use. The duplicate flag in the key
// functions decides whether adding an equal key replaces the stored pair or puts another beside
// it. Returned pointers and references lead into the set's slots, so an addition that grows the
// slots can invalidate them.
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs
{
	typedef KeyType KeyInitTypeBase;
	typedef const KeyType& KeyInitType;
	typedef const TPair<KeyType, ValueType>& ElementInitType;
	enum { bAllowDuplicateKeys = bInAllowDuplicateKeys };

	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element.Key; }
	static FORCEINLINE bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	template <typename ComparableKey>
	static FORCEINLINE bool Matches(KeyInitType A, const ComparableKey& B) { return A == B; }
	static FORCEINLINE uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
	template <typename ComparableKey>
	static FORCEINLINE uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

template <typename KeyType, typename ValueType, typename SetAllocator, typename KeyFuncs>
class TMapBase
{
public:
	typedef TPair<KeyType, ValueType> ElementType;
	typedef typename KeyFuncs::KeyInitType KeyInitType;
	typedef TSet<ElementType, KeyFuncs, SetAllocator> ElementSetType;

	template <bool bConst>
	class TBaseIterator
	{
		typedef std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator> SetItType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> PairType;
	public:
		explicit TBaseIterator(const SetItType& InIt) : It(InIt) {}
		TBaseIterator& operator++() { ++It; return *this; }
		explicit operator bool() const { return (bool)It; }
		bool operator!() const { return !(bool)It; }
		bool operator==(const TBaseIterator& Other) const { return It == Other.It; }
		bool operator!=(const TBaseIterator& Other) const { return It != Other.It; }
		PairType& operator*() const { return *It; }
		PairType* operator->() const { return &*It; }
		// Const even on the mutable iterator: the set chose the pair's hash chain from its key, so
		// a changed key could no longer be found. The dereference operators expose the whole pair,
		// and callers must leave its Key alone there too.
		const KeyType& Key() const { return It->Key; }
		std::conditional_t<bConst, const ValueType&, ValueType&> Value() const { return It->Value; }
		FSetElementId GetId() const { return It.GetId(); }
	protected:
		SetItType It;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		explicit TIterator(typename ElementSetType::TIterator InIt) : TBaseIterator<false>(InIt) {}
		// Leaves the iterator on the emptied slot. Advance it before reading again; the increment
		// skips the hole.
		void RemoveCurrent() { this->It.RemoveCurrent(); }
	};
	typedef TBaseIterator<true> TConstIterator;
	typedef TIterator TRangedForIterator;
	typedef TConstIterator TRangedForConstIterator;

	int32 Num() const { return Pairs.Num(); }
	bool IsEmpty() const { return Pairs.IsEmpty(); }
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }
	void Shrink() {}
	void Compact() { Pairs.Compact(); }
	void CompactStable() { Pairs.CompactStable(); }

	// With duplicate keys this returns the first match in the hash chain: normally the pair linked
	// last, but after a rehash the one in the highest slot. The pointer is null when the key is
	// absent.
	ValueType* Find(KeyInitType Key) { ElementType* Pair = Pairs.Find(Key); return Pair ? &Pair->Value : nullptr; }
	const ValueType* Find(KeyInitType Key) const { const ElementType* Pair = Pairs.Find(Key); return Pair ? &Pair->Value : nullptr; }
	// Returns a copy, so changing the result does not affect the map. A missing key yields
	// ValueType(), for example 0 for an integer or null for a pointer.
	ValueType FindRef(KeyInitType Key) const { const ValueType* Value = Find(Key); return Value ? *Value : ValueType(); }
	ValueType FindRef(KeyInitType Key, ValueType DefaultValue) const { const ValueType* Value = Find(Key); return Value ? *Value : DefaultValue; }
	// The key must be present; use Find when it may be absent.
	ValueType& FindChecked(KeyInitType Key) { ValueType* Value = Find(Key); check(Value != nullptr); return *Value; }
	const ValueType& FindChecked(KeyInitType Key) const { const ValueType* Value = Find(Key); check(Value != nullptr); return *Value; }
	bool Contains(KeyInitType Key) const { return Pairs.Contains(Key); }

	// Values are not hashed, so this scans every pair and returns the key of the first match in
	// slot order.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	template <typename Allocator>
	int32 GetKeys(TArray<KeyType, Allocator>& OutKeys) const
	{
		OutKeys.Reset();
		// Filters out repeated keys, which a multimap can hold. Pairs (A,1), (B,2), (A,3) give the
		// array A, B and a return value of 2.
		TSet<KeyType> Seen;
		for (const ElementType& Pair : Pairs)
		{
			bool bAlready = false;
			Seen.Add(Pair.Key, &bAlready);
			if (!bAlready)
			{
				OutKeys.Add(Pair.Key);
			}
		}
		return OutKeys.Num();
	}
	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	// Unlike GetKeys, this writes one entry per pair, repeated keys included. Entry i therefore
	// belongs with entry i of GenerateValueArray as long as the map is not changed between the two
	// calls.
	template <typename Allocator>
	void GenerateKeyArray(TArray<KeyType, Allocator>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
	}

	template <typename Allocator>
	void GenerateValueArray(TArray<ValueType, Allocator>& OutArray) const
	{
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	// Sorting rebuilds the set, so earlier element ids and value pointers no longer hold. The
	// order is not maintained afterwards: a later addition goes into a free slot or at the end.
	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}
	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}
	template <typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}
	template <typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	TArray<ElementType> Array() const { return Pairs.Array(); }

	// With unique keys, equal counts plus a match for each pair here are enough; Other cannot then
	// hold an extra key. Slot order plays no part.
	bool OrderIndependentCompareEqual(const TMapBase& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	TIterator CreateIterator() { return TIterator(Pairs.CreateIterator()); }
	TConstIterator CreateConstIterator() const { return TConstIterator(Pairs.CreateConstIterator()); }
	TIterator begin() { return TIterator(Pairs.begin()); }
	TIterator end() { return TIterator(Pairs.end()); }
	TConstIterator begin() const { return TConstIterator(Pairs.begin()); }
	TConstIterator end() const { return TConstIterator(Pairs.end()); }

protected:
	// The pair is built before the set is touched, so Key and Value may refer to entries of this
	// same map. Add returns an id, which is then turned into a reference to the value in its final
	// slot.
	template <typename KeyArg, typename ValueArg>
	ValueType& EmplaceImpl(KeyArg&& Key, ValueArg&& Value)
	{
		const FSetElementId Id = Pairs.Add(ElementType(Forward<KeyArg>(Key), Forward<ValueArg>(Value)));
		return Pairs[Id].Value;
	}

	ElementSetType Pairs;
};

template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap : public TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>
{
	typedef TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs> Super;
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef typename Super::KeyInitType KeyInitType;
	typedef typename Super::ElementType ElementType;

	TMap() = default;
	TMap(std::initializer_list<TPair<KeyType, ValueType>> InitList)
	{
		// Sized for the whole list, though repeated keys may leave fewer pairs. The last one wins:
		// {1,a}, {1,b} leaves only {1,b}.
		this->Reserve(int32(InitList.size()));
		for (const TPair<KeyType, ValueType>& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Adds the pair; when the key exists, the whole pair is replaced (the stored key too).
	ValueType& Add(const KeyType& Key, const ValueType& Value) { return this->EmplaceImpl(Key, Value); }
	ValueType& Add(const KeyType& Key, ValueType&& Value) { return this->EmplaceImpl(Key, MoveTemp(Value)); }
	ValueType& Add(KeyType&& Key, const ValueType& Value) { return this->EmplaceImpl(MoveTemp(Key), Value); }
	ValueType& Add(KeyType&& Key, ValueType&& Value) { return this->EmplaceImpl(MoveTemp(Key), MoveTemp(Value)); }
	// Overwrites the value of an existing key with ValueType(). Use FindOrAdd to keep what is
	// there.
	ValueType& Add(const KeyType& Key) { return this->EmplaceImpl(Key, ValueType()); }
	ValueType& Add(KeyType&& Key) { return this->EmplaceImpl(MoveTemp(Key), ValueType()); }
	ValueType& Add(const TPair<KeyType, ValueType>& Pair) { return this->EmplaceImpl(Pair.Key, Pair.Value); }

	// Constructs the key and value from the arguments first, then follows the same path as Add, so
	// an existing pair is replaced.
	template <typename KeyArg, typename ValueArg>
	ValueType& Emplace(KeyArg&& Key, ValueArg&& Value) { return this->EmplaceImpl(KeyType(Forward<KeyArg>(Key)), ValueType(Forward<ValueArg>(Value))); }
	template <typename KeyArg>
	ValueType& Emplace(KeyArg&& Key) { return this->EmplaceImpl(KeyType(Forward<KeyArg>(Key)), ValueType()); }

	// Returns the existing value unchanged, or adds a default one. A miss costs a second lookup
	// inside Add.
	ValueType& FindOrAdd(const KeyType& Key)
	{
		if (ValueType* Existing = this->Find(Key))
		{
			return *Existing;
		}
		return Add(Key);
	}
	ValueType& FindOrAdd(KeyType&& Key)
	{
		if (ValueType* Existing = this->Find(Key))
		{
			return *Existing;
		}
		// Find took the key by const reference, so it is still intact here and can be moved into
		// the new pair.
		return Add(MoveTemp(Key));
	}
	// Value is used only when the key is absent; on a hit it is neither stored nor moved from.
	template <typename ValueArg>
	ValueType& FindOrAdd(const KeyType& Key, ValueArg&& Value)
	{
		if (ValueType* Existing = this->Find(Key))
		{
			return *Existing;
		}
		return Emplace(Key, Forward<ValueArg>(Value));
	}

	int32 Remove(KeyInitType Key) { return this->Pairs.Remove(Key); }

	// On a miss this returns false and leaves OutRemovedValue as it was.
	bool RemoveAndCopyValue(KeyInitType Key, ValueType& OutRemovedValue)
	{
		const FSetElementId Id = this->Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		// The value must be moved out first, because Remove destroys the pair. Removing by id also
		// saves a second key lookup.
		OutRemovedValue = MoveTemp(this->Pairs[Id].Value);
		this->Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyInitType Key)
	{
		const FSetElementId Id = this->Pairs.FindId(Key);
		check(Id.IsValidId());
		// Taken before the removal, which ends the life of the stored value.
		ValueType Result = MoveTemp(this->Pairs[Id].Value);
		this->Pairs.Remove(Id);
		return Result;
	}

	// On a shared key the pair from OtherMap replaces the one here.
	void Append(const TMap& OtherMap)
	{
		for (const ElementType& Pair : OtherMap)
		{
			Add(Pair.Key, Pair.Value);
		}
	}
	void Append(TMap&& OtherMap)
	{
		for (ElementType& Pair : OtherMap)
		{
			Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
		// The loop left moved-from pairs behind, whose keys may no longer fit their hash chains,
		// so they are dropped. OtherMap ends up empty.
		OtherMap.Reset();
	}

	// Pred receives the whole pair. Matches are copied in slot order and this map stays unchanged.
	template <typename PredicateType>
	TMap FilterByPredicate(PredicateType Pred) const
	{
		TMap Result;
		for (const ElementType& Pair : *this)
		{
			if (Pred(Pair))
			{
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	// Does not insert a missing key, unlike std::map; the key must already exist.
	ValueType& operator[](KeyInitType Key) { return this->FindChecked(Key); }
	const ValueType& operator[](KeyInitType Key) const { return this->FindChecked(Key); }
};

// Keeps every added pair, even when key and value both repeat. Operations that look at the value,
// count a key or collect its values scan all the pairs instead of following a hash chain, so they
// cost time in proportion to the whole map.
template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMultiMap : public TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>
{
	typedef TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs> Super;
public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef typename Super::KeyInitType KeyInitType;
	typedef typename Super::ElementType ElementType;

	ValueType& Add(const KeyType& Key, const ValueType& Value) { return this->EmplaceImpl(Key, Value); }
	// Unique here means the key and value together: with (A,1) stored, adding (A,2) still creates
	// a second pair, while adding (A,1) returns the stored value.
	ValueType& AddUnique(const KeyType& Key, const ValueType& Value)
	{
		if (ValueType* Found = FindPair(Key, Value))
		{
			return *Found;
		}
		return Add(Key, Value);
	}

	ValueType* FindPair(KeyInitType Key, const ValueType& Value)
	{
		for (ElementType& Pair : this->Pairs)
		{
			if (Pair.Key == Key && Pair.Value == Value)
			{
				return &Pair.Value;
			}
		}
		return nullptr;
	}

	// Appends to OutValues without clearing it. Results come in slot order whatever bMaintainOrder
	// says.
	template <typename Allocator>
	void MultiFind(KeyInitType Key, TArray<ValueType, Allocator>& OutValues, bool bMaintainOrder = false) const
	{
		for (const ElementType& Pair : this->Pairs)
		{
			if (Pair.Key == Key)
			{
				OutValues.Add(Pair.Value);
			}
		}
		(void)bMaintainOrder;
	}

	// Declared again because the Num overload below would otherwise hide the inherited one.
	int32 Num() const { return Super::Num(); }
	int32 Num(KeyInitType Key) const
	{
		int32 Count = 0;
		for (const ElementType& Pair : this->Pairs)
		{
			Count += Pair.Key == Key ? 1 : 0;
		}
		return Count;
	}

	// Removes every pair with this key and returns how many there were.
	int32 Remove(KeyInitType Key) { return this->Pairs.Remove(Key); }
	int32 Remove(KeyInitType Key, const ValueType& Value)
	{
		int32 Removed = 0;
		for (auto It = this->CreateIterator(); It; ++It)
		{
			if (It.Key() == Key && It.Value() == Value)
			{
				// Removal only empties the slot and moves no other pair, so the loop can carry on
				// with the next increment.
				It.RemoveCurrent();
				++Removed;
			}
		}
		return Removed;
	}
	// Removes at most one pair, the first match in slot order, and returns 1 or 0.
	int32 RemoveSingle(KeyInitType Key, const ValueType& Value)
	{
		for (auto It = this->CreateIterator(); It; ++It)
		{
			if (It.Key() == Key && It.Value() == Value)
			{
				It.RemoveCurrent();
				return 1;
			}
		}
		return 0;
	}
};
