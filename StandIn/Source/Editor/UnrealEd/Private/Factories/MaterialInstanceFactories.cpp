/*
 * Factories that create material instances and material function instances. Each constructor sets
 * the class its factory supports, and FactoryCreateNew makes the object in the given parent under
 * the given name and flags.
 */
#include "Factories/MaterialFunctionInstanceFactory.h"
#include "Factories/MaterialInstanceConstantFactoryNew.h"

#include "Materials/MaterialFunctionInstance.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceConstant.h"

UMaterialInstanceConstantFactoryNew::UMaterialInstanceConstantFactoryNew()
{
	SupportedClass = UMaterialInstanceConstant::StaticClass();
}

UObject* UMaterialInstanceConstantFactoryNew::FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* /*Context*/, FFeedbackContext* /*Warn*/)
{
	// The object is made from Class, not SupportedClass, so a caller asking for a subclass gets
	// that subclass.
	return NewObject<UMaterialInstanceConstant>(InParent, Class, Name, Flags);
}

UMaterialFunctionInstanceFactory::UMaterialFunctionInstanceFactory()
{
	SupportedClass = UMaterialFunctionInstance::StaticClass();
}

UObject* UMaterialFunctionInstanceFactory::FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* /*Context*/, FFeedbackContext* /*Warn*/)
{
	UMaterialFunctionInstance* Instance = NewObject<UMaterialFunctionInstance>(InParent, Class, Name, Flags);
	// InitialParent is optional: when it is null, the instance is returned without SetParent being
	// called.
	if (Instance && InitialParent)
	{
		Instance->SetParent(InitialParent);
	}
	return Instance;
}

UMaterialFunctionMaterialLayerInstanceFactory::UMaterialFunctionMaterialLayerInstanceFactory()
{
	// The layer and layer blend constructors differ only in the class they set.
	SupportedClass = UMaterialFunctionMaterialLayerInstance::StaticClass();
}

UMaterialFunctionMaterialLayerBlendInstanceFactory::UMaterialFunctionMaterialLayerBlendInstanceFactory()
{
	SupportedClass = UMaterialFunctionMaterialLayerBlendInstance::StaticClass();
}
