// FBoxSphereBounds: a box and a sphere sharing one origin (UE::Math::TBoxSphereBounds<double, double>).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/Box.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

namespace UE::Math
{
	// Keeps a box and a sphere around one center, stored as half-sizes and a radius. Transforming
	// and adding both go through a TBox and rebuild from the result, which recenters the origin
	// each time. There is no empty state: zeroed bounds act as a single point at the origin.
	template <typename T, typename TExtent = T>
	struct TBoxSphereBounds
	{
		TVector<T> Origin;
		TVector<TExtent> BoxExtent;
		TExtent SphereRadius = 0;

		TBoxSphereBounds() = default;
		explicit TBoxSphereBounds(EForceInit) : Origin(0, 0, 0), BoxExtent(0, 0, 0), SphereRadius(0) {}
		TBoxSphereBounds(const TVector<T>& InOrigin, const TVector<TExtent>& InBoxExtent, TExtent InSphereRadius)
			: Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius) {}
		explicit TBoxSphereBounds(const TBox<T>& Box)
		{
			TVector<T> Extent;
			Box.GetCenterAndExtents(Origin, Extent);
			BoxExtent = TVector<TExtent>(Extent);
			// The half-diagonal makes the sphere reach the corners: extents (3,4,0) give radius 5.
			SphereRadius = TExtent(BoxExtent.Size());
		}

		TBox<T> GetBox() const { return TBox<T>(Origin - TVector<T>(BoxExtent), Origin + TVector<T>(BoxExtent)); }
		// Zero selects the minimum corner; every other value selects the maximum.
		TVector<T> GetBoxExtrema(uint32 Extrema) const { return Extrema ? Origin + TVector<T>(BoxExtent) : Origin - TVector<T>(BoxExtent); }

		TBoxSphereBounds TransformBy(const TTransform<T>& M) const
		{
			TBoxSphereBounds Result(GetBox().TransformBy(M));
			// Both radii enclose the shape, so the smaller is kept. Turning extents (1,1,0) by 45
			// degrees about Z rebuilds a radius of 2, while the old 1.414 still holds.
			Result.SphereRadius = FMath::Min(Result.SphereRadius, TExtent(SphereRadius * M.GetMaximumAxisScale()));
			return Result;
		}

		TBoxSphereBounds operator+(const TBoxSphereBounds& Other) const
		{
			// Only the boxes are merged; input radii are dropped. Start a running sum from the
			// first real bounds, since zeroed ones would add the origin.
			TBox<T> Box = GetBox();
			Box += Other.GetBox();
			return TBoxSphereBounds(Box);
		}
		bool operator==(const TBoxSphereBounds& Other) const { return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius; }
		bool operator!=(const TBoxSphereBounds& Other) const { return !(*this == Other); }

		FString ToString() const { return FString::Printf(TEXT("Origin=%s, BoxExtent=(%s), SphereRadius=(%f)"), *Origin.ToString(), *BoxExtent.ToString(), double(SphereRadius)); }
	};
}

using FBoxSphereBounds = UE::Math::TBoxSphereBounds<double, double>;
using FBoxSphereBounds3d = UE::Math::TBoxSphereBounds<double, double>;
using FBoxSphereBounds3f = UE::Math::TBoxSphereBounds<float, float>;
