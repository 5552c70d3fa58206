// Types shared by Geometry Script functions: outcomes, LOD selectors and the debug object.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GeometryScriptTypes.generated.h"

/** Whether a function did what it was asked. */
UENUM(BlueprintType)
enum class EGeometryScriptOutcomePins : uint8
{
	Failure,
	Success
};

/** Which geometry of a static mesh is read. */
UENUM(BlueprintType)
enum class EGeometryScriptLODType : uint8
{
	/** The high-resolution source when there is one, else the source model of the LOD. */
	MaxAvailable,
	/** The high-resolution source model. */
	HiResSourceModel,
	/** The source model (mesh description) of a LOD. */
	SourceModel,
	/** The render data built for a LOD. */
	RenderData
};

/** The LOD a copy reads from. */
USTRUCT(BlueprintType)
struct GEOMETRYSCRIPTINGCORE_API FGeometryScriptMeshReadLOD
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LOD")
	EGeometryScriptLODType LODType = EGeometryScriptLODType::MaxAvailable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LOD")
	int32 LODIndex = 0;
};

/** The LOD a copy writes to. */
USTRUCT(BlueprintType)
struct GEOMETRYSCRIPTINGCORE_API FGeometryScriptMeshWriteLOD
{
	GENERATED_BODY()

	/** Write the high-resolution source model instead of a LOD. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LOD")
	bool bWriteHiResSource = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LOD")
	int32 LODIndex = 0;
};

/** Collects the messages of Geometry Script calls. */
UCLASS(BlueprintType, MinimalAPI)
class UGeometryScriptDebug : public UObject
{
	GENERATED_BODY()

public:
	GEOMETRYSCRIPTINGCORE_API void Append(const FText& Message) { Messages.Add(Message.ToString()); }

	/** The messages, in order. */
	UPROPERTY(BlueprintReadOnly, Category = "Debug")
	TArray<FString> Messages;
};
