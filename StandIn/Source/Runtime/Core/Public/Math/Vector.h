// FVector: a 3D vector of doubles (UE::Math::TVector<double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	// Holds three components and supplies the arithmetic, products, lengths and normalising that
	// TRotator and TTransform rely on. Binary operators return new vectors, while compound
	// assignments and Normalize change the vector in place. Exact tests such as == sit beside
	// tolerance tests that compare axis by axis. The named directions fix the axes as X forward, Y
	// right and Z up. InitFromString reads the form that ToString writes, to three decimals.
	template <typename T>
	struct TVector
	{
		using FReal = T;
		T X = 0;
		T Y = 0;
		T Z = 0;

		// These constants have the enclosing type, which is incomplete at this point, so they are
		// declared here and defined after the struct.
		static const TVector ZeroVector;
		static const TVector OneVector;
		static const TVector UpVector;
		static const TVector DownVector;
		static const TVector ForwardVector;
		static const TVector BackwardVector;
		static const TVector RightVector;
		static const TVector LeftVector;
		static const TVector XAxisVector;
		static const TVector YAxisVector;
		static const TVector ZAxisVector;
		static TVector Zero() { return ZeroVector; }
		static TVector One() { return OneVector; }

		constexpr TVector() = default;
		explicit constexpr TVector(T InF) : X(InF), Y(InF), Z(InF) {}
		constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}
		explicit constexpr TVector(EForceInit) : X(0), Y(0), Z(0) {}
		// Converts between precisions, explicitly because double to float loses digits. The
		// constraint leaves same-type copies to the ordinary copy constructor.
		template <typename U>
			requires (!std::is_same_v<T, U>)
		explicit constexpr TVector(const TVector<U>& V) : X(T(V.X)), Y(T(V.Y)), Z(T(V.Z)) {}

		constexpr TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
		constexpr TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
		constexpr TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
		// Divisors are not checked; a zero component gives infinity or NaN on that axis.
		constexpr TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
		// The constraint keeps this overload to plain numbers, so a vector operand picks the
		// component-wise version. Scale is converted to T first, so a double factor on a float
		// vector is rounded before it is used.
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector operator*(S Scale) const { return TVector(X * T(Scale), Y * T(Scale), Z * T(Scale)); }
		// Takes one reciprocal and multiplies three times, which may differ in the last digit from
		// three divisions. It needs a floating-point T: with integers, 1 / 2 would already be 0.
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector operator/(S Scale) const { const T RScale = T(1) / T(Scale); return TVector(X * RScale, Y * RScale, Z * RScale); }
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector operator+(S Bias) const { return TVector(X + T(Bias), Y + T(Bias), Z + T(Bias)); }
		template <typename S> requires std::is_arithmetic_v<S>
		constexpr TVector operator-(S Bias) const { return TVector(X - T(Bias), Y - T(Bias), Z - T(Bias)); }
		constexpr TVector operator-() const { return TVector(-X, -Y, -Z); }
		TVector& operator+=(const TVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
		TVector& operator-=(const TVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
		TVector& operator*=(const TVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
		TVector& operator/=(const TVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
		template <typename S> requires std::is_arithmetic_v<S>
		TVector& operator*=(S Scale) { X *= T(Scale); Y *= T(Scale); Z *= T(Scale); return *this; }
		template <typename S> requires std::is_arithmetic_v<S>
		TVector& operator/=(S Scale) { const T RV = T(1) / T(Scale); X *= RV; Y *= RV; Z *= RV; return *this; }
		// Cross product.
		constexpr TVector operator^(const TVector& V) const { return TVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
		// Dot product.
		constexpr T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
		// Exact comparison; a vector with a NaN component is not even equal to itself. Use Equals
		// for computed values.
		constexpr bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
		constexpr bool operator!=(const TVector& V) const { return !(*this == V); }
		// There is no bounds check: an index other than 0 or 1 refers to Z.
		T& operator[](int32 Index) { return Index == 0 ? X : (Index == 1 ? Y : Z); }
		T operator[](int32 Index) const { return Index == 0 ? X : (Index == 1 ? Y : Z); }

		// Order matters, as swapping the arguments negates the result. X (1, 0, 0) with Y (0, 1,
		// 0) gives Z (0, 0, 1).
		static constexpr TVector CrossProduct(const TVector& A, const TVector& B) { return A ^ B; }
		static constexpr T DotProduct(const TVector& A, const TVector& B) { return A | B; }
		static T Dist(const TVector& A, const TVector& B) { return (B - A).Size(); }
		static T Distance(const TVector& A, const TVector& B) { return Dist(A, B); }
		// Saves the square root when comparing distances, but the limit must be squared as well:
		// test a radius of 5 against 25.
		static constexpr T DistSquared(const TVector& A, const TVector& B) { return (B - A).SizeSquared(); }

		void Set(T InX, T InY, T InZ) { X = InX; Y = InY; Z = InZ; }
		T Size() const { return std::sqrt(X * X + Y * Y + Z * Z); }
		T Length() const { return Size(); }
		constexpr T SizeSquared() const { return X * X + Y * Y + Z * Z; }
		constexpr T SquaredLength() const { return SizeSquared(); }
		T Size2D() const { return std::sqrt(X * X + Y * Y); }
		constexpr T GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
		constexpr T GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
		constexpr T GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
		TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
		bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
		bool IsNearlyZero(T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance; }
		// Tests each axis by itself, so vectors can pass while further apart than Tolerance:
		// 0.00009 on all three axes is a distance of about 0.00016.
		bool Equals(const TVector& V, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance; }
		// The margin applies to the squared length, so lengths from about 0.995 to 1.005 pass.
		bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < T(0.01); }
		bool Normalize(T Tolerance = T(UE_SMALL_NUMBER))
		{
			const T SquareSum = SizeSquared();
			// Tolerance is compared with the squared length, so the default 1e-8 stands for a
			// length of 0.0001. A shorter vector, or one with NaN, is left unchanged and reported
			// by returning false.
			if (SquareSum > Tolerance)
			{
				const T Scale = T(1) / std::sqrt(SquareSum);
				X *= Scale; Y *= Scale; Z *= Scale;
				return true;
			}
			return false;
		}
		TVector GetSafeNormal(T Tolerance = T(UE_SMALL_NUMBER), const TVector& ResultIfZero = ZeroVector) const
		{
			// Works on a copy, so this vector is kept, and the result of Normalize decides whether
			// the fallback is used.
			TVector Result(*this);
			return Result.Normalize(Tolerance) ? Result : ResultIfZero;
		}
		// The length is not checked: a zero vector gives 0 * infinity, which is NaN. Use it where
		// a non-zero length is already known.
		TVector GetUnsafeNormal() const { const T Scale = T(1) / Size(); return TVector(X * Scale, Y * Scale, Z * Scale); }
		TVector ComponentMin(const TVector& Other) const { return TVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z)); }
		TVector ComponentMax(const TVector& Other) const { return TVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z)); }
		// Infinite components count as well, not just NaN.
		bool ContainsNaN() const { return !std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(Z); }

		// "X=1.000 Y=2.000 Z=3.000"
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), double(X), double(Y), double(Z)); }
		bool InitFromString(const FString& InSourceString);
	};

	// Allows the number on the left, as in 2.0 * V, by forwarding to the member operator.
	template <typename S, typename T> requires std::is_arithmetic_v<S>
	constexpr TVector<T> operator*(S Scale, const TVector<T>& V) { return V * Scale; }

	template <typename T> inline const TVector<T> TVector<T>::ZeroVector(0, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::OneVector(1, 1, 1);
	template <typename T> inline const TVector<T> TVector<T>::UpVector(0, 0, 1);
	template <typename T> inline const TVector<T> TVector<T>::DownVector(0, 0, -1);
	template <typename T> inline const TVector<T> TVector<T>::ForwardVector(1, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::BackwardVector(-1, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::RightVector(0, 1, 0);
	template <typename T> inline const TVector<T> TVector<T>::LeftVector(0, -1, 0);
	template <typename T> inline const TVector<T> TVector<T>::XAxisVector(1, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::YAxisVector(0, 1, 0);
	template <typename T> inline const TVector<T> TVector<T>::ZAxisVector(0, 0, 1);

	template <typename T>
	bool TVector<T>::InitFromString(const FString& InSourceString)
	{
		// Searches the whole string for the key, ignoring case, so the order of the parts and the
		// text between them do not matter.
		auto Read = [&InSourceString](const TCHAR* Key, T& Out) -> bool
		{
			const int32 Pos = InSourceString.Find(Key, ESearchCase::IgnoreCase);
			if (Pos == INDEX_NONE)
			{
				return false;
			}
			// Parsing starts just past the key: for "Y=" found at position 8 it reads from
			// position 10, and the conversion stops at the first character that is not part of the
			// number.
			Out = T(FCString::Atod(*InSourceString + Pos + FCString::Strlen(Key)));
			return true;
		};
		// Values are gathered in locals so that a missing key leaves the vector untouched. The &&
		// chain stops at the first key not found.
		T NewX = 0, NewY = 0, NewZ = 0;
		const bool bOk = Read(TEXT("X="), NewX) && Read(TEXT("Y="), NewY) && Read(TEXT("Z="), NewZ);
		if (bOk)
		{
			Set(NewX, NewY, NewZ);
		}
		return bOk;
	}

	template <typename T>
	uint32 GetTypeHash(const TVector<T>& V)
	{
		// The :: prefix is needed because this template hides the global overloads for plain
		// numbers inside the namespace. The nesting feeds the components in a fixed order.
		return HashCombine(HashCombine(::GetTypeHash(V.X), ::GetTypeHash(V.Y)), ::GetTypeHash(V.Z));
	}
}

using FVector = UE::Math::TVector<double>;
using FVector3d = UE::Math::TVector<double>;
using FVector3f = UE::Math::TVector<float>;
