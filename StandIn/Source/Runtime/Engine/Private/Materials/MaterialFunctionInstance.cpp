/*
 * Resolves an instance's base function by following parents, and records it when the parent is
 * set.
 */
#include "Materials/MaterialFunctionInstance.h"

#include "Materials/MaterialFunction.h"

void UMaterialFunctionInstance::SetParent(UMaterialFunctionInterface* NewParent)
{
	Parent = NewParent;
	// Parent must already be assigned, because the walk starts from it; a null parent gives a null
	// Base.
	Base = GetBaseFunction();
}

UMaterialFunction* UMaterialFunctionInstance::GetBaseFunction()
{
	// A chain that loops back on itself has no base.
	TSet<const UMaterialFunctionInterface*> Seen;
	UMaterialFunctionInterface* Current = Parent;
	while (UMaterialFunctionInstance* Instance = Cast<UMaterialFunctionInstance>(Current))
	{
		if (Seen.Contains(Instance) || Instance == this)
		{
			return nullptr;
		}
		Seen.Add(Instance);
		Current = Instance->Parent;
	}
	return Current ? Current->GetBaseFunction() : nullptr;
}
