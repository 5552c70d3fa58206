/*
 * Wraps rotator, quaternion, vector and transform operations as stateless static functions. The
 * points to watch are argument order and the order in which combined rotations and transforms
 * apply.
 */
#include "Kismet/KismetMathLibrary.h"

FRotator UKismetMathLibrary::Quat_Rotator(const FQuat& Q)
{
	return Q.Rotator();
}

FQuat UKismetMathLibrary::Conv_RotatorToQuaternion(FRotator InRot)
{
	return InRot.Quaternion();
}

FRotator UKismetMathLibrary::MakeRotator(float Roll, float Pitch, float Yaw)
{
	// FRotator's constructor order is pitch, yaw, roll, so MakeRotator(10, 20, 30) becomes
	// FRotator(20, 30, 10).
	return FRotator(Pitch, Yaw, Roll);
}

FRotator UKismetMathLibrary::ComposeRotators(FRotator A, FRotator B)
{
	// A quaternion product applies its right operand first, so this rotates by A and then by B.
	return FRotator(B.Quaternion() * A.Quaternion());
}

FTransform UKismetMathLibrary::MakeTransform(FVector Location, FRotator Rotation, FVector Scale)
{
	return FTransform(Rotation, Location, Scale);
}

FTransform UKismetMathLibrary::ComposeTransforms(const FTransform& A, const FTransform& B)
{
	// Transform products read the other way round from quaternion ones: A applies first, then B.
	return A * B;
}

FTransform UKismetMathLibrary::InvertTransform(const FTransform& T)
{
	return T.Inverse();
}

FTransform UKismetMathLibrary::MakeRelativeTransform(const FTransform& A, const FTransform& RelativeTo)
{
	return A.GetRelativeTransform(RelativeTo);
}

FVector UKismetMathLibrary::TransformLocation(const FTransform& T, FVector Location)
{
	return T.TransformPosition(Location);
}

FVector UKismetMathLibrary::TransformDirection(const FTransform& T, FVector Direction)
{
	// Applies rotation only, so translation is ignored and the direction keeps its length.
	return T.TransformVectorNoScale(Direction);
}

FVector UKismetMathLibrary::InverseTransformLocation(const FTransform& T, FVector Location)
{
	return T.InverseTransformPosition(Location);
}

FVector UKismetMathLibrary::MakeVector(double X, double Y, double Z)
{
	return FVector(X, Y, Z);
}

bool UKismetMathLibrary::NearlyEqual_TransformTransform(const FTransform& A, const FTransform& B, float LocationTolerance, float RotationTolerance, float Scale3DTolerance)
{
	// RotationTolerance compares quaternion components, not degrees.
	return A.GetRotation().Equals(B.GetRotation(), RotationTolerance) && A.GetTranslation().Equals(B.GetTranslation(), LocationTolerance)
		&& A.GetScale3D().Equals(B.GetScale3D(), Scale3DTolerance);
}
