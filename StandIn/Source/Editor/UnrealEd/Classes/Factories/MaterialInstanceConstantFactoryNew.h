// Makes new material instance constants.
#pragma once

#include "CoreMinimal.h"
#include "Factories/Factory.h"
#include "UObject/ObjectPtr.h"
#include "MaterialInstanceConstantFactoryNew.generated.h"

class UMaterialInterface;

UCLASS(HideCategories = Object, CollapseCategories, MinimalAPI)
class UMaterialInstanceConstantFactoryNew : public UFactory
{
	GENERATED_BODY()

public:
	UNREALED_API UMaterialInstanceConstantFactoryNew();

	/** The parent the new instance starts with. */
	UPROPERTY()
	TObjectPtr<UMaterialInterface> InitialParent;

	UNREALED_API virtual UObject* FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn) override;
};
