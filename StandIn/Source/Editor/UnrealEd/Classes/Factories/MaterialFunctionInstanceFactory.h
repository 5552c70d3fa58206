// Makes new material function instances, material layer instances and material layer blend instances.
#pragma once

#include "CoreMinimal.h"
#include "Factories/Factory.h"
#include "UObject/ObjectPtr.h"
#include "MaterialFunctionInstanceFactory.generated.h"

class UMaterialFunctionInterface;

UCLASS(HideCategories = Object, CollapseCategories, MinimalAPI)
class UMaterialFunctionInstanceFactory : public UFactory
{
	GENERATED_BODY()

public:
	UNREALED_API UMaterialFunctionInstanceFactory();

	UNREALED_API virtual UObject* FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn) override;

	/** The parent the new instance gets (through its SetParent), when set. */
	UPROPERTY()
	TObjectPtr<UMaterialFunctionInterface> InitialParent;
};

// Differs from its base only in SupportedClass; creation is inherited.
UCLASS(HideCategories = Object, CollapseCategories, MinimalAPI)
class UMaterialFunctionMaterialLayerInstanceFactory : public UMaterialFunctionInstanceFactory
{
	GENERATED_BODY()

public:
	UNREALED_API UMaterialFunctionMaterialLayerInstanceFactory();
};

// Like the layer factory, it inherits FactoryCreateNew and relies on the caller to pass the class
// to make.
UCLASS(HideCategories = Object, CollapseCategories, MinimalAPI)
class UMaterialFunctionMaterialLayerBlendInstanceFactory : public UMaterialFunctionInstanceFactory
{
	GENERATED_BODY()

public:
	UNREALED_API UMaterialFunctionMaterialLayerBlendInstanceFactory();
};
