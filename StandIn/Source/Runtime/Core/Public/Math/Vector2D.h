// FVector2D: a 2D vector of doubles (UE::Math::TVector2<double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	// Holds a pair of components with arithmetic, products, lengths and per-axis limits. It
	// largely mirrors TVector but differs in places: ^ yields a single number, and Normalize
	// returns nothing and zeroes a vector that is too short. The relational operators compare both
	// axes at once, so they test containment rather than define a sort order. Methods that return
	// a vector leave the original as it was, while Set, Normalize and the compound assignments
	// modify it.
	template <typename T>
	struct TVector2
	{
		using FReal = T;
		T X = 0;
		T Y = 0;

		static const TVector2 ZeroVector;
		// Both components are 1, so its length is about 1.414; Unit45Deg is the diagonal of length
		// 1.
		static const TVector2 UnitVector;
		static TVector2 Zero() { return ZeroVector; }
		static TVector2 One() { return UnitVector; }
		static TVector2 Unit45Deg() { return TVector2(T(0.70710678118654752), T(0.70710678118654752)); }

		constexpr TVector2() = default;
		constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
		explicit constexpr TVector2(T InF) : X(InF), Y(InF) {}
		explicit constexpr TVector2(EForceInit) : X(0), Y(0) {}
		// Takes part for a different component type alone, and is explicit because narrowing to
		// float loses precision.
		template <typename U>
			requires (!std::is_same_v<T, U>)
		explicit constexpr TVector2(const TVector2<U>& V) : X(T(V.X)), Y(T(V.Y)) {}

		constexpr TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
		constexpr TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
		constexpr TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
		constexpr TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector2 operator*(S Scale) const { return TVector2(X * T(Scale), Y * T(Scale)); }
		// Divides the components directly, without the reciprocal that TVector uses. A zero Scale
		// is not caught and gives infinity or NaN.
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector2 operator/(S Scale) const { return TVector2(X / T(Scale), Y / T(Scale)); }
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector2 operator+(S A) const { return TVector2(X + T(A), Y + T(A)); }
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector2 operator-(S A) const { return TVector2(X - T(A), Y - T(A)); }
		constexpr TVector2 operator-() const { return TVector2(-X, -Y); }
		TVector2& operator+=(const TVector2& V) { X += V.X; Y += V.Y; return *this; }
		TVector2& operator-=(const TVector2& V) { X -= V.X; Y -= V.Y; return *this; }
		TVector2& operator*=(const TVector2& V) { X *= V.X; Y *= V.Y; return *this; }
		TVector2& operator/=(const TVector2& V) { X /= V.X; Y /= V.Y; return *this; }
		template <typename S> requires std::is_arithmetic_v<S>
		TVector2& operator*=(S Scale) { X *= T(Scale); Y *= T(Scale); return *this; }
		template <typename S> requires std::is_arithmetic_v<S>
		TVector2& operator/=(S Scale) { X /= T(Scale); Y /= T(Scale); return *this; }
		constexpr T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
		// The signed area spanned by the two vectors: (1, 0) ^ (0, 1) is 1, the swapped order
		// gives -1, and parallel vectors give 0.
		constexpr T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }
		constexpr bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
		constexpr bool operator!=(const TVector2& V) const { return !(*this == V); }
		// Both axes must be smaller. For (1, 5) and (2, 3) neither < nor > holds, so do not use
		// this as the ordering of a sort or a sorted container.
		constexpr bool operator<(const TVector2& Other) const { return X < Other.X && Y < Other.Y; }
		constexpr bool operator>(const TVector2& Other) const { return X > Other.X && Y > Other.Y; }
		// Weaker than "less or equal as a whole": (1, 2) <= (1, 3) is true although neither < nor
		// == holds. Together with >= it suits inclusive box checks.
		constexpr bool operator<=(const TVector2& Other) const { return X <= Other.X && Y <= Other.Y; }
		constexpr bool operator>=(const TVector2& Other) const { return X >= Other.X && Y >= Other.Y; }
		// An index other than 0 refers to Y; there is no range check.
		T& operator[](int32 Index) { return Index == 0 ? X : Y; }
		T operator[](int32 Index) const { return Index == 0 ? X : Y; }

		static constexpr T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
		static constexpr T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }
		static T Distance(const TVector2& A, const TVector2& B) { return (B - A).Size(); }
		// Compare the result with a squared limit, for example 9 for a distance of 3.
		static constexpr T DistSquared(const TVector2& A, const TVector2& B) { return (B - A).SizeSquared(); }
		// Chooses per axis, so the result may equal neither input: (1, 5) and (2, 3) give (2, 5).
		// Paired with Min, which gives (1, 3), it yields the corners of the box around both
		// points.
		static constexpr TVector2 Max(const TVector2& A, const TVector2& B) { return TVector2(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
		static constexpr TVector2 Min(const TVector2& A, const TVector2& B) { return TVector2(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }

		void Set(T InX, T InY) { X = InX; Y = InY; }
		T Size() const { return std::sqrt(X * X + Y * Y); }
		T Length() const { return Size(); }
		constexpr T SizeSquared() const { return X * X + Y * Y; }
		constexpr T GetMax() const { return FMath::Max(X, Y); }
		constexpr T GetMin() const { return FMath::Min(X, Y); }
		TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
		bool IsZero() const { return X == 0 && Y == 0; }
		bool IsNearlyZero(T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
		// The limit applies to X and Y separately, not to the distance between the points.
		bool Equals(const TVector2& V, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance; }
		void Normalize(T Tolerance = T(UE_SMALL_NUMBER))
		{
			const T SquareSum = SizeSquared();
			// The squared length is what gets compared, so the default tolerance of 1e-8 cuts off
			// at a length of 0.0001.
			if (SquareSum > Tolerance)
			{
				const T Scale = T(1) / std::sqrt(SquareSum);
				X *= Scale; Y *= Scale;
				return;
			}
			// Reached for very short vectors and for NaN, which fails the comparison. Since
			// nothing is returned, a caller detects this case by testing for zero afterwards.
			X = 0; Y = 0;
		}
		// Normalises a copy, so a vector that is too short comes back as (0, 0) and there is no
		// fallback to pass in.
		TVector2 GetSafeNormal(T Tolerance = T(UE_SMALL_NUMBER)) const { TVector2 Result(*this); Result.Normalize(Tolerance); return Result; }
		// The same range applies to both axes: (-3, 12) limited to 0..10 gives (0, 10).
		TVector2 ClampAxes(T MinAxisVal, T MaxAxisVal) const { return TVector2(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal)); }
		// Goes through int32, so components must fit that range. Halves round up: (2.5, -2.5)
		// becomes (3, -2).
		TVector2 RoundToVector() const { return TVector2(T(FMath::RoundToInt(X)), T(FMath::RoundToInt(Y))); }
		// Returns true for infinity too, so it serves as a general check for non-finite values.
		bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y); }

		// "X=1.000 Y=2.000"
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), double(X), double(Y)); }
	};

	template <typename S, typename T> requires std::is_arithmetic_v<S>
	constexpr TVector2<T> operator*(S Scale, const TVector2<T>& V) { return V * Scale; }

	template <typename T> inline const TVector2<T> TVector2<T>::ZeroVector(0, 0);
	template <typename T> inline const TVector2<T> TVector2<T>::UnitVector(1, 1);

	template <typename T>
	uint32 GetTypeHash(const TVector2<T>& V)
	{
		// The :: prefix reaches the global scalar overloads, which this template would otherwise
		// hide. X goes in before Y.
		return HashCombine(::GetTypeHash(V.X), ::GetTypeHash(V.Y));
	}
}

using FVector2D = UE::Math::TVector2<double>;
using FVector2d = UE::Math::TVector2<double>;
using FVector2f = UE::Math::TVector2<float>;
