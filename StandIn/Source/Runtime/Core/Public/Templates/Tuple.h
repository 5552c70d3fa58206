// TTuple and TPair. A two-element tuple names its members Key and Value, as the engine's.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <tuple>
#include <type_traits>

// Groups values of mixed types into one object that can be compared, hashed and unpacked into a
// call. The general form keeps them in a std::tuple, while exactly two types select a
// specialisation with plain Key and Value members, so code that touches Elements does not work on
// a pair. MakeTuple builds a tuple that owns its values, Tie builds one that refers to existing
// variables, and GetTypeHash folds the element hashes in order.
template <typename... Types>
struct TTuple
{
	std::tuple<Types...> Elements;

	TTuple() = default;
	template <typename... ArgTypes>
		requires (sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0)
	explicit TTuple(ArgTypes&&... Args) : Elements(Forward<ArgTypes>(Args)...) {}

	template <int32 Index> auto& Get() & { return std::get<Index>(Elements); }
	template <int32 Index> const auto& Get() const& { return std::get<Index>(Elements); }
	template <int32 Index> auto&& Get() && { return std::get<Index>(MoveTemp(Elements)); }

	// Unpacks the stored values behind the extra arguments: ApplyAfter(Func, 1) on a tuple holding
	// 2, 3 and 4 calls Func(1, 2, 3, 4).
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return Func(Forward<ArgTypes>(Args)..., Values...); }, Elements);
	}
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return Func(Values..., Forward<ArgTypes>(Args)...); }, Elements);
	}

	bool operator==(const TTuple& Other) const { return Elements == Other.Elements; }
	bool operator!=(const TTuple& Other) const { return !(*this == Other); }
	bool operator<(const TTuple& Other) const { return Elements < Other.Elements; }

	static constexpr int32 NumElements = int32(sizeof...(Types));
};

template <typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	TTuple() = default;
	template <typename KeyArg, typename ValueArg>
		requires std::is_constructible_v<KeyType, KeyArg&&> && std::is_constructible_v<ValueType, ValueArg&&>
	TTuple(KeyArg&& InKey, ValueArg&& InValue) : Key(Forward<KeyArg>(InKey)), Value(Forward<ValueArg>(InValue)) {}
	// Lets a pair convert implicitly from one with other types, such as TPair<int32, float> to
	// TPair<int64, double>. Both members are copied, even from a temporary.
	template <typename OtherKey, typename OtherValue>
		requires (!std::is_same_v<TTuple<OtherKey, OtherValue>, TTuple<KeyType, ValueType>>) && std::is_constructible_v<KeyType, const OtherKey&> && std::is_constructible_v<ValueType, const OtherValue&>
	TTuple(const TTuple<OtherKey, OtherValue>& Other) : Key(Other.Key), Value(Other.Value) {}

	template <int32 Index> auto& Get() & { if constexpr (Index == 0) { return (Key); } else { return (Value); } }
	template <int32 Index> const auto& Get() const& { if constexpr (Index == 0) { return (Key); } else { return (Value); } }

	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const { return Func(Forward<ArgTypes>(Args)..., Key, Value); }
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const { return Func(Key, Value, Forward<ArgTypes>(Args)...); }

	bool operator==(const TTuple& Other) const { return Key == Other.Key && Value == Other.Value; }
	bool operator!=(const TTuple& Other) const { return !(*this == Other); }
	// Orders by Key, then by Value, using only operator<. For (2, 0) and (2, 5) neither Key is
	// less, so 0 < 5 decides.
	bool operator<(const TTuple& Other) const { return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value); }

	static constexpr int32 NumElements = 2;
};

template <typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

template <typename... Types>
FORCEINLINE TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	return TTuple<std::decay_t<Types>...>(Forward<Types>(Args)...);
}

// The result holds references, so it must not outlive the arguments, and comparing two of them
// compares the variables' current values.
template <typename... Types>
FORCEINLINE TTuple<Types&...> Tie(Types&... Args)
{
	return TTuple<Types&...>(Args...);
}

template <typename KeyType, typename ValueType>
FORCEINLINE uint32 GetTypeHash(const TTuple<KeyType, ValueType>& Tuple)
{
	return HashCombine(GetTypeHash(Tuple.Key), GetTypeHash(Tuple.Value));
}

// Pairs are excluded because they have no Elements member; they hash through the overload above.
template <typename... Types>
	requires (sizeof...(Types) != 2)
FORCEINLINE uint32 GetTypeHash(const TTuple<Types...>& Tuple)
{
	// Starting from zero means an empty tuple hashes to 0, while a single element still passes
	// through HashCombine.
	uint32 Hash = 0;
	std::apply([&Hash](const Types&... Values) { ((Hash = HashCombine(Hash, GetTypeHash(Values))), ...); }, Tuple.Elements);
	return Hash;
}
