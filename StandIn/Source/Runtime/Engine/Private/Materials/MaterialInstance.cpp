#include "Materials/MaterialInstance.h"

#include "Materials/Material.h"

UMaterial* UMaterialInstance::GetMaterial()
{
	// A chain that loops back on itself has no root material.
	TArray<const UMaterialInstance*> Visited;
	UMaterialInterface* Current = Parent;
	while (UMaterialInstance* Instance = Cast<UMaterialInstance>(Current))
	{
		if (Visited.Contains(Instance))
		{
			return nullptr;
		}
		Visited.Add(Instance);
		Current = Instance->Parent;
	}
	return Current ? Current->GetMaterial() : nullptr;
}
