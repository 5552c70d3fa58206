// Identifiers of the elements of a mesh description.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "MeshTypes.generated.h"

/** The index of an element of a mesh description; INDEX_NONE when it names none. */
USTRUCT(BlueprintType)
struct MESHDESCRIPTION_API FElementID
{
	GENERATED_BODY()

	FElementID() = default;
	FElementID(const int32 InIDValue) : IDValue(InIDValue) {}

	int32 GetValue() const { return IDValue; }
	bool operator==(const FElementID& Other) const { return IDValue == Other.IDValue; }

	/** The element's index. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MeshDescription")
	int32 IDValue = INDEX_NONE;
};

/** A vertex of a mesh description. */
USTRUCT(BlueprintType)
struct MESHDESCRIPTION_API FVertexID : public FElementID
{
	GENERATED_BODY()

	FVertexID() = default;
	FVertexID(const int32 InIDValue) : FElementID(InIDValue) {}
};

/** A triangle of a mesh description. */
USTRUCT(BlueprintType)
struct MESHDESCRIPTION_API FTriangleID : public FElementID
{
	GENERATED_BODY()

	FTriangleID() = default;
	FTriangleID(const int32 InIDValue) : FElementID(InIDValue) {}
};

/** A polygon group: the triangles drawn with one material slot. */
USTRUCT(BlueprintType)
struct MESHDESCRIPTION_API FPolygonGroupID : public FElementID
{
	GENERATED_BODY()

	FPolygonGroupID() = default;
	FPolygonGroupID(const int32 InIDValue) : FElementID(InIDValue) {}
};
