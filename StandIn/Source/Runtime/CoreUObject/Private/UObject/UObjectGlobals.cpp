/*
 * Creates, copies, finds and collects objects. During construction an initializer is pushed on a
 * per-thread stack, and the base constructor takes class, outer, name and flags from it and
 * registers the object; property values are copied in afterwards. Look-ups by name go through the
 * buckets of the global object array, while the enumerating functions filter a snapshot of it.
 * Removal has two stages: objects are flagged as garbage first, and CollectGarbage later tears
 * them down along with what lies inside them.
 */
#include "Misc/ITransaction.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectArray.h"

#include <cstring>
#include <new>

FCoreUObjectDelegates::FCompiledInUObjectsRegisteredDelegate FCoreUObjectDelegates::CompiledInUObjectsRegisteredDelegate;
#if WITH_EDITOR
FCoreUObjectDelegates::FOnObjectPropertyChanged FCoreUObjectDelegates::OnObjectPropertyChanged;
FCoreUObjectDelegates::FOnObjectModified FCoreUObjectDelegates::OnObjectModified;
#endif

// A function-local static is built on the first call, so code binding during static initialisation
// cannot meet an unbuilt delegate.
FSimpleMulticastDelegate& FCoreUObjectDelegates::GetPreGarbageCollectDelegate()
{
	static FSimpleMulticastDelegate Delegate;
	return Delegate;
}

FSimpleMulticastDelegate& FCoreUObjectDelegates::GetPostGarbageCollect()
{
	static FSimpleMulticastDelegate Delegate;
	return Delegate;
}

/*-----------------------------------------------------------------------------
	FObjectInitializer
-----------------------------------------------------------------------------*/

FObjectInitializer::FObjectInitializer() = default;

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, UObject* InObjectArchetype)
	: Obj(InObj)
	, Class(InClass)
	, Outer(InOuter)
	, Name(InName)
	, Flags(InFlags)
	, ObjectArchetype(InObjectArchetype)
{
}

// Returns the innermost initializer and is fatal when no construction is under way on this thread.
// A nested creation has its own entry on top until its constructor returns.
FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Top = FUObjectThreadContext::Get().TopInitializer();
	checkf(Top, TEXT("No object initializer found. During object construction only; use NewObject to create objects."));
	return *Top;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	checkf(InOuter, TEXT("CreateDefaultSubobject needs an outer"));
	checkf(ClassToCreateByDefault && ClassToCreateByDefault->IsChildOf(ReturnType), TEXT("CreateDefaultSubobject: class does not derive from the return type"));
	EObjectFlags SubobjectFlags = EObjectFlags((InOuter->GetMaskedFlags(RF_PropagateToSubObjects)) | RF_DefaultSubObject);
	// Sub-objects of a default object or archetype are templates themselves; later instances find
	// them by name below.
	if (InOuter->HasAnyFlags(EObjectFlags(RF_ClassDefaultObject | RF_ArchetypeObject)))
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	// The matching sub-object of the archetype, if any, is the template of the new one.
	UObject* SubobjectTemplate = nullptr;
	// Without a match of the same name and a fitting class the template stays null, and
	// construction falls back to the default object of the sub-object's class.
	if (UObject* Archetype = GetArchetype())
	{
		SubobjectTemplate = StaticFindObjectFast(ClassToCreateByDefault, Archetype, SubobjectName);
	}
	return NewObject<UObject>(InOuter, ClassToCreateByDefault, SubobjectName, SubobjectFlags, SubobjectTemplate);
}

/*-----------------------------------------------------------------------------
	Construction
-----------------------------------------------------------------------------*/

namespace UE::CoreUObject::Private
{
	/** Whether an object value of the archetype is one of its own sub-objects (those are made anew). */
	static bool IsSubobjectOf(UObject* Value, UObject* Archetype)
	{
		return Value && Archetype && Value->IsIn(Archetype);
	}

