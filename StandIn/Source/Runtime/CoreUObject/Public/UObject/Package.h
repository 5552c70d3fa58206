// UPackage: the outermost object of every object path.
#pragma once

#include "UObject/Object.h"

struct FSavePackageArgs;
struct FSavePackageResultStruct;

/** A package: "/Script/<Module>" for the types compiled into a module, "/Game/..." for content. */
class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(UPackage, UObject, CLASS_None, TEXT("/Script/CoreUObject"), CASTCLASS_UPackage, COREUOBJECT_API)

	UPackage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FORCEINLINE uint32 GetPackageFlags() const { return PackageFlagsPrivate; }
	FORCEINLINE void SetPackageFlags(uint32 NewFlags) { PackageFlagsPrivate |= NewFlags; }
	FORCEINLINE void ClearPackageFlags(uint32 NewFlags) { PackageFlagsPrivate &= ~NewFlags; }
	FORCEINLINE void SetPackageFlagsTo(uint32 NewFlags) { PackageFlagsPrivate = NewFlags; }
	FORCEINLINE bool HasAnyPackageFlags(uint32 FlagsToCheck) const { return (PackageFlagsPrivate & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllPackageFlags(uint32 FlagsToCheck) const { return (PackageFlagsPrivate & FlagsToCheck) == FlagsToCheck; }

	/** Whether the package holds unsaved changes. */
	bool IsDirty() const { return bDirty; }
	/** Marks the package as (not) holding unsaved changes; broadcasts the dirty-state events. */
	void SetDirtyFlag(bool bInIsDirty);

	/** The package that holds the objects nobody saves. */
	static UPackage* GetTransientPackage() { return ::GetTransientPackage(); }

	/** Whether the package was loaded in full (every package created in memory is). */
	bool IsFullyLoaded() const { return true; }
	void FullyLoad() {}
	void MarkAsFullyLoaded() {}

	/** Saves the package (the asset and the objects of the top-level flags) to a file. */
	static FSavePackageResultStruct Save(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs);
	/** As Save; returns whether it succeeded. */
	static bool SavePackage(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs);

	/** The name of the file the package was loaded from or saved to, if any. */
	FName FileName;

	/** Broadcast when a package becomes dirty: the package and whether it was dirty before. */
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnPackageMarkedDirty, UPackage*, bool);
	static FOnPackageMarkedDirty PackageMarkedDirtyEvent;
	/** Broadcast whenever the dirty state of a package changes. */
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnPackageDirtyStateChanged, UPackage*);
	static FOnPackageDirtyStateChanged PackageDirtyStateChangedEvent;

private:
	uint32 PackageFlagsPrivate = PKG_None;
	bool bDirty = false;
};

COREUOBJECT_API UClass* Z_Construct_UClass_UPackage_NoRegister();
