// Engine-wide enums and structures.
#pragma once

#include "CoreMinimal.h"
#include "EngineTypes.generated.h"

/** How a material or a canvas item is combined with what is drawn underneath it. */
UENUM(BlueprintType)
enum EBlendMode : int
{
	BLEND_Opaque UMETA(DisplayName = "Opaque"),
	BLEND_Masked UMETA(DisplayName = "Masked"),
	BLEND_Translucent UMETA(DisplayName = "Translucent"),
	BLEND_Additive UMETA(DisplayName = "Additive"),
	BLEND_Modulate UMETA(DisplayName = "Modulate"),
	BLEND_AlphaComposite UMETA(DisplayName = "AlphaComposite (Premultiplied Alpha)"),
	BLEND_AlphaHoldout UMETA(DisplayName = "AlphaHoldout"),
	BLEND_TranslucentColoredTransmittance UMETA(DisplayName = "SUBSTRATE ONLY - Translucent - Colored Transmittance"),
	BLEND_MAX,
};

/** How the fallback mesh of a Nanite mesh is reduced. */
UENUM()
enum class ENaniteFallbackTarget : uint8
{
	/** Automatic heuristic based on project settings. */
	Auto,
	/** Percentage of triangles to keep from source mesh for fallback. */
	PercentTriangles,
	/** Reduce until the specified error is reached relative to size of the mesh. */
	RelativeError,
};

/** Settings applied when building Nanite data. */
USTRUCT(BlueprintType)
struct FMeshNaniteSettings
{
	GENERATED_BODY()

	/** If true, Nanite data will be generated. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	bool bEnabled = false;

	/** Whether to try and maintain the same surface area at all distances. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	bool bPreserveArea = false;

	/** Whether to store explicit tangents instead of using the implicitly derived ones. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	bool bExplicitTangents = false;

	/** Whether to interpolate UVs when simplifying. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	bool bLerpUVs = true;

	/** Position precision in log2 units: -2147483648 is auto, 0 is 1cm. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	int32 PositionPrecision = MIN_int32;

	/** Normal precision in bits. -1 is auto. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	int32 NormalPrecision = -1;

	/** Tangent precision in bits. -1 is auto. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	int32 TangentPrecision = -1;

	/** How much of the resource should always be resident (in KB). */
	UPROPERTY(EditAnywhere, Category = General)
	uint32 TargetMinimumResidencyInKB = 0;

	/** Percentage of triangles to keep from the source mesh. 1.0 = no reduction, 0.0 = no triangles. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	float KeepPercentTriangles = 1.0f;

	/** Reduce until at least this amount of error is reached relative to the size of the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	float TrimRelativeError = 0.0f;

	/** Which heuristic to use when generating the fallback mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	ENaniteFallbackTarget FallbackTarget = ENaniteFallbackTarget::Auto;

	/** Percentage of triangles to keep from source mesh for fallback. 1.0 = no reduction, 0.0 = no triangles. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	float FallbackPercentTriangles = 1.0f;

	/** Reduce until at least this amount of error is reached relative to size of the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	float FallbackRelativeError = 1.0f;

	/** Maximum edge length as a factor of the screen size the mesh is built for. 0 turns it off. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	float MaxEdgeLengthFactor = 0.0f;

	/** UV channel used to sample displacement maps. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = General)
	int32 DisplacementUVChannel = 0;

	bool operator==(const FMeshNaniteSettings& Other) const = default;
};
