// FTransform: rotation, translation and non-uniform scale (UE::Math::TTransform<double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Maps points from a local space to its parent by scaling, then rotating, then translating.
	// The inverse point and vector functions undo those steps in reverse order, and composition
	// chains two transforms with the left one applied first. Operations that divide by scale go
	// through SafeReciprocal, so a collapsed axis yields zero instead of infinity. Rotation,
	// translation and scale are held separately rather than as a matrix, so shear cannot be
	// represented.
	template <typename T>
	struct TTransform
	{
		using FReal = T;

		static const TTransform Identity;

		TTransform() : Rotation(TQuat<T>::Identity), Translation(0, 0, 0), Scale3D(1, 1, 1) {}
		// Translation and Scale3D still start at zero through TVector's member initialisers. The
		// scale is therefore 0, not 1 as in the default constructor, until a setter or
		// SetComponents fills it in.
		explicit TTransform(ENoInit) {}
		explicit TTransform(const TVector<T>& InTranslation) : Rotation(TQuat<T>::Identity), Translation(InTranslation), Scale3D(1, 1, 1) {}
		explicit TTransform(const TQuat<T>& InRotation) : Rotation(InRotation), Translation(0, 0, 0), Scale3D(1, 1, 1) {}
		explicit TTransform(const TRotator<T>& InRotation) : Rotation(InRotation.Quaternion()), Translation(0, 0, 0), Scale3D(1, 1, 1) {}
		TTransform(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>::OneVector)
			: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D) {}
		TTransform(const TRotator<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>::OneVector)
			: Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D) {}

		// A * B applies A first, then B.
		TTransform operator*(const TTransform& Other) const
		{
			TTransform Result;
			// The right-hand quaternion acts first, so this transform's rotation stands on the
			// right.
			Result.Rotation = Other.Rotation * Rotation;
			Result.Scale3D = Scale3D * Other.Scale3D;
			// This translation is treated as a point in Other's space. With (1, 0, 0), and Other
			// having scale 2, yaw 90 and translation (0, 0, 5), it goes to (2, 0, 0), then (0, 2,
			// 0), then (0, 2, 5). The composed result matches applying both in turn when Other's
			// scale is uniform; otherwise a rotated left side could need shear.
			Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
			return Result;
		}
		// The product is a complete temporary before the assignment, so multiplying a transform by
		// itself works.
		TTransform& operator*=(const TTransform& Other) { *this = *this * Other; return *this; }

		TVector<T> TransformPosition(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
		TVector<T> TransformPositionNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V) + Translation; }
		// Leaves out the translation, as suits directions and offsets. Scale still applies, so a
		// unit vector may come back with another length.
		TVector<T> TransformVector(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V); }
		TVector<T> TransformVectorNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V); }
		// The scale is removed last because it was applied along the local axes, before the
		// rotation. A local axis with zero scale has lost its coordinate, which comes back as 0.
		TVector<T> InverseTransformPosition(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation) * SafeReciprocal(Scale3D); }
		TVector<T> InverseTransformPositionNoScale(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation); }
		TVector<T> InverseTransformVector(const TVector<T>& V) const { return Rotation.UnrotateVector(V) * SafeReciprocal(Scale3D); }
		// Uses the rotation alone; neither scale nor its sign affects the result.
		TQuat<T> TransformRotation(const TQuat<T>& Q) const { return Rotation * Q; }
		TQuat<T> InverseTransformRotation(const TQuat<T>& Q) const { return Rotation.Inverse() * Q; }

		TTransform Inverse() const
		{
			const TQuat<T> InvRotation = Rotation.Inverse();
			const TVector<T> InvScale = SafeReciprocal(Scale3D);
			// The returned transform also scales before it rotates, so the negated translation
			// takes the same path and this Translation maps back to the origin. With translation
			// (10, 0, 0), scale 2 and no rotation it is -5 on X, and 10 * 0.5 - 5 = 0.
			// InverseTransformPosition unscales after unrotating, so the two agree for uniform
			// scale but can differ otherwise.
			const TVector<T> InvTranslation = InvRotation.RotateVector(InvScale * -Translation);
			return TTransform(InvRotation, InvTranslation, InvScale);
		}

		// This transform expressed relative to Other: this * Other.Inverse().
		TTransform GetRelativeTransform(const TTransform& Other) const
		{
			const TVector<T> SafeRecipScale3D = SafeReciprocal(Other.Scale3D);
			TTransform Result;
			Result.Scale3D = Scale3D * SafeRecipScale3D;
			const TQuat<T> InverseRot = Other.Rotation.Inverse();
			Result.Rotation = InverseRot * Rotation;
			// The offset is turned into Other's axes before being divided by Other's scale. With
			// no rotation, this at X 10 and Other at X 4 with scale 2 gives 3.
			Result.Translation = InverseRot.RotateVector(Translation - Other.Translation) * SafeRecipScale3D;
			return Result;
		}
		// Swaps the roles: the result is Other expressed relative to this transform.
		TTransform GetRelativeTransformReverse(const TTransform& Other) const { return Other.GetRelativeTransform(*this); }

		TVector<T> GetLocation() const { return Translation; }
		TVector<T> GetTranslation() const { return Translation; }
		TQuat<T> GetRotation() const { return Rotation; }
		TVector<T> GetScale3D() const { return Scale3D; }
		TRotator<T> Rotator() const { return Rotation.Rotator(); }
		void SetLocation(const TVector<T>& V) { Translation = V; }
		void SetTranslation(const TVector<T>& V) { Translation = V; }
		void SetRotation(const TQuat<T>& Q) { Rotation = Q; }
		void SetScale3D(const TVector<T>& V) { Scale3D = V; }
		void AddToTranslation(const TVector<T>& Delta) { Translation += Delta; }
		void SetIdentity() { *this = TTransform(); }
		void SetComponents(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D)
		{
			Rotation = InRotation;
			Translation = InTranslation;
			Scale3D = InScale3D;
		}
		// An Axis other than 0 or 1 selects Z. Scale is left out, so the result is a pure
		// direction.
		TVector<T> GetUnitAxis(int32 Axis) const { return Rotation.RotateVector(Axis == 0 ? TVector<T>(1, 0, 0) : (Axis == 1 ? TVector<T>(0, 1, 0) : TVector<T>(0, 0, 1))); }
		// Signs are dropped, so a mirrored scale of (-3, 1, 2) gives 3.
		T GetMaximumAxisScale() const { return Scale3D.GetAbsMax(); }

		bool Equals(const TTransform& Other, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			// One tolerance serves quaternion components, distances and scale factors alike, so a
			// value loosened for positions also loosens the other two tests.
			return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
		}
		bool EqualsNoScale(const TTransform& Other, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const
		{
			return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance);
		}
		static bool AreTranslationsEqual(const TTransform& A, const TTransform& B, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) { return A.Translation.Equals(B.Translation, Tolerance); }

		FString ToHumanReadableString() const
		{
			const TRotator<T> R = Rotator();
			return FString::Printf(TEXT("Rotation: Pitch %f Yaw %f Roll %f\nTranslation: %f %f %f\nScale3D: %f %f %f"),
				double(R.Pitch), double(R.Yaw), double(R.Roll), double(Translation.X), double(Translation.Y), double(Translation.Z),
				double(Scale3D.X), double(Scale3D.Y), double(Scale3D.Z));
		}
		// "X,Y,Z|Pitch,Yaw,Roll|SX,SY,SZ"
		FString ToString() const
		{
			// Translation comes first here, unlike in ToHumanReadableString, so the two layouts
			// are not interchangeable for a parser.
			const TRotator<T> R = Rotator();
			return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), double(Translation.X), double(Translation.Y), double(Translation.Z),
				double(R.Pitch), double(R.Yaw), double(R.Roll), double(Scale3D.X), double(Scale3D.Y), double(Scale3D.Z));
		}

	private:
		static TVector<T> SafeReciprocal(const TVector<T>& V)
		{
			// The cut-off is absolute and inclusive: 4 gives 0.25, but 1e-9 gives 0. Inverting
			// such a scale twice therefore does not restore it.
			auto Recip = [](T C) { return FMath::Abs(C) <= T(UE_SMALL_NUMBER) ? T(0) : T(1) / C; };
			return TVector<T>(Recip(V.X), Recip(V.Y), Recip(V.Z));
		}

		TQuat<T> Rotation;
		TVector<T> Translation;
		// Factors along the local axes, applied before Rotation.
		TVector<T> Scale3D;
	};

	// The empty braces run the default constructor, which supplies the unit scale.
	template <typename T> inline const TTransform<T> TTransform<T>::Identity{};
}

using FTransform = UE::Math::TTransform<double>;
using FTransform3d = UE::Math::TTransform<double>;
using FTransform3f = UE::Math::TTransform<float>;
