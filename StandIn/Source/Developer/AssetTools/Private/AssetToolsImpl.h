// The object behind the asset tools interface.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Factories/Factory.h"
#include "AssetToolsImpl.generated.h"

UCLASS(Transient)
class UAssetToolsImpl : public UObject
{
	GENERATED_BODY()

public:
	/** Creates an asset with the specified name, path, and factory. */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset Tools")
	UObject* CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UFactory* Factory, FName CallingContext = NAME_None);
};