	/** Copies the values of the properties of CopyClass (and its supers) from the archetype. */
	static void InitPropertiesFromArchetype(UObject* Obj, UObject* Archetype, const UClass* CopyClass, bool bCopyTransients)
	{
		// The same offset is used on both sides, so both objects must be of CopyClass or derive
		// from it.
		for (FProperty* Property = CopyClass->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (Property->HasAnyPropertyFlags(CPF_Transient) && !bCopyTransients)
			{
				continue;
			}
			const uint8* Src = (const uint8*)Archetype + Property->GetOffset_ForInternal();
			uint8* Dest = (uint8*)Obj + Property->GetOffset_ForInternal();
			// Copying a pointer to the archetype's own sub-object would make two owners share it,
			// so Dest keeps what the constructor stored. A pointer to an object outside the
			// archetype is copied, unless Dest already holds an inner object of its own.
			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				// Sub-objects are made anew, and a constructor's own sub-object is not replaced.
				if (IsSubobjectOf(ObjectProperty->GetObjectPropertyValue(Src), Archetype) || IsSubobjectOf(ObjectProperty->GetObjectPropertyValue(Dest), Obj))
				{
					continue;
				}
			}
			Property->CopyCompleteValue(Dest, Src);
		}
	}
}

// The order matters: the name is settled first, then the archetype, memory, constructor and
// property copy, so PostInitProperties sees the copied values. RF_NeedInitialization stays set
// until that call has returned, which marks the object as half built.
UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	using namespace UE::CoreUObject::Private;

	UClass* InClass = const_cast<UClass*>(Params.Class);
	checkf(InClass, TEXT("NewObject with a null class"));
	checkf(InClass->ClassConstructor, TEXT("Class %s has no constructor"), *InClass->GetName());
	const bool bIsCDO = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	UObject* InOuter = Params.Outer;
	checkf(InOuter || InClass->IsChildOf(UPackage::StaticClass()), TEXT("Objects of class %s must have an outer"), *InClass->GetName());
	checkf(bIsCDO || !InClass->HasAnyClassFlags(CLASS_Abstract), TEXT("Cannot create an object of the abstract class %s"), *InClass->GetName());
	if (InClass->ClassWithin && InOuter && !bIsCDO)
	{
		checkf(InOuter->IsA(InClass->ClassWithin), TEXT("Objects of class %s must be inside an object of class %s, not %s"),
			*InClass->GetName(), *InClass->ClassWithin->GetName(), *InOuter->GetFullName());
	}

	FName InName = Params.Name;
	if (InName.IsNone())
	{
		InName = MakeUniqueObjectName(InOuter, InClass);
	}
	else if (UObject* Existing = StaticFindObjectFast(nullptr, InOuter, InName))
	{
		checkf(Existing->GetClass() == InClass, TEXT("Cannot replace existing object %s of a different class with one of class %s"),
			*Existing->GetFullName(), *InClass->GetName());
		// The old object makes room for the new one and goes away with the next garbage collection.
		Existing->LowLevelRename(MakeUniqueObjectName(InOuter, InClass, FName(*FString::Printf(TEXT("TRASH_%s"), *InName.ToString()))));
		// A collection that keeps RF_Standalone objects would otherwise hold on to the replaced
		// one. MarkAsGarbage checks that the object is not rooted, so a rooted object cannot be
		// replaced this way.
		Existing->ClearFlags(RF_Standalone);
		Existing->MarkAsGarbage();
	}

	// While the object system boots its own classes and package there are no default objects yet.
	UObject* Archetype = Params.Template;
	if (!Archetype && !bIsCDO && UObjectInitialized())
	{
		Archetype = InClass->GetDefaultObject();
	}

	const int32 Size = FMath::Max(InClass->GetPropertiesSize(), (int32)sizeof(UObject));
	const int32 Alignment = FMath::Max(InClass->GetMinAlignment(), (int32)alignof(UObject));
	void* Memory = ::operator new((size_t)Size, std::align_val_t((size_t)Alignment));
	// Properties that the constructor does not set start as zero bytes rather than as leftovers.
	std::memset(Memory, 0, (size_t)Size);
	UObject* Obj = (UObject*)Memory;

	FObjectInitializer Initializer(Obj, InClass, InOuter, InName, EObjectFlags(Params.SetFlags | RF_NeedInitialization), Archetype);
	if (bIsCDO)
	{
		// Set before the constructor runs, so code reached from it already finds the object on its
		// class.
		InClass->ClassDefaultObject = Obj;
	}
	FUObjectThreadContext& ThreadContext = FUObjectThreadContext::Get();
	// UObjectBase's constructor reads the top entry and checks that it describes this very memory.
	// Objects created inside the constructor push and pop their own entries, which leaves this one
	// on top again.
	ThreadContext.InitializerStack.Push(&Initializer);
	InClass->ClassConstructor(Initializer);
	ThreadContext.InitializerStack.Pop();

	if (bIsCDO)
	{
		// A class default object starts from the values of its super class's default object.
		if (UClass* SuperClass = InClass->GetSuperClass())
		{
			if (SuperClass->PropertyLink)
			{
				InitPropertiesFromArchetype(Obj, SuperClass->GetDefaultObject(), SuperClass, /*bCopyTransients*/ true);
			}
		}
	}
	else if (Archetype)
	{
		// The template may be of a super class; then just the properties known to that class are
		// copied and the rest keep their constructor values.
		checkf(InClass->IsChildOf(Archetype->GetClass()), TEXT("Template %s is not of the class of %s"), *Archetype->GetFullName(), *InClass->GetName());
		// Transient values from the class default object are copied only on request, while an
		// explicit template always passes them on.
		InitPropertiesFromArchetype(Obj, Archetype, Archetype->GetClass(), Params.bCopyTransientsFromClassDefaults || Params.Template != nullptr);
	}

	Obj->PostInitProperties();
	Obj->ClearFlags(RF_NeedInitialization);
	return Obj;
}

