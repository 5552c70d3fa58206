#include "Factories/MaterialFunctionInstanceFactory.h"
#include "Factories/MaterialInstanceConstantFactoryNew.h"

#include "Materials/MaterialFunctionInstance.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceConstant.h"

UMaterialInstanceConstantFactoryNew::UMaterialInstanceConstantFactoryNew()
{
	SupportedClass = UMaterialInstanceConstant::StaticClass();
	bCreateNew = true;
	bEditAfterNew = true;
}

UObject* UMaterialInstanceConstantFactoryNew::FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* /*Context*/, FFeedbackContext* /*Warn*/)
{
	UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(InParent, Class, Name, Flags);
	if (Instance && InitialParent)
	{
		Instance->Parent = InitialParent;
	}
	return Instance;
}

UMaterialFunctionInstanceFactory::UMaterialFunctionInstanceFactory()
{
	SupportedClass = UMaterialFunctionInstance::StaticClass();
	bCreateNew = false;
	bEditAfterNew = true;
}

UObject* UMaterialFunctionInstanceFactory::FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* /*Context*/, FFeedbackContext* /*Warn*/)
{
	UMaterialFunctionInstance* Instance = NewObject<UMaterialFunctionInstance>(InParent, Class, Name, Flags);
	if (Instance && InitialParent)
	{
		Instance->Parent = InitialParent;
	}
	return Instance;
}

UMaterialFunctionMaterialLayerInstanceFactory::UMaterialFunctionMaterialLayerInstanceFactory()
{
	SupportedClass = UMaterialFunctionMaterialLayerInstance::StaticClass();
}

UMaterialFunctionMaterialLayerBlendInstanceFactory::UMaterialFunctionMaterialLayerBlendInstanceFactory()
{
	SupportedClass = UMaterialFunctionMaterialLayerBlendInstance::StaticClass();
}
