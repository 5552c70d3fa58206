// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "ZelMaterialFunctionLibrary.generated.h"

class UMaterialFunctionInstance;
class UMaterialFunctionInterface;

/**
 * Material function instances (material layer and layer blend instances) for Python: the parent
 * is set through the engine's UMaterialFunctionInstance::SetParent, which also records the base
 * function; set_editor_property("parent", ...) changes the parent only.
 *
 * Python: unreal.ZelMaterialFunctionLibrary.set_material_function_instance_parent(instance, parent)
 */
UCLASS()
class ZELTOOLSUE_API UZelMaterialFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Gives Instance the parent NewParent and its base function; false (nothing changed) when either is null. */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "zelToolsUe|Material")
	static bool SetMaterialFunctionInstanceParent(UMaterialFunctionInstance* Instance, UMaterialFunctionInterface* NewParent);
};