// The counter belongs to the class, not to the base name, so numbers can have gaps. With
// ClassUnique at 7, "Mesh_3" gives "Mesh_7", or "Mesh_8" if that is taken under Parent.
FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName InBaseName)
{
	checkf(Class, TEXT("MakeUniqueObjectName needs a class"));
	FString BaseName = InBaseName.IsNone() ? Class->GetName() : InBaseName.ToString();
	// A trailing number is not part of the base: "Mesh_3" counts on from "Mesh".
	int32 Underscore = INDEX_NONE;
	// "Mesh_0" is cut to "Mesh", but "Mesh_03" stays whole because of its leading zero, and so
	// does "_3", which would leave no base.
	if (BaseName.FindLastChar(TEXT('_'), Underscore) && Underscore > 0 && Underscore + 1 < BaseName.Len())
	{
		const FString Digits = BaseName.Mid(Underscore + 1);
		bool bAllDigits = !(Digits.Len() > 1 && Digits[0] == TEXT('0'));
		for (TCHAR Ch : Digits)
		{
			bAllDigits = bAllDigits && Ch >= TEXT('0') && Ch <= TEXT('9');
		}
		if (bAllDigits)
		{
			BaseName.LeftInline(Underscore);
		}
	}
	UClass* MutableClass = const_cast<UClass*>(Class);
	FName TestName;
	do
	{
		TestName = FName(*FString::Printf(TEXT("%s_%d"), *BaseName, MutableClass->ClassUnique++));
	}
	while (StaticFindObjectFast(nullptr, Parent, TestName));
	return TestName;
}

