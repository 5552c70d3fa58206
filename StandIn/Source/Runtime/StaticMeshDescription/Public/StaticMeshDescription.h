// The mesh description of one LOD of a static mesh, as scripts see it.
#pragma once

#include "CoreMinimal.h"
#include "MeshDescriptionBase.h"
#include "StaticMeshDescription.generated.h"

UCLASS(BlueprintType)
class STATICMESHDESCRIPTION_API UStaticMeshDescription : public UMeshDescriptionBase
{
	GENERATED_BODY()
};
