/*
 * Tracks a package's dirty state: the marked-dirty event fires on each request to dirty it, the
 * state-changed event only when the flag really changes.
 */
#include "UObject/Package.h"

UPackage::FOnPackageMarkedDirty UPackage::PackageMarkedDirtyEvent;
UPackage::FOnPackageDirtyStateChanged UPackage::PackageDirtyStateChangedEvent;

UPackage::UPackage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

void UPackage::SetDirtyFlag(bool bInIsDirty)
{
	const bool bWasDirty = bDirty;
	bDirty = bInIsDirty;
	if (bInIsDirty)
	{
		PackageMarkedDirtyEvent.Broadcast(this, bWasDirty);
	}
	if (bWasDirty != bInIsDirty)
	{
		PackageDirtyStateChangedEvent.Broadcast(this);
	}
}
