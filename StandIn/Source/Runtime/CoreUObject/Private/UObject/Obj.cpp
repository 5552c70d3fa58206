/*
 * Supplies the default behaviour objects inherit: destruction steps, renaming, change tracking,
 * function calls and default lookup. Object flags carry the life-cycle state, and the Conditional
 * functions use them to run each destruction step once. Edits pass through Modify, which records
 * the object for undo or dirties its package, and then notifies listeners. ProcessEvent runs
 * native functions on a caller-supplied parameter block.
 */
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/Stack.h"
#include "UObject/UObjectArray.h"

UObject::UObject()
{
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
}

UObject::~UObject()
{
}

void UObject::PostInitProperties()
{
}

void UObject::PostLoad()
{
	ClearFlags(RF_NeedPostLoad);
}

void UObject::BeginDestroy()
{
	SetFlags(RF_BeginDestroyed);
}

void UObject::FinishDestroy()
{
	SetFlags(RF_FinishDestroyed);
}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	// Set before the virtual call, so a nested call made from an override returns false instead of
	// starting destruction again.
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	return true;
}

// Enforces the order: it refuses until destruction has begun, and refuses again once it has
// finished.
bool UObject::ConditionalFinishDestroy()
{
	if (!HasAnyFlags(RF_BeginDestroyed) || HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	return true;
}

UWorld* UObject::GetWorld() const
{
	return nullptr;
}

// A null or empty name asks for a unique one, and a null outer keeps the current outer for the
// collision check. Returns false when another object already holds the name there; renaming to the
// object's own current name passes.
bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, ERenameFlags Flags)
{
	const FName NewName = (InName && *InName) ? FName(InName) : MakeUniqueObjectName(NewOuter ? NewOuter : GetOuter(), GetClass());
	UObject* TargetOuter = NewOuter ? NewOuter : GetOuter();
	if (UObject* Existing = StaticFindObjectFast(nullptr, TargetOuter, NewName))
	{
		if (Existing != this)
		{
			return false;
		}
	}
	// Test mode answers after the collision check, before the object is dirtied or renamed.
	if (Flags & REN_Test)
	{
		return true;
	}
	if (!(Flags & REN_DoNotDirty))
	{
		// Has to precede LowLevelRename, so that the state recorded is the one with the old name
		// and outer.
		Modify();
	}
	LowLevelRename(NewName, NewOuter);
	return true;
}

// Objects still being initialized or already being destroyed are refused, which makes Modify skip
// both the recording and the broadcast.
bool UObject::CanModify() const
{
	return !HasAnyFlags(EObjectFlags(RF_NeedInitialization | RF_BeginDestroyed));
}

void UObject::GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const
{
	for (TFieldIterator<FProperty> It(GetClass()); It; ++It)
	{
		const FProperty* Property = *It;
		// Fixed-size arrays are left out, so element 0 exported below is the whole value.
		if (Property->HasAnyPropertyFlags(CPF_AssetRegistrySearchable) && Property->ArrayDim == 1)
		{
			FString Value;
			Property->ExportText_InContainer(0, Value, this, nullptr, const_cast<UObject*>(this), PPF_None);
			OutTags.Add(FAssetRegistryTag(Property->GetFName(), Value, FAssetRegistryTag::TT_Alphabetical));
		}
	}
}

// The result tells whether the object was saved for undo, not whether its package became dirty.
// Without WITH_EDITOR it is false.
bool UObject::Modify(bool bAlwaysMarkDirty)
{
	bool bSavedToTransactionBuffer = false;
	if (CanModify())
	{
#if WITH_EDITOR
		// Types compiled into modules are never transacted nor dirtied, except configuration defaults.
		UPackage* Package = GetOutermost();
		const bool bScriptPackage = Package && Package->HasAnyPackageFlags(PKG_PlayInEditor | PKG_ContainsScript | PKG_CompiledIn);
		if (!bScriptPackage || GetClass()->HasAnyClassFlags(EClassFlags(CLASS_DefaultConfig | CLASS_Config)))
		{
			bSavedToTransactionBuffer = SaveToTransactionBuffer(this, bAlwaysMarkDirty);
			// Fallback for when no transaction took the object: the package is still marked dirty
			// if the caller asked for it.
			if (!bSavedToTransactionBuffer && bAlwaysMarkDirty)
			{
				MarkPackageDirty();
			}
		}
		// Also sent for objects in script packages, which were neither recorded nor dirtied.
		FCoreUObjectDelegates::OnObjectModified.Broadcast(this);
#endif
	}
	return bSavedToTransactionBuffer;
}

#if WITH_EDITOR
void UObject::PreEditChange(FProperty* PropertyAboutToChange)
{
	Modify();
}

void UObject::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	FCoreUObjectDelegates::OnObjectPropertyChanged.Broadcast(this, PropertyChangedEvent);
}

void UObject::PreEditUndo()
{
}

void UObject::PostEditUndo()
{
}
#endif

bool UObject::MarkPackageDirty() const
{
	UPackage* Package = GetOutermost();
	if (!Package)
	{
		return false;
	}
	// The transient package and the script packages are never saved.
	if (Package == GetTransientPackage() || Package->HasAnyFlags(RF_Transient) || Package->HasAnyPackageFlags(PKG_CompiledIn))
	{
		return false;
	}
	Package->SetDirtyFlag(true);
	return true;
}

// Parms must be laid out as the function's parameter block. The result is written into that same
// block: with ReturnValueOffset 16 it lands at Parms + 16, while 0xFFFF means there is no return
// value and passes null.
void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	checkf(Function, TEXT("ProcessEvent called with a null function on %s"), *GetFullName());
	// Static functions need no matching instance, so the class check is skipped for them.
	if (!Function->HasAnyFunctionFlags(FUNC_Static))
	{
		checkf(IsA(Function->GetOwnerClass()), TEXT("ProcessEvent: %s is not a function of %s"), *Function->GetPathName(), *GetFullName());
	}
	FNativeFuncPtr Native = Function->GetNativeFunc();
	if (!Function->HasAnyFunctionFlags(FUNC_Native) || !Native)
	{
		UE_LOG(LogScript, Warning, TEXT("ProcessEvent: %s has no native implementation; script functions are not run"), *Function->GetPathName());
		return;
	}
	FFrame Stack(this, Function, Parms);
	uint8* ReturnValueAddress = Function->ReturnValueOffset != 0xFFFF ? (uint8*)Parms + Function->ReturnValueOffset : nullptr;
	Function->Invoke(this, Stack, ReturnValueAddress);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}

// An ordinary object's archetype is its class default object; a default object's is that of the
// super class, or null at the root class.
UObject* UObject::GetArchetype() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = GetClass()->GetSuperClass();
		return Super ? Super->GetDefaultObject() : nullptr;
	}
	return GetClass()->GetDefaultObject();
}

// Uses the initializer FObjectInitializer::Get() returns, as the object keeps none of its own.
UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	return FObjectInitializer::Get().CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

// A non-null pointer is still reported invalid once destruction has begun or the object is marked
// as garbage. The flags are read from the object, so its memory must still exist.
bool IsValid(const UObject* Test)
{
	return Test && !Test->HasAnyFlags(EObjectFlags(RF_MirroredGarbage | RF_BeginDestroyed));
}