UObject* StaticDuplicateObject(UObject const* SourceObject, UObject* DestOuter, const FName DestName, EObjectFlags FlagMask, UClass* DestClass)
{
	checkf(SourceObject, TEXT("StaticDuplicateObject with a null source"));
	UClass* Class = DestClass ? DestClass : SourceObject->GetClass();
	// The source serves as the template, so its transient values are copied too. The fixed mask
	// strips state that belongs to the source alone, such as being rooted, garbage or half
	// destroyed, whatever FlagMask allows.
	UObject* Result = NewObject<UObject>(DestOuter, Class, DestName, EObjectFlags(SourceObject->GetFlags() & FlagMask & ~(RF_ClassDefaultObject | RF_MirroredGarbage | RF_MarkAsRootSet | RF_BeginDestroyed | RF_FinishDestroyed | RF_NeedInitialization)),
		const_cast<UObject*>(SourceObject), /*bCopyTransients*/ true);

	// Sub-objects are duplicated under the copy; references to them are redirected to their copies.
	TArray<UObject*> Inners;
	// Direct inner objects are enough, because the recursive call below handles the deeper levels.
	GetObjectsWithOuter(SourceObject, Inners, /*bIncludeNestedObjects*/ false);
	for (UObject* Inner : Inners)
	{
		if (Inner->IsA(UField::StaticClass()) || Inner->HasAnyFlags(RF_MirroredGarbage))
		{
			continue;
		}
		// The copy's constructor may already have made a sub-object of this name. It is used as it
		// is; duplicating anyway would make construction rename it and mark it as garbage.
		UObject* InnerCopy = StaticFindObjectFast(nullptr, Result, Inner->GetFName());
		if (!InnerCopy)
		{
			InnerCopy = StaticDuplicateObject(Inner, Result, Inner->GetFName(), FlagMask, nullptr);
		}
		for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				void* Value = Property->ContainerPtrToValuePtr<void>(Result);
				if (ObjectProperty->GetObjectPropertyValue(Value) == Inner)
				{
					ObjectProperty->SetObjectPropertyValue(Value, InnerCopy);
				}
			}
		}
	}
	return Result;
}

/*-----------------------------------------------------------------------------
	Finding
-----------------------------------------------------------------------------*/

namespace UE::CoreUObject::Private
{
	static bool ClassMatches(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		if (!Class)
		{
			return true;
		}
		return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
	}

	/** Strips the quoted form "Class'/Path.Name'" to the path. */
	static FString StripQuotedPath(const FString& InName)
	{
		int32 Quote = INDEX_NONE;
		// In "T'/A.B'" the first quote is at index 1 and the length is 7, so the four characters
		// from index 2 remain: "/A.B". A single quote at the very end fails the last test, and the
		// text comes back unchanged.
		if (InName.EndsWith(TEXT("'")) && InName.FindChar(TEXT('\''), Quote) && Quote < InName.Len() - 1)
		{
			return InName.Mid(Quote + 1, InName.Len() - Quote - 2);
		}
		return InName;
	}
}

// The outer is compared exactly, so a null InOuter finds just objects that have no outer, not
// objects anywhere. A null Class accepts every class.
UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, EObjectFlags ExcludeFlags)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	const TArray<UObjectBase*>* Bucket = FUObjectArray::Get().FindByName(InName);
	if (!Bucket)
	{
		return nullptr;
	}
	for (UObjectBase* Base : *Bucket)
	{
		UObject* Object = static_cast<UObject*>(Base);
		if (Object->GetOuter() == InOuter && !Object->HasAnyFlags(ExcludeFlags) && UE::CoreUObject::Private::ClassMatches(Object, Class, ExactClass))
		{
			return Object;
		}
	}
	return nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* InName, bool ExactClass)
{
	using namespace UE::CoreUObject::Private;

	if (!InName || !*InName)
	{
		return nullptr;
	}
	const FString Path = StripQuotedPath(FString(InName));
	if (Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}

	// Split the path into its parts: "/Game/A/B.B:Sub.Inner" -> "/Game/A/B", "B", "Sub", "Inner".
	TArray<FString> Parts;
	FString Current;
	for (int32 Index = 0; Index < Path.Len(); ++Index)
	{
		const TCHAR Ch = Path[Index];
		if (Ch == TEXT('.') || Ch == SUBOBJECT_DELIMITER_CHAR)
		{
			Parts.Add(Current);
			Current.Reset();
		}
		else
		{
			Current.AppendChar(Ch);
		}
	}
	Parts.Add(Current);

	UObject* Outer = InOuter;
	// Each part is looked up directly inside the object found before it: the package, then the
	// asset in it, then its sub-object. Class and exactness apply to the last part alone, as the
	// earlier ones are just containers. A missing part ends the search with null.
	for (int32 Index = 0; Index < Parts.Num(); ++Index)
	{
		const bool bLast = Index == Parts.Num() - 1;
		const FName PartName(*Parts[Index]);
		UObject* Found = StaticFindObjectFast(bLast ? Class : nullptr, Outer, PartName, bLast && ExactClass);
		if (!Found)
		{
			return nullptr;
		}
		Outer = Found;
	}
	return Outer;
}

UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options, ELogVerbosity::Type AmbiguousMessageVerbosity, const TCHAR* InCurrentOperation)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Path(Name);
	// A leading slash or a dot marks a path, resolved from the top level; a bare name is searched
	// under all outers.
	if (Path.StartsWith(TEXT("/")) || Path.Contains(TEXT(".")))
	{
		return StaticFindObject(Class, nullptr, Name, EnumHasAnyFlags(Options, EFindFirstObjectOptions::ExactClass));
	}
	const TArray<UObjectBase*>* Bucket = FUObjectArray::Get().FindByName(FName(Name));
	if (!Bucket)
	{
		return nullptr;
	}
	UObject* Result = nullptr;
	for (UObjectBase* Base : *Bucket)
	{
		UObject* Object = static_cast<UObject*>(Base);
		if (!UE::CoreUObject::Private::ClassMatches(Object, Class, EnumHasAnyFlags(Options, EFindFirstObjectOptions::ExactClass)))
		{
			continue;
		}
		// Without NativeFirst the earliest match in the bucket stays. GetOutermost is null for an
		// object whose chain does not end in a package, hence the test before the flags are read.
		if (!Result || (EnumHasAnyFlags(Options, EFindFirstObjectOptions::NativeFirst) && Object->GetOutermost() && Object->GetOutermost()->HasAnyPackageFlags(PKG_CompiledIn)))
		{
			Result = Object;
		}
	}
	return Result;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	return StaticFindObject(Class, InOuter, Name);
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	// The list is complete before the first call, so objects that Operation creates are not
	// visited and do not disturb the walk.
	TArray<UObject*> Results;
	GetObjectsWithOuter(Outer, Results, bIncludeNestedObjects, ExclusionFlags);
	for (UObject* Object : Results)
	{
		Operation(Object);
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	TArray<UObject*> All;
	FUObjectArray::Get().GetAllObjects(All);
	for (UObject* Object : All)
	{
		if (Object->HasAnyFlags(ExclusionFlags))
		{
			continue;
		}
		// With a null Outer the nested form matches every object, since IsIn(nullptr) is true,
		// while the other form matches just those at the top level.
		if (bIncludeNestedObjects ? (Object != Outer && Object->IsIn(Outer)) : Object->GetOuter() == Outer)
		{
			Results.Add(Object);
		}
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	TArray<UObject*> All;
	FUObjectArray::Get().GetAllObjects(All);
	for (UObject* Object : All)
	{
		if (!Object->HasAnyFlags(ExcludeFlags) && UE::CoreUObject::Private::ClassMatches(Object, ClassToLookFor, !bIncludeDerivedClasses))
		{
			Results.Add(Object);
		}
	}
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags)
{
	TArray<UObject*> Results;
	GetObjectsOfClass(ClassToLookFor, Results, bIncludeDerivedClasses, ExcludeFlags);
	for (UObject* Object : Results)
	{
		Operation(Object);
	}
}

void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	TArray<UObject*> Classes;
	// RF_NoFlags ensures that no class is left out because of its flags.
	GetObjectsOfClass(UClass::StaticClass(), Classes, true, RF_NoFlags);
	for (UObject* Object : Classes)
	{
		UClass* Class = (UClass*)Object;
		if (Class == ClassToLookFor)
		{
			continue;
		}
		if (bRecursive ? Class->IsChildOf(ClassToLookFor) : Class->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Class);
		}
	}
}

