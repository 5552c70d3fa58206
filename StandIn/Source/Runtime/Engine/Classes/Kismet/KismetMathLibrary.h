// Math functions for scripts: vectors, rotators and transforms. Several are also methods of the
// structs in Python (ScriptMethod).
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KismetMathLibrary.generated.h"

UCLASS(meta = (ScriptName = "MathLibrary"))
class ENGINE_API UKismetMathLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** The rotator of a quaternion. */
	UFUNCTION(BlueprintPure, Category = "Math|Quat", meta = (ScriptMethod = "Rotator"))
	static FRotator Quat_Rotator(const FQuat& Q);

	/** The quaternion of a rotator. */
	UFUNCTION(BlueprintPure, Category = "Math|Rotator", meta = (ScriptMethod = "Quaternion"))
	static FQuat Conv_RotatorToQuaternion(FRotator InRot);

	/** A rotator from its three angles in degrees. */
	UFUNCTION(BlueprintPure, Category = "Math|Rotator")
	static FRotator MakeRotator(float Roll = 0.f, float Pitch = 0.f, float Yaw = 0.f);

	/** A then B, each angle added. */
	UFUNCTION(BlueprintPure, Category = "Math|Rotator", meta = (ScriptMethod = "Combine"))
	static FRotator ComposeRotators(FRotator A, FRotator B);

	/** A transform from location, rotation and scale. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform")
	static FTransform MakeTransform(FVector Location = FVector::ZeroVector, FRotator Rotation = FRotator::ZeroRotator, FVector Scale = FVector::OneVector);

	/** A applied first, then B. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "Multiply"))
	static FTransform ComposeTransforms(const FTransform& A, const FTransform& B);

	/** The inverse transform. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "Inverse"))
	static FTransform InvertTransform(const FTransform& T);

	/** T relative to RelativeTo: T * RelativeTo.Inverse(). */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "MakeRelative"))
	static FTransform MakeRelativeTransform(const FTransform& A, const FTransform& RelativeTo);

	/** A location in T's space placed in the world: scale, rotation and translation. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "TransformLocation"))
	static FVector TransformLocation(const FTransform& T, FVector Location);

	/** A direction turned by T's rotation; its length is kept. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "TransformDirection"))
	static FVector TransformDirection(const FTransform& T, FVector Direction);

	/** A world location in T's space. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "InverseTransformLocation"))
	static FVector InverseTransformLocation(const FTransform& T, FVector Location);

	/** A vector from three numbers. */
	UFUNCTION(BlueprintPure, Category = "Math|Vector")
	static FVector MakeVector(double X, double Y, double Z);

	/** Whether two transforms are equal within a tolerance. */
	UFUNCTION(BlueprintPure, Category = "Math|Transform", meta = (ScriptMethod = "IsNearEqual"))
	static bool NearlyEqual_TransformTransform(const FTransform& A, const FTransform& B, float LocationTolerance = 1.e-4f, float RotationTolerance = 1.e-4f, float Scale3DTolerance = 1.e-4f);
};
