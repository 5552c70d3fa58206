// The asset tools and their scripting helpers.
#pragma once

#include "CoreMinimal.h"
#include "IAssetTools.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "UObject/Object.h"
#include "AssetToolsModule.generated.h"

/** The AssetTools module: the editor's asset tools. */
class FAssetToolsModule : public IModuleInterface
{
public:
	ASSETTOOLS_API virtual IAssetTools& Get() const;

	static FAssetToolsModule& GetModule()
	{
		return FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools"));
	}
};

UCLASS(Transient, MinimalAPI)
class UAssetToolsHelpers : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * The editor's asset tools. (The engine types the result as the IAssetTools script interface;
	 * scripts see the asset tools object either way.)
	 */
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset Tools")
	static ASSETTOOLS_API UObject* GetAssetTools();
};
