// FMath: scalar math helpers.
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

// Provides the numeric limits, tolerances and scalar functions that the vector, rotator and
// transform types build on. Many functions come as float and double overloads, so the argument
// type selects the precision. FMath holds no data of its own; the random helpers share the C
// library's rand sequence. Functions that return int32 or int64 from a floating-point value end in
// a cast, so the value must fit the target type.
#define UE_PI (3.1415926535897932f)
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
// The float suffix matters in double code: T(UE_SMALL_NUMBER) widens the rounded float, which is
// not exactly the value of UE_DOUBLE_SMALL_NUMBER.
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DELTA (0.00001f)
#define UE_DOUBLE_DELTA (0.00001)
#define PI UE_PI
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER
#define MAX_int32 (0x7fffffff)
// Built by subtraction because 2147483648 does not fit a 32-bit int, so negating that literal
// would give an expression of a wider type.
#define MIN_int32 (-MAX_int32 - 1)
#define MAX_uint32 (0xffffffffu)
#define MAX_int64 (0x7fffffffffffffffll)
#define MIN_int64 (-MAX_int64 - 1)
#define MAX_uint8 (0xffu)
#define MAX_uint16 (0xffffu)
#define MAX_int16 (0x7fff)
#define MAX_flt (3.402823466e+38F)
#define MAX_dbl (1.7976931348623158e+308)

