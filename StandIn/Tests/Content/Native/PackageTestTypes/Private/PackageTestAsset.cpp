/*
 * Counts PostLoad calls so a test can check how often loading runs it.
 */
#include "PackageTestAsset.h"

#include "Modules/ModuleManager.h"

void UPackageTestAsset::PostLoad()
{
	Super::PostLoad();
	++PostLoadCalls;
}

IMPLEMENT_MODULE(FDefaultModuleImpl, StandInPackageTestTypes)
