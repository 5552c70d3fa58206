// The base of meshes drawn by skinned mesh components.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkinnedAsset.generated.h"

// Defines the material slot record and the abstract base through which slots are read without
// knowing the concrete mesh class. A subclass with slots overrides both GetMaterials versions, as
// USkeletalMesh does.
class UMaterialInterface;

/** A material slot of a skeletal mesh. */
USTRUCT(BlueprintType)
struct ENGINE_API FSkeletalMaterial
{
	GENERATED_BODY()

	FSkeletalMaterial() = default;
	// One name fills both name fields: passing Body gives Body as slot name and imported name, and
	// omitting it leaves both NAME_None.
	FSkeletalMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface), MaterialSlotName(InMaterialSlotName), ImportedMaterialSlotName(InMaterialSlotName)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SkeletalMesh")
	TObjectPtr<UMaterialInterface> MaterialInterface;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "SkeletalMesh")
	FName MaterialSlotName;

	UPROPERTY(VisibleAnywhere, Category = "SkeletalMesh")
	FName ImportedMaterialSlotName;
};

UCLASS(Abstract, BlueprintType, MinimalAPI)
class USkinnedAsset : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API virtual TArray<FSkeletalMaterial>& GetMaterials() { return Empty; }
	ENGINE_API virtual const TArray<FSkeletalMaterial>& GetMaterials() const { return Empty; }

private:
	// Gives the base GetMaterials something to return by reference; it is shared between assets,
	// so it has to stay empty.
	static inline TArray<FSkeletalMaterial> Empty;
};