struct FMath
{
	// Both arguments must deduce the same T, so mixing an int with a double needs a cast. If
	// either is NaN the comparison fails and B is returned.
	template <typename T>
	static constexpr FORCEINLINE T Min(const T A, const T B) { return (A <= B) ? A : B; }
	template <typename T>
	static constexpr FORCEINLINE T Max(const T A, const T B) { return (A >= B) ? A : B; }
	template <typename T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template <typename T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	// The lower bound is tested first. A NaN fails both comparisons and comes out as MaxValue, and
	// the bounds are expected in ascending order.
	template <typename T>
	static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue) { return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue); }
	// The lowest value of a signed integer type has no positive counterpart, so it must not be
	// passed.
	template <typename T>
	static constexpr FORCEINLINE T Abs(const T A) { return (A < T(0)) ? -A : A; }
	template <typename T>
	static constexpr FORCEINLINE T Sign(const T A) { return (A > T(0)) ? T(1) : ((A < T(0)) ? T(-1) : T(0)); }
	template <typename T>
	static constexpr FORCEINLINE T Square(const T A) { return A * A; }
	template <typename T>
	static constexpr FORCEINLINE T Cube(const T A) { return A * A * A; }

	// Alpha is not limited to 0..1: from 0 to 10, 1.5 gives 15. The result is cast back to T, so
	// with integers 0 and 5 and Alpha 0.5 it truncates to 2.
	template <typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha) { return T(A + Alpha * (B - A)); }

	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE double Sqrt(double Value) { return std::sqrt(Value); }
	// There is no check for zero, which gives infinity; a negative value gives NaN.
	static FORCEINLINE float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
	static FORCEINLINE double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE double Pow(double A, double B) { return std::pow(A, B); }
	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE double Exp(double Value) { return std::exp(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE double Loge(double Value) { return std::log(Value); }
	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE double Sin(double Value) { return std::sin(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE double Cos(double Value) { return std::cos(Value); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE double Tan(double Value) { return std::tan(Value); }
	// Y comes first. Taking both signs into account places the angle in the right quadrant: (1,
	// -1) gives 135 degrees, in radians.
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE double Atan2(double Y, double X) { return std::atan2(Y, X); }
	// Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
	// NaN. The clamp turns 1.0000001 into 1 and so the angle into 0.
	static FORCEINLINE float Acos(float Value) { return std::acos(Clamp(Value, -1.0f, 1.0f)); }
	static FORCEINLINE double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	static FORCEINLINE float Asin(float Value) { return std::asin(Clamp(Value, -1.0f, 1.0f)); }
	static FORCEINLINE double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	// Both pointers are written without a check, so neither may be null.
	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value) { *ScalarSin = std::sin(Value); *ScalarCos = std::cos(Value); }
	static FORCEINLINE void SinCos(double* ScalarSin, double* ScalarCos, double Value) { *ScalarSin = std::sin(Value); *ScalarCos = std::cos(Value); }
	// The result takes the sign of X: Fmod(-5, 3) is -2, not 1.
	static FORCEINLINE float Fmod(float X, float Y) { return std::fmod(X, Y); }
	static FORCEINLINE double Fmod(double X, double Y) { return std::fmod(X, Y); }

	// Drops the fraction toward zero, so -1.7 gives -1 where FloorToInt gives -2.
	static FORCEINLINE int32 TruncToInt(float F) { return int32(F); }
	static FORCEINLINE int32 TruncToInt(double F) { return int32(F); }
	static FORCEINLINE int32 TruncToInt32(double F) { return int32(F); }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE int32 FloorToInt(float F) { return int32(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt(double F) { return int32(std::floor(F)); }
	static FORCEINLINE int32 FloorToInt32(double F) { return int32(std::floor(F)); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }
	static FORCEINLINE int32 CeilToInt(float F) { return int32(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt(double F) { return int32(std::ceil(F)); }
	static FORCEINLINE int32 CeilToInt32(double F) { return int32(std::ceil(F)); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	static FORCEINLINE double CeilToDouble(double F) { return std::ceil(F); }
	// Rounds half up (floor(F + 0.5)), as the engine's.
	static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	// Halves go toward positive infinity on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
	static FORCEINLINE int32 RoundToInt(double F) { return FloorToInt(F + 0.5); }
	static FORCEINLINE int32 RoundToInt32(double F) { return FloorToInt(F + 0.5); }
	static FORCEINLINE int64 RoundToInt64(double F) { return int64(std::floor(F + 0.5)); }
	static FORCEINLINE float RoundToFloat(float F) { return std::floor(F + 0.5f); }
	static FORCEINLINE double RoundToDouble(double F) { return std::floor(F + 0.5); }
	// Measured from the floor, so negative input gives a non-negative fraction: -0.25 gives 0.75.
	static FORCEINLINE float Frac(float Value) { return Value - std::floor(Value); }
	static FORCEINLINE double Frac(double Value) { return Value - std::floor(Value); }

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }

	// The tolerance is absolute and inclusive. The default is smaller than the spacing of floats
	// near 1, so at that size it amounts to exact equality; pass a larger one for computed values.
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs(Value) <= ErrorTolerance; }

	// Value & (Value - 1) clears the lowest set bit, leaving 0 when there was just one: 8 & 7 is
	// 0, but 6 & 5 is 4. The first test rejects zero, which would otherwise pass.
	template <typename T>
		requires std::is_integral_v<T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value) { return Value > 0 && (Value & (Value - 1)) == 0; }

	// Meant for non-negative integers with a positive divisor: 10 over 4 is 13 / 4 = 3, and 8 over
	// 4 is 11 / 4 = 2. The sum before the division must not overflow T.
	template <typename T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template <typename T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }

	// The double constant makes the result double even for a float argument, so storing it as
	// float narrows.
	template <typename T>
	static FORCEINLINE auto RadiansToDegrees(T const& RadVal) { return RadVal * (180.0 / UE_DOUBLE_PI); }
	template <typename T>
	static FORCEINLINE auto DegreesToRadians(T const& DegVal) { return DegVal * (UE_DOUBLE_PI / 180.0); }

	static FORCEINLINE double GetMappedRangeValueClamped(double InMin, double InMax, double OutMin, double OutMax, double Value)
	{
		// An empty input range gives Alpha 0, and so OutMin, instead of a division by zero. A
		// descending range works too: 25 on 100..0 gives -75 / -100 = 0.75.
		const double Alpha = InMax != InMin ? Clamp((Value - InMin) / (InMax - InMin), 0.0, 1.0) : 0.0;
		return Lerp(OutMin, OutMax, Alpha);
	}

	static FORCEINLINE int32 Rand() { return std::rand(); }
	// Both 0 and 1 can occur, so scaling the result to an array index can reach one past the end.
	static FORCEINLINE float FRand() { return float(std::rand()) / float(RAND_MAX); }
	// Both ends are included: for 3 and 5, Range is 3 and the remainder 0..2 is added to 3. If Max
	// is below Min the result is Min, which also avoids a remainder by zero. The span plus one
	// must fit int32.
	static FORCEINLINE int32 RandRange(int32 Min, int32 Max) { const int32 Range = (Max - Min) + 1; return Min + (Range > 0 ? Rand() % Range : 0); }
	static FORCEINLINE double FRandRange(double InMin, double InMax) { return InMin + (InMax - InMin) * double(FRand()); }
	static FORCEINLINE bool RandBool() { return (Rand() & 1) == 1; }

	// __builtin_clz is undefined for 0, hence the special case. For 10 there are 28 leading zeros,
	// giving 3.
	static FORCEINLINE uint32 FloorLog2(uint32 Value) { return Value == 0 ? 0 : 31 - uint32(__builtin_clz(Value)); }
	// Subtracting 1 first keeps exact powers in place: 8 gives FloorLog2(7) + 1 = 3, while 9 gives
	// 4.
	static FORCEINLINE uint32 CeilLogTwo(uint32 Arg) { return Arg <= 1 ? 0 : FloorLog2(Arg - 1) + 1; }
	// 5 becomes 8, and 0 becomes 1. Arg must not exceed 0x80000000, since a larger one would shift
	// by 32.
	static FORCEINLINE uint32 RoundUpToPowerOfTwo(uint32 Arg) { return 1u << CeilLogTwo(Arg); }
	static FORCEINLINE uint32 CountBits(uint64 Bits) { return uint32(__builtin_popcountll(Bits)); }
};
