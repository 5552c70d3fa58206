// Engine-wide enums and structures: mobility and attachment rules, blend modes, Nanite settings.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

/** Whether a component may move or change while the game runs. */
UENUM(BlueprintType)
namespace EComponentMobility
{
	enum Type : int
	{
		/** Static objects cannot be moved or changed in game. */
		Static,
		/** A stationary object may change but not move. */
		Stationary,
		/** Movable objects can be moved and changed in game. */
		Movable
	};
}

/** How a transform is kept when a component is attached. */
UENUM()
enum class EAttachmentRule : uint8
{
	/** Keeps the current relative transform as the relative transform to the new parent. */
	KeepRelative,
	/** Works out the relative transform so that the world transform stays as it was. */
	KeepWorld,
	/** Snaps to the parent: the relative transform becomes the identity. */
	SnapToTarget,
};

/** The rules applied to location, rotation and scale when attaching. */
struct FAttachmentTransformRules
{
	ENGINE_API static FAttachmentTransformRules KeepRelativeTransform;
	ENGINE_API static FAttachmentTransformRules KeepWorldTransform;
	ENGINE_API static FAttachmentTransformRules SnapToTargetIncludingScale;

	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;
	EAttachmentRule ScaleRule;
	bool bWeldSimulatedBodies;
};

/** What a spawn does when the new actor would overlap others. */
UENUM()
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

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

/** Settings applied when building a mesh. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshBuildSettings
{
	GENERATED_BODY()

	/** If true, normals in the raw mesh are ignored and recomputed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bRecomputeNormals = true;

	/** If true, tangents in the raw mesh are ignored and recomputed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bRecomputeTangents = true;

	/** If true, the MikkTSpace tangent space is used when tangents are computed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bUseMikkTSpace = true;

	/** If true, degenerate triangles will be removed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bRemoveDegenerates = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	bool bGenerateLightmapUVs = true;

	/** The local scale applied when building the mesh. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = BuildSettings)
	FVector BuildScale3D = FVector(1.0, 1.0, 1.0);

	bool operator==(const FMeshBuildSettings& Other) const = default;
};

/** Settings applied when building Nanite data. */
USTRUCT(BlueprintType)
struct ENGINE_API FMeshNaniteSettings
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
