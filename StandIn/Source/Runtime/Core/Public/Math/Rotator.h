// FRotator: pitch, yaw and roll in degrees (UE::Math::TRotator<double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Stores an orientation as three angles in degrees and converts it to a direction vector, an
	// Euler triple or, through TQuat, a quaternion. Arithmetic and == use the raw components,
	// while IsZero, IsNearlyZero and Equals wrap the angles first, so 0 and 360 are equal to
	// Equals but not to ==. That wrapping rests on ClampAxis, which NormalizeAxis builds on. TQuat
	// is just forward declared here, and Math/Quat.h comes in at the very end, once TRotator is
	// complete.
	template <typename T> struct TQuat;

	template <typename T>
	struct TRotator
	{
		using FReal = T;
		// Rotation around the right axis (Y), up and down.
		T Pitch = 0;
		// Rotation around the up axis (Z), left and right.
		T Yaw = 0;
		// Rotation around the forward axis (X).
		T Roll = 0;

		static const TRotator ZeroRotator;

		constexpr TRotator() = default;
		explicit constexpr TRotator(T InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
		constexpr TRotator(T InPitch, T InYaw, T InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
		explicit constexpr TRotator(EForceInit) : Pitch(0), Yaw(0), Roll(0) {}
		explicit TRotator(const TQuat<T>& Quat);

		// Adds angle by angle without wrapping, so 350 + 20 gives 370. This is not the same as
		// applying one rotation after another.
		constexpr TRotator operator+(const TRotator& R) const { return TRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
		constexpr TRotator operator-(const TRotator& R) const { return TRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
		constexpr TRotator operator*(T Scale) const { return TRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
		TRotator& operator+=(const TRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
		TRotator& operator-=(const TRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
		constexpr bool operator==(const TRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
		constexpr bool operator!=(const TRotator& R) const { return !(*this == R); }

		// The wrap comes first, so a yaw of 720 counts as zero, but the comparison itself is
		// exact.
		bool IsZero() const { return ClampAxis(Pitch) == 0 && ClampAxis(Yaw) == 0 && ClampAxis(Roll) == 0; }
		bool IsNearlyZero(T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			// The signed range matters here: 359.99995 becomes -0.00005 and passes the default
			// tolerance, while ClampAxis would leave it near 360.
			return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
		}
		bool Equals(const TRotator& R, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			// Wrapping the difference handles the seam: 179.99996 against -179.99996 differs by
			// 359.99992, which wraps to -0.00008 and counts as equal.
			return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
		}

		TQuat<T> Quaternion() const;
		TVector<T> Vector() const
		{
			// Roll plays no part, since turning around the forward axis leaves that axis where it
			// is. The result has unit length; pitch 0 and yaw 90 give (0, 1, 0) up to rounding.
			const T CP = std::cos(FMath::DegreesToRadians(Pitch)), SP = std::sin(FMath::DegreesToRadians(Pitch));
			const T CY = std::cos(FMath::DegreesToRadians(Yaw)), SY = std::sin(FMath::DegreesToRadians(Yaw));
			return TVector<T>(CP * CY, CP * SY, SP);
		}
		// Component order changes here: X carries Roll, Y Pitch and Z Yaw. MakeFromEuler reverses
		// exactly this mapping, so the two must change together.
		TVector<T> Euler() const { return TVector<T>(Roll, Pitch, Yaw); }
		static TRotator MakeFromEuler(const TVector<T>& Euler) { return TRotator(Euler.Y, Euler.Z, Euler.X); }
		TVector<T> RotateVector(const TVector<T>& V) const;
		TVector<T> UnrotateVector(const TVector<T>& V) const;
		TRotator GetInverse() const;

		// [0, 360)
		static T ClampAxis(T Angle)
		{
			// fmod keeps the sign of its first argument, hence the second step: -90 stays -90 and
			// becomes 270, while 450 becomes 90 directly.
			Angle = std::fmod(Angle, T(360));
			return Angle < T(0) ? Angle + T(360) : Angle;
		}
		// (-180, 180]
		static T NormalizeAxis(T Angle)
		{
			// Starting from the clamped angle, one subtraction is enough: 270 becomes -90, and
			// both 180 and -180 end as 180.
			Angle = ClampAxis(Angle);
			return Angle > T(180) ? Angle - T(360) : Angle;
		}
		// Wraps the three angles independently and does not fold pitch into a quarter turn, so a
		// pitch of 100 stays 100.
		TRotator GetNormalized() const { return TRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)); }
		void Normalize() { *this = GetNormalized(); }
		TRotator GetDenormalized() const { return TRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }

		// "P=0.000000 Y=90.000000 R=0.000000"
		FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), double(Pitch), double(Yaw), double(Roll)); }
	};

	// Defined outside the struct because TRotator is still an incomplete type inside its own body.
	template <typename T> inline const TRotator<T> TRotator<T>::ZeroRotator(0, 0, 0);
}

using FRotator = UE::Math::TRotator<double>;
using FRotator3d = UE::Math::TRotator<double>;
using FRotator3f = UE::Math::TRotator<float>;

#include "Math/Quat.h"
