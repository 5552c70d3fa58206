// UObject: the base class of every reflected class.
#pragma once

#include "UObject/UObjectBaseUtility.h"
#include "UObject/Script.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UFunction;
class UWorld;
class FProperty;
class FObjectInitializer;
struct FPropertyChangedEvent;

/** A name/value pair the asset registry keeps for an asset, so that it can be searched without loading it. */
struct FAssetRegistryTag
{
	enum ETagType
	{
		TT_Hidden,
		TT_Alphabetical,
		TT_Numerical,
		TT_Dimensional,
		TT_Chronological,
	};

	FName Name;
	FString Value;
	ETagType Type = TT_Alphabetical;

	FAssetRegistryTag(FName InName, const FString& InValue, ETagType InType)
		: Name(InName), Value(InValue), Type(InType)
	{
	}
};

/** Flags of UObject::Rename. */
typedef uint32 ERenameFlags;
#define REN_None (0x0000)
#define REN_ForceNoResetLoaders (0x0001)
#define REN_Test (0x0002)
#define REN_DoNotDirty (0x0004)
#define REN_DontCreateRedirectors (0x0010)
#define REN_NonTransactional (0x0020)

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_Native | CLASS_Intrinsic, CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)
	typedef UObject WithinClass;

	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	/*----- Life cycle -----*/

	/** Called after the constructor and after the properties were initialised from the archetype. */
	virtual void PostInitProperties();
	/** Called after the object was loaded from a package. */
	virtual void PostLoad();
	/** Starts destruction; subclasses release their resources here and call Super. */
	virtual void BeginDestroy();
	/** Ends destruction. */
	virtual void FinishDestroy();
	/** Runs BeginDestroy once; returns false when it had run already. */
	bool ConditionalBeginDestroy();
	/** Runs FinishDestroy once, after BeginDestroy; returns false when it had run already. */
	bool ConditionalFinishDestroy();
	/** Whether BeginDestroy has run. */
	bool HasBegunDestroy() const { return HasAnyFlags(RF_BeginDestroyed); }

	/** The object's world; null for objects that are not in one. */
	virtual UWorld* GetWorld() const;

	/** Renames the object and/or moves it to a new outer. */
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	/** A short description for the editor. */
	virtual FString GetDesc() { return TEXT(""); }

	/** Whether this object exists only in the editor. */
	virtual bool IsEditorOnly() const { return false; }

	/** Adds the searchable name/value pairs of this asset to OutTags: by default its AssetRegistrySearchable properties, as text. */
	virtual void GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const;

	/*----- Editing and undo -----*/

	/**
	 * Records the object's state in the open transaction so that it can be undone; marks the
	 * package dirty when asked. Returns true when the state was recorded.
	 */
	virtual bool Modify(bool bAlwaysMarkDirty = true);

	/** Whether Modify may record this object. */
	bool CanModify() const;

#if WITH_EDITOR
	/** Called before a property of this object is changed in the editor. */
	virtual void PreEditChange(FProperty* PropertyAboutToChange);
	/** Called after a property of this object was changed in the editor. */
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent);
	/** Called at the start of an undo or redo of this object. */
	virtual void PreEditUndo();
	/** Called at the end of an undo or redo of this object. */
	virtual void PostEditUndo();
#endif

	/** Marks the package of this object as needing to be saved. Returns false when it cannot be dirtied. */
	bool MarkPackageDirty() const;

	/*----- Reflection -----*/

	/** Calls a reflected function with its parameter block. Static functions run on the class default object. */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	/** The reflected function of this object's class with that name, or null. */
	UFunction* FindFunction(FName InName) const;
	/** As FindFunction; a missing function is a fatal error. */
	UFunction* FindFunctionChecked(FName InName) const;

	/** The class default object of this object's class. */
	UObject* GetArchetype() const;

	/*----- Object creation helper for constructors -----*/

	/** Creates a sub-object of this object while it is being constructed. */
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);

	template<class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ true, bTransient));
	}
};

/** True for a non-null object that is not garbage and is not being destroyed. */
COREUOBJECT_API bool IsValid(const UObject* Test);

/** The reflected class of UObject (Z_Construct naming, as the generated code refers to it). */
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();

#include "Templates/Casts.h"
