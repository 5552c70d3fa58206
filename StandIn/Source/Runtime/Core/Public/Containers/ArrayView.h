// TArrayView / TConstArrayView: a non-owning view of contiguous elements.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"

#include <initializer_list>
#include <type_traits>

// A pointer and a count that own nothing. Copying a view copies neither elements nor storage, and
// the view dangles once the viewed array reallocates or dies. Its accessors are const yet return
// ElementType&, so read-only access comes from a const ElementType, not from a const view.
template <typename InElementType>
class TArrayView
{
public:
	typedef InElementType ElementType;
	typedef int32 SizeType;

	TArrayView() = default;
	TArrayView(ElementType* InData, SizeType InCount) : DataPtr(InData), ArrayNum(InCount) { check(InCount >= 0); }
	// Comparing pointers to arrays permits added const but rejects derived-to-base conversion,
	// which would make indexing step by the wrong element size.
	template <typename OtherElementType, typename Allocator>
		requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	TArrayView(TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num()) {}
	// A const array can be viewed only through const elements, so a view cannot be used to write
	// to it.
	template <typename OtherElementType, typename Allocator>
		requires std::is_const_v<ElementType> && std::is_convertible_v<const OtherElementType (*)[], ElementType (*)[]>
	TArrayView(const TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num()) {}
	template <typename OtherElementType>
		requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	TArrayView(const TArrayView<OtherElementType>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num()) {}
	// Valid only for the full expression that holds the list (a function argument), as the engine's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winit-list-lifetime"
	TArrayView(std::initializer_list<std::remove_const_t<ElementType>> List) requires std::is_const_v<ElementType>
		: DataPtr(List.begin()), ArrayNum(SizeType(List.size())) {}
#pragma GCC diagnostic pop
	// The length comes from the array type. For a string literal it includes the terminator, so
	// "abc" gives a view of 4 characters.
	template <SIZE_T N>
	TArrayView(ElementType (&InArray)[N]) : DataPtr(InArray), ArrayNum(SizeType(N)) {}

	ElementType* GetData() const { return DataPtr; }
	SizeType Num() const { return ArrayNum; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	ElementType& operator[](SizeType Index) const
	{
		if (UNLIKELY(!IsValidIndex(Index)))
		{
			FDebug::IndexOutOfRange(Index, ArrayNum, __FILE__, __LINE__);
		}
		return DataPtr[Index];
	}
	ElementType& Last(SizeType IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }

	// The range must lie wholly inside the view: with five elements, Slice(1, 3) covers indices 1
	// to 3, while Slice(3, 3) fails the check. Left and RightChop clamp instead.
	TArrayView Slice(SizeType Index, SizeType InNum) const
	{
		check(InNum >= 0 && Index >= 0 && Index + InNum <= ArrayNum);
		return TArrayView(DataPtr + Index, InNum);
	}
	// Clamps Count to between 0 and the length, so on three elements Left(10) returns all of them
	// and Left(-2) returns an empty view.
	TArrayView Left(SizeType Count) const { return TArrayView(DataPtr, Count < 0 ? 0 : (Count > ArrayNum ? ArrayNum : Count)); }
	// Drops the first Count elements: RightChop(2) on five leaves the last three. A count beyond
	// the length gives an empty view placed at the end.
	TArrayView RightChop(SizeType Count) const { const SizeType Start = Count < 0 ? 0 : (Count > ArrayNum ? ArrayNum : Count); return TArrayView(DataPtr + Start, ArrayNum - Start); }

	template <typename KeyType>
	SizeType Find(const KeyType& Item) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (DataPtr[I] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	template <typename KeyType>
	bool Contains(const KeyType& Item) const { return Find(Item) != INDEX_NONE; }
	// The returned pointer refers to the viewed storage itself, so changes made through it reach
	// the owner. It is nullptr if nothing matches.
	template <typename PredicateType>
	ElementType* FindByPredicate(PredicateType Pred) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (Pred(DataPtr[I]))
			{
				return DataPtr + I;
			}
		}
		return nullptr;
	}
	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Pred) const { return FindByPredicate(Pred) != nullptr; }

	ElementType* begin() const { return DataPtr; }
	ElementType* end() const { return DataPtr + ArrayNum; }

private:
	ElementType* DataPtr = nullptr;
	SizeType ArrayNum = 0;
};

template <typename ElementType>
using TConstArrayView = TArrayView<const ElementType>;

// These helpers deduce the element type from their argument, so callers need not spell it out.
// Given a const array, the last overload yields a view of const elements.
template <typename ElementType>
TArrayView<ElementType> MakeArrayView(ElementType* Pointer, int32 Size) { return TArrayView<ElementType>(Pointer, Size); }
template <typename ElementType, typename Allocator>
TArrayView<ElementType> MakeArrayView(TArray<ElementType, Allocator>& Other) { return TArrayView<ElementType>(Other); }
template <typename ElementType, typename Allocator>
TArrayView<const ElementType> MakeArrayView(const TArray<ElementType, Allocator>& Other) { return TArrayView<const ElementType>(Other); }
