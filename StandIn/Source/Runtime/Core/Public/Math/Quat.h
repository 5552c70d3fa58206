// FQuat: a rotation quaternion (UE::Math::TQuat<double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Rotator.h"

namespace UE::Math
{
	// Implements rotations as quaternions and converts them to and from pitch, yaw and roll in
	// degrees. The rotation methods and Inverse assume unit length and do not divide by it, so
	// values built by adding or scaling need Normalize first. The TRotator members at the end are
	// defined here because they need the complete TQuat, and they hand their work to its methods.
	template <typename T>
	struct TQuat
	{
		using FReal = T;
		T X = 0;
		T Y = 0;
		T Z = 0;
		T W = 1;

		static const TQuat Identity;

		constexpr TQuat() = default;
		// All zeros is not a rotation, unlike the default constructor's identity; Normalize would
		// turn it into Identity.
		explicit constexpr TQuat(EForceInit) : X(0), Y(0), Z(0), W(0) {}
		constexpr TQuat(T InX, T InY, T InZ, T InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
		explicit TQuat(const TRotator<T>& R) { *this = R.Quaternion(); }
		// Rotation of AngleRad radians around a normalized Axis.
		TQuat(const TVector<T>& Axis, T AngleRad)
		{
			// Half the angle is used because rotating a vector applies the quaternion on both
			// sides. A quarter turn about Z gives (0, 0, 0.7071, 0.7071).
			const T HalfA = T(0.5) * AngleRad;
			const T S = std::sin(HalfA);
			X = S * Axis.X; Y = S * Axis.Y; Z = S * Axis.Z; W = std::cos(HalfA);
		}

		// A * B applies B first, then A.
		constexpr TQuat operator*(const TQuat& Q) const
		{
			return TQuat(
				W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
				W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
				W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
				W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
		}
		// Q goes on the right, so the combined rotation applies Q first and the old value second.
		TQuat& operator*=(const TQuat& Q) { *this = *this * Q; return *this; }
		TVector<T> operator*(const TVector<T>& V) const { return RotateVector(V); }
		constexpr TQuat operator*(T Scale) const { return TQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
		constexpr TQuat operator+(const TQuat& Q) const { return TQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
		constexpr TQuat operator-(const TQuat& Q) const { return TQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
		constexpr bool operator==(const TQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
		constexpr bool operator!=(const TQuat& Q) const { return !(*this == Q); }
		// For unit quaternions, a result near 1 or -1 means nearly the same rotation.
		constexpr T operator|(const TQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

		bool Equals(const TQuat& Q, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			// q and -q are the same rotation.
			auto Close = [Tolerance](const TQuat& A, const TQuat& B)
			{
				return FMath::Abs(A.X - B.X) <= Tolerance && FMath::Abs(A.Y - B.Y) <= Tolerance && FMath::Abs(A.Z - B.Z) <= Tolerance && FMath::Abs(A.W - B.W) <= Tolerance;
			};
			return Close(*this, Q) || Close(*this, Q * T(-1));
		}
		// Goes through Equals, so (0,0,0,-1) also counts as identity.
		bool IsIdentity(T Tolerance = T(UE_SMALL_NUMBER)) const { return Equals(Identity, Tolerance); }

		T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
		T Size() const { return std::sqrt(SizeSquared()); }
		// The tolerance applies to the squared length, so lengths from about 0.995 to 1.005 pass.
		bool IsNormalized() const { return FMath::Abs(T(1) - SizeSquared()) < T(0.01); }
		void Normalize(T Tolerance = T(UE_SMALL_NUMBER))
		{
			const T SquareSum = SizeSquared();
			// Tolerance is compared with the squared length. Below it the direction is unreliable
			// and the division could blow up, so Identity is used. For (0,0,0,2) the sum is 4, the
			// scale 0.5 and W becomes 1.
			if (SquareSum >= Tolerance)
			{
				const T Scale = T(1) / std::sqrt(SquareSum);
				X *= Scale; Y *= Scale; Z *= Scale; W *= Scale;
			}
			else
			{
				*this = Identity;
			}
		}
		TQuat GetNormalized(T Tolerance = T(UE_SMALL_NUMBER)) const { TQuat Result(*this); Result.Normalize(Tolerance); return Result; }
		// Negating the vector part gives the true inverse only at unit length.
		TQuat Inverse() const { return TQuat(-X, -Y, -Z, W); }

		TVector<T> RotateVector(const TVector<T>& V) const
		{
			const TVector<T> Q(X, Y, Z);
			// Two cross products replace the full product of quaternion, vector and inverse. For a
			// quarter turn about Z and V = (1,0,0), TT is (0,1.414,0); the W term adds (0,1,0),
			// the last cross product adds (-1,0,0), and the result is (0,1,0).
			const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * T(2);
			return V + (TT * W) + TVector<T>::CrossProduct(Q, TT);
		}
		TVector<T> UnrotateVector(const TVector<T>& V) const
		{
			// Negating the vector part while keeping W reverses the rotation, so this undoes
			// RotateVector.
			const TVector<T> Q(-X, -Y, -Z);
			const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * T(2);
			return V + (TT * W) + TVector<T>::CrossProduct(Q, TT);
		}

		TRotator<T> Rotator() const
		{
			// For a unit quaternion this is half the sine of pitch, from -0.5 to 0.5. Near either
			// end yaw and roll turn about the same axis and only their combination is defined, so
			// those cases are handled apart.
			const T SingularityTest = Z * X - W * Y;
			const T YawY = T(2) * (W * Z + X * Y);
			const T YawX = T(1) - T(2) * (Y * Y + Z * Z);
			const T SingularityThreshold = T(0.4999995);
			const T RadToDeg = T(180.0 / UE_DOUBLE_PI);
			TRotator<T> Result;
			if (SingularityTest < -SingularityThreshold)
			{
				Result.Pitch = T(-90);
				Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
				// At -90 pitch, twice the atan2 is minus the sum of yaw and roll, so roll takes
				// whatever the computed yaw leaves over.
				Result.Roll = TRotator<T>::NormalizeAxis(-Result.Yaw - (T(2) * std::atan2(X, W) * RadToDeg));
			}
			else if (SingularityTest > SingularityThreshold)
			{
				Result.Pitch = T(90);
				Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
				// At +90 pitch, twice the atan2 is yaw minus roll: if it is 30 and yaw came out as
				// 40, roll is 10.
				Result.Roll = TRotator<T>::NormalizeAxis(Result.Yaw - (T(2) * std::atan2(X, W) * RadToDeg));
			}
			else
			{
				// The threshold keeps the doubled value within -1 to 1, where asin is defined.
				Result.Pitch = std::asin(T(2) * SingularityTest) * RadToDeg;
				Result.Yaw = std::atan2(YawY, YawX) * RadToDeg;
				// The minus sign matches Quaternion, where a positive roll alone gives a negative
				// X.
				Result.Roll = std::atan2(T(-2) * (W * X + Y * Z), T(1) - T(2) * (X * X + Y * Y)) * RadToDeg;
			}
			return Result;
		}
		TVector<T> Euler() const { return Rotator().Euler(); }
		static TQuat MakeFromEuler(const TVector<T>& Euler) { return TRotator<T>::MakeFromEuler(Euler).Quaternion(); }
		TVector<T> GetForwardVector() const { return RotateVector(TVector<T>(1, 0, 0)); }
		TVector<T> GetRightVector() const { return RotateVector(TVector<T>(0, 1, 0)); }
		TVector<T> GetUpVector() const { return RotateVector(TVector<T>(0, 0, 1)); }

		FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), double(X), double(Y), double(Z), double(W)); }
	};

	template <typename T> inline const TQuat<T> TQuat<T>::Identity(0, 0, 0, 1);

	template <typename T>
	TRotator<T>::TRotator(const TQuat<T>& Quat)
	{
		*this = Quat.Rotator();
	}

	template <typename T>
	TQuat<T> TRotator<T>::Quaternion() const
	{
		// Converts degrees to half-angle radians in one multiplication: 90 becomes about 0.785.
		const T RadsDividedBy2 = T(UE_DOUBLE_PI / 360.0);
		// Drops whole turns, so 450 becomes 90. A dropped turn can at most flip the quaternion's
		// sign, which leaves the rotation unchanged.
		const T PitchNoWinding = std::fmod(Pitch, T(360));
		const T YawNoWinding = std::fmod(Yaw, T(360));
		const T RollNoWinding = std::fmod(Roll, T(360));
		const T SP = std::sin(PitchNoWinding * RadsDividedBy2), CP = std::cos(PitchNoWinding * RadsDividedBy2);
		const T SY = std::sin(YawNoWinding * RadsDividedBy2), CY = std::cos(YawNoWinding * RadsDividedBy2);
		const T SR = std::sin(RollNoWinding * RadsDividedBy2), CR = std::cos(RollNoWinding * RadsDividedBy2);
		// With yaw 90 alone, X and Y vanish and Z and W are 0.7071, matching the axis-angle
		// constructor about Z.
		return TQuat<T>(
			CR * SP * SY - SR * CP * CY,
			-CR * SP * CY - SR * CP * SY,
			CR * CP * SY - SR * SP * CY,
			CR * CP * CY + SR * SP * SY);
	}

	// Rebuilds the quaternion on each call, so convert once when rotating many vectors.
	template <typename T>
	TVector<T> TRotator<T>::RotateVector(const TVector<T>& V) const { return Quaternion().RotateVector(V); }
	template <typename T>
	TVector<T> TRotator<T>::UnrotateVector(const TVector<T>& V) const { return Quaternion().UnrotateVector(V); }
	// Negating the three angles would not undo them in reverse order, so the inverse is taken on
	// the quaternion.
	template <typename T>
	TRotator<T> TRotator<T>::GetInverse() const { return Quaternion().Inverse().Rotator(); }
}

using FQuat = UE::Math::TQuat<double>;
using FQuat4d = UE::Math::TQuat<double>;
using FQuat4f = UE::Math::TQuat<float>;
