#include "CoreMinimal.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectBase.h"

/** The object system's module: the types compiled in so far are constructed when it starts. */
class FCoreUObjectModule : public FDefaultModuleImpl
{
public:
	virtual void StartupModule() override
	{
		ProcessNewlyLoadedUObjects();
	}
};

IMPLEMENT_MODULE(FCoreUObjectModule, CoreUObject)
