// Blueprint assets: a class authored in the editor on top of a parent class.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintCore.h"
#include "Blueprint.generated.h"

/**
 * A Blueprint asset. The stand-in compiles no graphs: a Blueprint's generated class is its parent
 * class unless the asset names another one, so its instances are objects of a native class.
 */
UCLASS()
class ENGINE_API UBlueprint : public UBlueprintCore
{
	GENERATED_BODY()

public:
	/** The class this Blueprint derives from. */
	UPROPERTY(AssetRegistrySearchable)
	TSubclassOf<UObject> ParentClass;

	/** The description shown to users of the Blueprint. */
	UPROPERTY(EditAnywhere, AssetRegistrySearchable, Category = "BlueprintOptions")
	FString BlueprintDescription;

	/** The name shown instead of the asset name, when set. */
	UPROPERTY(EditAnywhere, Category = "BlueprintOptions")
	FString BlueprintDisplayName;

	/** The category the Blueprint is listed under. */
	UPROPERTY(EditAnywhere, Category = "BlueprintOptions")
	FString BlueprintCategory;

	virtual void PostLoad() override;
};
