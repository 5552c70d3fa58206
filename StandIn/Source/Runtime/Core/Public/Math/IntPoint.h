// FIntPoint: a 2D point of int32 (UE::Math::TIntPoint<int32>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	// Implements a pair of integers with arithmetic applied to each component. Results stay in the
	// integer type, so they must fit in it and division drops the fraction. Binary operators
	// return new points, while the compound forms change this one and return it for chaining.
	// Equality and hashing both use X and Y, so points can serve as hash keys.
	template <typename InIntType>
	struct TIntPoint
	{
		using IntType = InIntType;
		IntType X = 0;
		IntType Y = 0;

		static const TIntPoint ZeroValue;
		static const TIntPoint NoneValue;

		constexpr TIntPoint() = default;
		constexpr TIntPoint(IntType InX, IntType InY) : X(InX), Y(InY) {}
		// Fills both components, so 4 gives (4,4); explicit keeps a lone integer from turning into
		// a point unnoticed.
		explicit constexpr TIntPoint(IntType InXY) : X(InXY), Y(InXY) {}
		explicit constexpr TIntPoint(EForceInit) : X(0), Y(0) {}

		constexpr bool operator==(const TIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
		constexpr bool operator!=(const TIntPoint& Other) const { return !(*this == Other); }
		constexpr TIntPoint operator+(const TIntPoint& Other) const { return TIntPoint(X + Other.X, Y + Other.Y); }
		constexpr TIntPoint operator-(const TIntPoint& Other) const { return TIntPoint(X - Other.X, Y - Other.Y); }
		constexpr TIntPoint operator*(IntType Scale) const { return TIntPoint(X * Scale, Y * Scale); }
		// Rounds toward zero: (7,-7) / 2 gives (3,-3). Divisor must not be zero.
		constexpr TIntPoint operator/(IntType Divisor) const { return TIntPoint(X / Divisor, Y / Divisor); }
		TIntPoint& operator+=(const TIntPoint& Other) { X += Other.X; Y += Other.Y; return *this; }
		TIntPoint& operator-=(const TIntPoint& Other) { X -= Other.X; Y -= Other.Y; return *this; }
		TIntPoint& operator*=(IntType Scale) { X *= Scale; Y *= Scale; return *this; }
		TIntPoint& operator/=(IntType Divisor) { X /= Divisor; Y /= Divisor; return *this; }
		// Index 0 is X; any other index gives Y, with no range check.
		IntType& operator[](int32 Index) { return Index == 0 ? X : Y; }
		IntType operator[](int32 Index) const { return Index == 0 ? X : Y; }

		constexpr IntType GetMax() const { return FMath::Max(X, Y); }
		constexpr IntType GetMin() const { return FMath::Min(X, Y); }
		// The squares are summed in IntType before the root is taken, so that sum must fit. The
		// root is truncated: (3,4) gives 5 and (1,1) gives 1.
		constexpr IntType Size() const { return IntType(std::sqrt(double(X * X + Y * Y))); }
		constexpr IntType SizeSquared() const { return X * X + Y * Y; }
		TIntPoint ComponentMin(const TIntPoint& Other) const { return TIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
		TIntPoint ComponentMax(const TIntPoint& Other) const { return TIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }

		// The casts match %lld whatever the width of IntType.
		FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld"), int64(X), int64(Y)); }

		// The leading :: reaches the global overloads for built-in integers, which a GetTypeHash
		// in UE::Math would otherwise hide.
		friend uint32 GetTypeHash(const TIntPoint& P) { return HashCombine(::GetTypeHash(P.X), ::GetTypeHash(P.Y)); }
	};

	// Defined outside the struct because the type is still incomplete inside its own body.
	template <typename T> inline const TIntPoint<T> TIntPoint<T>::ZeroValue(0, 0);
	template <typename T> inline const TIntPoint<T> TIntPoint<T>::NoneValue{T(INDEX_NONE), T(INDEX_NONE)};
}

using FIntPoint = UE::Math::TIntPoint<int32>;
using FInt32Point = UE::Math::TIntPoint<int32>;
using FInt64Point = UE::Math::TIntPoint<int64>;
