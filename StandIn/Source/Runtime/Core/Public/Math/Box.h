// FBox: an axis-aligned box with a validity flag (UE::Math::TBox<double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Tracks an axis-aligned box by two opposite corners and a flag for whether it holds anything.
	// Boxes can start empty and grow through operator+=, which takes the first point or valid box
	// whole and widens per axis afterwards, so an empty box's zero corners do not pull the result
	// toward the origin. The measuring, moving and testing methods read the corners without
	// consulting the flag, so check it first where a box may be empty.
	template <typename T>
	struct TBox
	{
		using FReal = T;
		TVector<T> Min;
		TVector<T> Max;
		// 0 until the box holds at least one point.
		uint8 IsValid = 0;

		// Sets only the flag; the corners are left to TVector's default constructor. Use ForceInit
		// when they must be zero.
		TBox() = default;
		explicit TBox(EForceInit) : Min(0, 0, 0), Max(0, 0, 0), IsValid(0) {}
		// Marks the box valid without sorting the corners, so InMin must not exceed InMax on any
		// axis.
		TBox(const TVector<T>& InMin, const TVector<T>& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
		TBox(const TVector<T>* Points, int32 Count) : Min(0, 0, 0), Max(0, 0, 0), IsValid(0)
		{
			// A Count of zero never touches Points and leaves the box empty.
			for (int32 I = 0; I < Count; ++I)
			{
				*this += Points[I];
			}
		}
		explicit TBox(const TArray<TVector<T>>& Points) : TBox(Points.GetData(), Points.Num()) {}

		static TBox BuildAABB(const TVector<T>& Origin, const TVector<T>& Extent) { return TBox(Origin - Extent, Origin + Extent); }

		TBox& operator+=(const TVector<T>& Other)
		{
			if (IsValid)
			{
				Min = Min.ComponentMin(Other);
				Max = Max.ComponentMax(Other);
			}
			else
			{
				// The first point becomes both corners, a valid box of zero size. Adding (1,5,0)
				// and then (3,2,0) gives Min (1,2,0) and Max (3,5,0).
				Min = Max = Other;
				IsValid = 1;
			}
			return *this;
		}
		TBox& operator+=(const TBox& Other)
		{
			if (IsValid && Other.IsValid)
			{
				Min = Min.ComponentMin(Other.Min);
				Max = Max.ComponentMax(Other.Max);
			}
			else if (Other.IsValid)
			{
				*this = Other;
			}
			return *this;
		}
		TBox operator+(const TVector<T>& Other) const { return TBox(*this) += Other; }
		TBox operator+(const TBox& Other) const { return TBox(*this) += Other; }
		// Compares corners only, so an empty zeroed box equals a valid one collapsed at the
		// origin.
		bool operator==(const TBox& Other) const { return Min == Other.Min && Max == Other.Max; }
		bool operator!=(const TBox& Other) const { return !(*this == Other); }
		bool Equals(const TBox& Other, T Tolerance = T(UE_KINDA_SMALL_NUMBER)) const { return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance); }

		TVector<T> GetCenter() const { return (Min + Max) * T(0.5); }
		TVector<T> GetExtent() const { return (Max - Min) * T(0.5); }
		TVector<T> GetSize() const { return Max - Min; }
		T GetVolume() const { const TVector<T> S = GetSize(); return S.X * S.Y * S.Z; }
		// Extents is written first because Center is derived from it.
		void GetCenterAndExtents(TVector<T>& Center, TVector<T>& Extents) const { Extents = GetExtent(); Center = Min + Extents; }
		// W is added on both sides, so each dimension grows by twice W. The result is marked valid
		// even when this box is empty.
		TBox ExpandBy(T W) const { return TBox(Min - TVector<T>(W), Max + TVector<T>(W)); }
		TBox ExpandBy(const TVector<T>& V) const { return TBox(Min - V, Max + V); }
		TBox ShiftBy(const TVector<T>& Offset) const { return TBox(Min + Offset, Max + Offset); }
		// Destination is where the center lands, not the Min corner: a box from 0 to 2 moved to 10
		// spans 9 to 11.
		TBox MoveTo(const TVector<T>& Destination) const { const TVector<T> Offset = Destination - GetCenter(); return TBox(Min + Offset, Max + Offset); }

		// Strict comparisons put points on a face outside, so a box is not inside itself.
		bool IsInside(const TVector<T>& In) const { return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z; }
		bool IsInsideOrOn(const TVector<T>& In) const { return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z; }
		bool IsInside(const TBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
		bool Intersect(const TBox& Other) const
		{
			// Looks for a gap on some axis. Boxes that only touch count as intersecting, and
			// Overlap then returns a valid box of zero thickness.
			return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y || Min.Z > Other.Max.Z || Other.Min.Z > Max.Z);
		}
		TBox Overlap(const TBox& Other) const
		{
			if (!Intersect(Other))
			{
				return TBox(ForceInit);
			}
			return TBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
		}

		// The box around the transformed corners.
		TBox TransformBy(const TTransform<T>& M) const
		{
			// Without this exit, an empty box would come back valid, built from its meaningless
			// corners.
			if (!IsValid)
			{
				return TBox(ForceInit);
			}
			TBox Result(ForceInit);
			for (int32 Corner = 0; Corner < 8; ++Corner)
			{
				// The low three bits of Corner choose Max over Min for X, Y and Z; Corner 5 gives
				// (Max.X, Min.Y, Max.Z).
				const TVector<T> P((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
				Result += M.TransformPosition(P);
			}
			return Result;
		}
		TBox InverseTransformBy(const TTransform<T>& M) const { return TransformBy(M.Inverse()); }

		void Init() { Min = Max = TVector<T>(0, 0, 0); IsValid = 0; }

		// "IsValid=true, Min=(X=...), Max=(X=...)"
		FString ToString() const { return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString()); }
	};
}

using FBox = UE::Math::TBox<double>;
using FBox3d = UE::Math::TBox<double>;
using FBox3f = UE::Math::TBox<float>;
