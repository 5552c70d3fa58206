/*
 * Tests scalar helpers, vectors, colours, rotations, transforms and bounding boxes against values
 * worked out by hand. Results with exact values are compared directly, while those that pass
 * through trigonometry or colour curves use a small tolerance. The rotation and transform tests
 * also fix the conventions that other code depends on: axis directions, angle order and the order
 * of composition. No state is shared between tests.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(FMathTest, ScalarHelpers)
{
	EXPECT_EQ(FMath::Min(3, 5), 3);
	EXPECT_EQ(FMath::Max(3.0, 5.0), 5.0);
	EXPECT_EQ(FMath::Clamp(12, 0, 10), 10);
	EXPECT_EQ(FMath::Clamp(-2, 0, 10), 0);
	EXPECT_EQ(FMath::Abs(-4), 4);
	EXPECT_DOUBLE_EQ(FMath::Sqrt(16.0), 4.0);
	// In binary floating point 0.1 + 0.2 is not exactly 0.3, so this needs the tolerance.
	EXPECT_TRUE(FMath::IsNearlyEqual(0.1 + 0.2, 0.3));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0, 1.1));
	// Halves round towards positive infinity, so 2.5 gives 3 but -2.5 gives -2.
	EXPECT_EQ(FMath::RoundToInt(2.5), 3);
	EXPECT_EQ(FMath::RoundToInt(-2.5), -2);
	EXPECT_EQ(FMath::FloorToInt(-0.5), -1);
	EXPECT_EQ(FMath::CeilToInt(1.2), 2);
	EXPECT_TRUE(FMath::IsPowerOfTwo(64));
	// Zero needs its own case, because the usual bit test x & (x - 1) would accept it.
	EXPECT_FALSE(FMath::IsPowerOfTwo(0));
	EXPECT_FALSE(FMath::IsPowerOfTwo(12));
	// 7 / 2 is 3.5, which rounds up to 4.
	EXPECT_EQ(FMath::DivideAndRoundUp(7, 2), 4);
	EXPECT_DOUBLE_EQ(FMath::Lerp(0.0, 10.0, 0.25), 2.5);
}

TEST(FVectorTest, ArithmeticAndSize)
{
	const FVector A(1, 2, 3);
	const FVector B(4, 5, 6);
	EXPECT_EQ(A + B, FVector(5, 7, 9));
	EXPECT_EQ(B - A, FVector(3, 3, 3));
	EXPECT_EQ(A * 2, FVector(2, 4, 6));
	EXPECT_EQ(2.0 * A, FVector(2, 4, 6));
	// The | operator is the dot product: 4 + 10 + 18 = 32.
	EXPECT_DOUBLE_EQ(A | B, 32.0);
	// Fixes the axis convention: X cross Y gives Z.
	EXPECT_EQ(FVector::CrossProduct(FVector::ForwardVector, FVector::RightVector), FVector::UpVector);
	EXPECT_DOUBLE_EQ(FVector(3, 4, 0).Size(), 5.0);
	EXPECT_EQ(FVector::ZeroVector, FVector(0, 0, 0));
	// A single argument fills all three components.
	EXPECT_EQ(FVector::OneVector, FVector(1));
	EXPECT_TRUE(FVector(0, 0, 9).GetSafeNormal().Equals(FVector(0, 0, 1)));
	EXPECT_EQ(FVector(1, 2, 3).ToString(), TEXT("X=1.000 Y=2.000 Z=3.000"));
	FVector Parsed;
	EXPECT_TRUE(Parsed.InitFromString(TEXT("X=1.5 Y=-2 Z=3")));
	EXPECT_EQ(Parsed, FVector(1.5, -2, 3));
}

TEST(FVector2DTest, Basics)
{
	const FVector2D Size(800, 600);
	EXPECT_EQ(Size / 2, FVector2D(400, 300));
	EXPECT_EQ(Size + FVector2D(1, 1), FVector2D(801, 601));
	EXPECT_DOUBLE_EQ(FVector2D(3, 4).Size(), 5.0);
	EXPECT_EQ(FVector2D::ZeroVector, FVector2D(0, 0));
	EXPECT_EQ(FIntPoint(2, 3) + FIntPoint(1, 1), FIntPoint(3, 4));
	EXPECT_EQ(FIntPoint::NoneValue, FIntPoint(INDEX_NONE, INDEX_NONE));
}

TEST(FColorTest, LinearAndSRGB)
{
	EXPECT_EQ(FLinearColor::White, FLinearColor(1, 1, 1, 1));
	EXPECT_EQ(FLinearColor::White.ToFColor(true), FColor(255, 255, 255, 255));
	// Without the sRGB curve, 0.5 falls between 127 and 128 and takes the lower step.
	EXPECT_EQ(FLinearColor(0.5f, 0.5f, 0.5f).ToFColor(false), FColor(127, 127, 127, 255));
	// The sRGB curve raises 0.5 to about 0.735, which is 188 out of 255.
	EXPECT_EQ(FLinearColor(0.5f, 0.5f, 0.5f).ToFColor(true), FColor(188, 188, 188, 255));
	// Building from an FColor decodes sRGB. The result is 0.5029 and not 0.5 because 188 is
	// already a rounded value.
	EXPECT_TRUE(FLinearColor(FColor(188, 188, 188)).Equals(FLinearColor(0.5029f, 0.5029f, 0.5029f), 1e-3f));
	// Six digits carry no alpha, so it becomes 255.
	EXPECT_EQ(FColor::FromHex(TEXT("#FF8000")), FColor(255, 128, 0, 255));
	// The digits come out in the order red, green, blue, alpha.
	EXPECT_EQ(FColor(1, 2, 3, 4).ToHex(), TEXT("01020304"));
	EXPECT_EQ(FLinearColor::Red.CopyWithNewOpacity(0.5f).A, 0.5f);
}

TEST(FRotatorQuatTest, ConversionsRoundTrip)
{
	// The arguments are pitch, yaw and roll. Pitch stays well inside -90 to 90, since at the poles
	// yaw and roll cannot be told apart and the angles might not come back the same.
	const FRotator Cases[] = {FRotator(0, 90, 0), FRotator(30, -45, 10), FRotator(-60, 170, -120), FRotator::ZeroRotator};
	for (const FRotator& Rotator : Cases)
	{
		const FQuat Quat = Rotator.Quaternion();
		EXPECT_TRUE(Quat.IsNormalized());
		EXPECT_TRUE(Quat.Rotator().Equals(Rotator, 1e-6)) << Quat.Rotator().ToString().ToUtf8();
	}
	// Yaw 90 turns forward (X) into right (Y).
	EXPECT_TRUE(FRotator(0, 90, 0).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 1, 0), 1e-9));
	// Pitch 90 turns forward into up.
	EXPECT_TRUE(FRotator(90, 0, 0).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 0, 1), 1e-9));
	const FQuat Q = FRotator(10, 20, 30).Quaternion();
	const FVector V(1, 2, 3);
	EXPECT_TRUE(Q.UnrotateVector(Q.RotateVector(V)).Equals(V, 1e-9));
	EXPECT_TRUE((Q * Q.Inverse()).IsIdentity(1e-9));
	// The axis-angle constructor takes radians, whereas rotators use degrees.
	EXPECT_TRUE(FQuat(FVector(0, 0, 1), UE_DOUBLE_PI / 2).Equals(FRotator(0, 90, 0).Quaternion(), 1e-9));
	// NormalizeAxis brings an angle into the range around zero (270 - 360 = -90), while ClampAxis
	// brings it into 0 to 360 (-90 + 360 = 270).
	EXPECT_DOUBLE_EQ(FRotator::NormalizeAxis(270.0), -90.0);
	EXPECT_DOUBLE_EQ(FRotator::ClampAxis(-90.0), 270.0);
}

TEST(FTransformTest, IdentityCompositionAndRelative)
{
	const FTransform Identity;
	EXPECT_TRUE(Identity.GetRotation().IsIdentity());
	EXPECT_EQ(Identity.GetTranslation(), FVector::ZeroVector);
	EXPECT_EQ(Identity.GetScale3D(), FVector::OneVector);
	EXPECT_TRUE(FTransform::Identity.Equals(Identity));

	const FTransform Parent(FRotator(0, 90, 0), FVector(100, 0, 0), FVector(2, 2, 2));
	const FTransform Child(FRotator(0, 0, 0), FVector(10, 0, 0));
	// Child applied first, then Parent.
	const FTransform World = Child * Parent;
	// The child offset (10, 0, 0) is scaled to 20, turned by yaw 90 to (0, 20, 0), then moved by
	// 100 along X.
	EXPECT_TRUE(World.GetTranslation().Equals(FVector(100, 20, 0), 1e-9)) << World.ToString().ToUtf8();
	// The point becomes (11, 0, 0) in the parent's space, then 22 after scaling, and the turn puts
	// that on Y.
	EXPECT_TRUE(World.TransformPosition(FVector(1, 0, 0)).Equals(FVector(100, 22, 0), 1e-9));
	EXPECT_TRUE(World.GetRelativeTransform(Parent).Equals(Child, 1e-9));
	const FVector P(3, -4, 5);
	EXPECT_TRUE(Parent.InverseTransformPosition(Parent.TransformPosition(P)).Equals(P, 1e-9));
	EXPECT_TRUE((Parent * Parent.Inverse()).Equals(FTransform::Identity, 1e-9));
}

TEST(FBoxTest, AccumulateTransformAndBounds)
{
	// ForceInit makes an empty box. The first point added sets both corners, so the origin is not
	// included by accident.
	FBox Box(ForceInit);
	EXPECT_FALSE(Box.IsValid);
	Box += FVector(1, 2, 3);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.Min, FVector(1, 2, 3));
	Box += FVector(-1, 5, 0);
	EXPECT_EQ(Box.Min, FVector(-1, 2, 0));
	EXPECT_EQ(Box.Max, FVector(1, 5, 3));
	Box += FBox(FVector(0, 0, 0), FVector(10, 1, 1));
	EXPECT_EQ(Box.Max, FVector(10, 5, 3));
	// Adding an empty box must not make the target valid.
	FBox Invalid(ForceInit);
	Invalid += FBox(ForceInit);
	EXPECT_FALSE(Invalid.IsValid);

	const FBox Unit(FVector(-1, -1, -1), FVector(1, 1, 1));
	// The result is the axis-aligned box around the rotated corners. At 45 degrees the half-width
	// in X and Y grows from 1 to the square root of 2, while Z is unchanged.
	const FBox Moved = Unit.TransformBy(FTransform(FRotator(0, 45, 0), FVector(10, 0, 0)));
	const double R2 = std::sqrt(2.0);
	EXPECT_TRUE(Moved.Min.Equals(FVector(10 - R2, -R2, -1), 1e-9)) << Moved.ToString().ToUtf8();
	EXPECT_TRUE(Moved.Max.Equals(FVector(10 + R2, R2, 1), 1e-9));
	EXPECT_EQ(Unit.GetCenter(), FVector::ZeroVector);
	EXPECT_EQ(Unit.GetExtent(), FVector::OneVector);
	EXPECT_TRUE(Unit.IsInside(FVector(0.5, 0.5, 0.5)));
	// IsInside excludes the faces; IsInsideOrOn accepts them.
	EXPECT_FALSE(Unit.IsInside(FVector(1, 0, 0)));
	EXPECT_TRUE(Unit.IsInsideOrOn(FVector(1, 0, 0)));

	// The extent is half the size, and the sphere reaches the corners: 1 + 4 + 9 = 14 under the
	// root.
	const FBoxSphereBounds Bounds(FBox(FVector(0, 0, 0), FVector(2, 4, 6)));
	EXPECT_EQ(Bounds.Origin, FVector(1, 2, 3));
	EXPECT_EQ(Bounds.BoxExtent, FVector(1, 2, 3));
	EXPECT_DOUBLE_EQ(Bounds.SphereRadius, std::sqrt(14.0));
	EXPECT_EQ(Bounds.GetBox(), FBox(FVector(0, 0, 0), FVector(2, 4, 6)));
	EXPECT_EQ(Bounds.TransformBy(FTransform(FVector(5, 0, 0))).Origin, FVector(6, 2, 3));
}
