#include "Engine/Blueprint.h"

void UBlueprint::PostLoad()
{
	Super::PostLoad();
	// Nothing is compiled here: without a generated class of its own, the Blueprint makes its parent class.
	if (!GeneratedClass)
	{
		GeneratedClass = ParentClass;
	}
}
