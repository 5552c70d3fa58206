// Makes new material instance constants.
#pragma once

#include "CoreMinimal.h"
#include "Factories/Factory.h"
#include "MaterialInstanceConstantFactoryNew.generated.h"

UCLASS(HideCategories = Object, CollapseCategories, MinimalAPI)
class UMaterialInstanceConstantFactoryNew : public UFactory
{
	GENERATED_BODY()

public:
	UNREALED_API UMaterialInstanceConstantFactoryNew();

	// UFactory's seven-argument overload drops CallingContext and ends up here, so both ways of
	// creating an asset share this one implementation.
	UNREALED_API virtual UObject* FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn) override;
};