/*-----------------------------------------------------------------------------
	Packages
-----------------------------------------------------------------------------*/

UPackage* CreatePackage(const TCHAR* PackageName)
{
	// Resolving the package class first lets the object system boot its own classes here.
	UClass* PackageClass = UPackage::StaticClass();
	FString InName;
	if (PackageName && *PackageName)
	{
		InName = PackageName;
		// Normalising before the search makes "\Game\A." and "/Game/A" name one package instead of
		// two.
		InName.ReplaceInline(TEXT("\\"), TEXT("/"));
		while (InName.EndsWith(TEXT(".")))
		{
			InName.LeftChopInline(1);
		}
	}
	else
	{
		static int32 PackageIndex = 0;
		do
		{
			InName = FString::Printf(TEXT("/Temp/Untitled_%d"), PackageIndex++);
		}
		while (FindPackage(nullptr, *InName));
	}
	if (UPackage* Existing = FindPackage(nullptr, *InName))
	{
		return Existing;
	}
	return NewObject<UPackage>(nullptr, PackageClass, FName(*InName), RF_Public);
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	FString InName(PackageName);
	InName.ReplaceInline(TEXT("\\"), TEXT("/"));
	// A package's whole path is a single name, so it is not split into parts. The class filter is
	// what makes the downcast valid.
	return (UPackage*)StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(*InName));
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(TEXT("/Engine/Transient")), RF_Transient);
		// Rooting keeps CollectGarbage from taking the package, so the cached pointer stays
		// usable.
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}

/*-----------------------------------------------------------------------------
	Garbage and transactions
-----------------------------------------------------------------------------*/

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	FCoreUObjectDelegates::GetPreGarbageCollectDelegate().Broadcast();

	// References are not traced: an object goes only if it or one of its outers carries the
	// garbage flag. An unreferenced object without the mark stays.
	TArray<UObject*> All;
	FUObjectArray::Get().GetAllObjects(All);
	auto IsKept = [KeepFlags](UObject* Object)
	{
		return Object->IsRooted() || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags));
	};
	// Garbage takes its inner objects with it.
	TArray<UObject*> Doomed;
	for (UObject* Object : All)
	{
		bool bGarbage = false;
		for (UObject* It = Object; It && !bGarbage; It = It->GetOuter())
		{
			bGarbage = It->HasAnyFlags(RF_MirroredGarbage);
		}
		if (bGarbage && !IsKept(Object))
		{
			Doomed.Add(Object);
		}
	}
	// Every doomed object begins destruction before the first one finishes, so code run in this
	// stage can still reach its doomed neighbours in the array.
	for (UObject* Object : Doomed)
	{
		Object->ConditionalBeginDestroy();
	}
	for (UObject* Object : Doomed)
	{
		Object->ConditionalFinishDestroy();
		// Giving up the slot ends name look-ups for the object and makes weak pointers to it
		// resolve to null.
		FUObjectArray::Get().RemoveObject(Object);
	}

	FCoreUObjectDelegates::GetPostGarbageCollect().Broadcast();
}

// Returns true only if the object was handed to the open transaction. Default objects and
// archetypes are refused even when transactional, and a refused object's package is not marked
// dirty here.
bool SaveToTransactionBuffer(UObject* Object, bool bMarkDirty)
{
	// Only transactional objects are recorded, and only while a transaction is open.
	if (!GUndo || !Object->HasAnyFlags(RF_Transactional) || Object->HasAnyFlags(EObjectFlags(RF_ClassDefaultObject | RF_ArchetypeObject)))
	{
		return false;
	}
	if (bMarkDirty)
	{
		Object->MarkPackageDirty();
	}
	GUndo->SaveObject(Object);
	return true;
}
