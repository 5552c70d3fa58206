// Registration of the types compiled into modules: the intrinsic classes of the object system,
// the class/struct/enum/package records queued by the generated code, and their construction.
#include "UObject/GeneratedCppIncludes.h"
#include "UObject/Interface.h"
#include "UObject/UObjectArray.h"
#include "Modules/ModuleManager.h"

#include <cstring>
#include <new>

namespace UE::CoreUObject::Private
{
	/** What the generated code queued and ProcessNewlyLoadedUObjects has not constructed yet. */
	struct FPendingRegistrations
	{
		// The queue entries hold their own FString copy of the package name and the info record by
		// value, so neither the caller's name nor its info array has to outlive the registration
		// call.
		struct FPackageEntry
		{
			FString PackageName;
			UPackage* (*OuterRegister)();
		};
		struct FClassEntry
		{
			FString PackageName;
			FClassRegisterCompiledInInfo Info;
		};
		struct FStructEntry
		{
			FString PackageName;
			FStructRegisterCompiledInInfo Info;
		};
		struct FEnumEntry
		{
			FString PackageName;
			FEnumRegisterCompiledInInfo Info;
		};

		TArray<FPackageEntry> Packages;
		TArray<FClassEntry> Classes;
		TArray<FStructEntry> Structs;
		TArray<FEnumEntry> Enums;

		// ProcessNewlyLoadedUObjects loops on this test. A queue added to this struct has to be
		// counted here too, or records waiting in it alone would not start a pass.
		bool IsEmpty() const { return Packages.Num() == 0 && Classes.Num() == 0 && Structs.Num() == 0 && Enums.Num() == 0; }

		// Built on the first call, so registration from static initializers works in whatever
		// order they run. The instance is not deleted, which keeps the queue usable during static
		// destruction as well.
		static FPendingRegistrations& Get()
		{
			static FPendingRegistrations* Singleton = new FPendingRegistrations();
			return *Singleton;
		}
	};

	/** True while the object system creates its own classes (before any package exists). */
	static bool GBootingObjectSystem = false;
	// Set once the boot classes sit in their package but before they are linked.
	// UObjectInitialized reports this flag.
	static bool GObjectSystemReady = false;
	/** Class objects created while booting; they are put into /Script/CoreUObject afterwards. */
	static TArray<UClass*>& GetBootClasses()
	{
		static TArray<UClass*>* BootClasses = new TArray<UClass*>();
		return *BootClasses;
	}

	// Starts the object system in three stages: create the class objects without a package, create
	// /Script/CoreUObject and move them into it, then link them. The package is itself an object
	// of class UPackage, so it cannot come before the classes.
	static void BootObjectSystem()
	{
		// While this is set, GetPrivateStaticClassBody collects new classes in GetBootClasses
		// instead of looking for a package, and a nested EnsureObjectSystem returns instead of
		// booting again.
		GBootingObjectSystem = true;
		// This first call already creates several classes: UObject needs UClass for its SetClass,
		// UClass needs its super UStruct, and UStruct needs UField. The calls below then return
		// those and add the remaining ones.
		UObject::StaticClass();
		UClass::StaticClass();
		UField::StaticClass();
		UStruct::StaticClass();
		UScriptStruct::StaticClass();
		UFunction::StaticClass();
		UEnum::StaticClass();
		UPackage::StaticClass();
		UInterface::StaticClass();
		GBootingObjectSystem = false;

		UPackage* CoreUObjectPackage = CreatePackage(TEXT("/Script/CoreUObject"));
		CoreUObjectPackage->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
		for (UClass* Class : GetBootClasses())
		{
			// The name stays the same; the move gives the class the outer it could not have when
			// it was created.
			FUObjectArray::RenameObject(Class, Class->GetFName(), CoreUObjectPackage);
		}
		// Raised before linking, so that an EnsureObjectSystem call reached from StaticLink
		// returns at once instead of starting a second boot.
		GObjectSystemReady = true;
		for (UClass* Class : GetBootClasses())
		{
			Class->StaticLink();
		}
		GetBootClasses().Empty();
	}

	static void EnsureObjectSystem()
	{
		// The first request boots. A request made while the boot classes are being created sees
		// the second flag and returns, and later ones see the first.
		if (!GObjectSystemReady && !GBootingObjectSystem)
		{
			BootObjectSystem();
		}
	}

	// CreatePackage hands back an existing package of that name, so types of one module share a
	// package. The flags are applied on each call, whether or not the package is new.
	static UPackage* FindOrCreateScriptPackage(const TCHAR* PackageName)
	{
		UPackage* Package = CreatePackage(PackageName);
		Package->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
		return Package;
	}

	/** Runs the constructor of a field object (class, struct, enum, function) the object system owns. */
	template<typename T>
	static T* NewFieldObject(UObject* Outer, const TCHAR* Name)
	{
		// The root set flag keeps garbage collection away from these objects. The singletons that
		// point to them hold plain pointers and would otherwise be left dangling.
		return NewObject<T>(Outer, T::StaticClass(), FName(Name), EObjectFlags(UECodeGen_Private::CompiledInFlags | RF_Standalone | RF_MarkAsRootSet));
	}
}

// Turns true within boot, shortly before the boot classes are linked, and is not reset afterwards.
bool UObjectInitialized()
{
	return UE::CoreUObject::Private::GObjectSystemReady;
}

// Creates a class object by hand, because NewObject would need a finished UClass to create one.
// The order is: allocate, publish through ReturnClass, construct, fill in the compiled values,
// resolve the classes it refers to, and finally assign the package or queue for it. ReturnClass
// has to be the caller's lasting variable, since nested calls recognize the class by it.
void GetPrivateStaticClassBody(
	const TCHAR* PackageName,
	const TCHAR* Name,
	UClass*& ReturnClass,
	void (*RegisterNativeFunc)(),
	uint32 InSize,
	uint32 InAlignment,
	EClassFlags InClassFlags,
	EClassCastFlags InClassCastFlags,
	const TCHAR* InConfigName,
	UClass::ClassConstructorType InClassConstructor,
	UClass* (*InSuperClassFn)(),
	UClass* (*InWithinClassFn)())
{
	using namespace UE::CoreUObject::Private;

	EnsureObjectSystem();
	// EnsureObjectSystem may have created this very class. If UObject::StaticClass() is the first
	// call in the program, boot calls it again, the inner call fills ReturnClass, and the outer
	// call must stop here or it would create a second class object.
	if (ReturnClass)
	{
		return;
	}

	// The class object exists (and is findable through ReturnClass) before anything it refers to
	// is resolved, so that classes referring to each other can be created in any order.
	void* Memory = ::operator new(sizeof(UClass), std::align_val_t(alignof(UClass)));
	// The pointer is published on the next line, before the constructor has run, so whoever
	// reaches it in between finds zeros instead of random memory.
	std::memset(Memory, 0, sizeof(UClass));
	ReturnClass = (UClass*)Memory;
	{
		FObjectInitializer Initializer(ReturnClass, nullptr, nullptr, FName(Name),
			EObjectFlags(RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative | RF_MarkAsRootSet), nullptr);
		FUObjectThreadContext& ThreadContext = FUObjectThreadContext::Get();
		// The initializer is on the thread's stack while the constructor runs, so code asking for
		// the current initializer finds this one. The pop has to happen inside this scope, or the
		// stack would keep a pointer to a dead local.
		ThreadContext.InitializerStack.Push(&Initializer);
		new ((EInternal*)Memory) UClass(Initializer);
		ThreadContext.InitializerStack.Pop();
	}
	ReturnClass->PropertiesSize = (int32)InSize;
	ReturnClass->MinAlignment = (int32)InAlignment;
	// CLASS_Native is added whatever flags the caller passes.
	ReturnClass->ClassFlags = EClassFlags(InClassFlags | CLASS_Native);
	ReturnClass->ClassCastFlags = InClassCastFlags;
	ReturnClass->ClassConstructor = InClassConstructor;
	if (InConfigName && *InConfigName)
	{
		ReturnClass->ClassConfigName = FName(InConfigName);
	}

	// For UClass itself this call returns ReturnClass, which is already published, so UClass
	// becomes its own class and the recursion ends.
	ReturnClass->SetClass(UClass::StaticClass());
	if (InSuperClassFn)
	{
		UClass* SuperClass = InSuperClassFn();
		// A super function may return the class itself. Storing that would turn the super chain
		// into an endless loop.
		if (SuperClass != ReturnClass)
		{
			ReturnClass->SetSuperStruct(SuperClass);
		}
	}
	if (InWithinClassFn)
	{
		// For UObject this resolves to UObject itself, again through the pointer published above.
		ReturnClass->ClassWithin = InWithinClassFn();
	}
	if (RegisterNativeFunc)
	{
		RegisterNativeFunc();
	}

	// During boot there is no package yet, so the class waits in the list for BootObjectSystem to
	// move it.
	if (GBootingObjectSystem)
	{
		GetBootClasses().Add(ReturnClass);
	}
	else
	{
		ReturnClass->LowLevelRename(ReturnClass->GetFName(), FindOrCreateScriptPackage(PackageName));
	}
}

/*-----------------------------------------------------------------------------
	Intrinsic classes of the object system
-----------------------------------------------------------------------------*/

#define IMPLEMENT_CORE_INTRINSIC_CLASS(TClass, TSuperClassFn) \
	UClass* TClass::GetPrivateStaticClass() \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			GetPrivateStaticClassBody(TClass::StaticPackage(), TEXT(#TClass) + 1, PrivateStaticClass, nullptr, sizeof(TClass), alignof(TClass), \
				TClass::StaticClassFlags, TClass::StaticClassCastFlags(), nullptr, &InternalConstructor<TClass>, TSuperClassFn, &UObject::StaticClass); \
		} \
		return PrivateStaticClass; \
	} \
	UClass* Z_Construct_UClass_##TClass##_NoRegister() \
	{ \
		return TClass::StaticClass(); \
	} \
	UClass* Z_Construct_UClass_##TClass() \
	{ \
		return TClass::StaticClass(); \
	} \
	static FClassRegisterCompiledInInfo Z_CompiledInInfo_##TClass[] = { { &Z_Construct_UClass_##TClass##_NoRegister, &TClass::StaticClass, TEXT(#TClass) + 1 } }; \
	static FRegisterCompiledInInfo Z_CompiledInDefer_##TClass(TEXT("/Script/CoreUObject"), Z_CompiledInInfo_##TClass, 1, nullptr, 0, nullptr, 0);

// The super classes are passed as functions and called only during creation, so the order of these
// lines does not matter. The + 1 drops the leading letter: UScriptStruct is registered as
// ScriptStruct. Each line also queues a class record for /Script/CoreUObject, which gives the
// class its default object in the first processing pass.
IMPLEMENT_CORE_INTRINSIC_CLASS(UObject, nullptr)
IMPLEMENT_CORE_INTRINSIC_CLASS(UField, &UObject::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UStruct, &UField::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UScriptStruct, &UStruct::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UFunction, &UStruct::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UClass, &UStruct::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UEnum, &UField::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UPackage, &UObject::StaticClass)
IMPLEMENT_CORE_INTRINSIC_CLASS(UInterface, &UObject::StaticClass)

#undef IMPLEMENT_CORE_INTRINSIC_CLASS

UInterface::UInterface(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

/*-----------------------------------------------------------------------------
	Queued registration
-----------------------------------------------------------------------------*/

void RegisterCompiledInInfo(const TCHAR* PackageName,
	const FClassRegisterCompiledInInfo* ClassInfo, size_t NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, size_t NumStructInfo,
	const FEnumRegisterCompiledInInfo* EnumInfo, size_t NumEnumInfo)
{
	using namespace UE::CoreUObject::Private;
	// Only copies records and creates no objects, so it can run during static initialization,
	// before the object system exists. An array may be null if its count is 0, as the intrinsic
	// classes do for structs and enums.
	FPendingRegistrations& Pending = FPendingRegistrations::Get();
	for (size_t Index = 0; Index < NumClassInfo; ++Index)
	{
		Pending.Classes.Add({ FString(PackageName), ClassInfo[Index] });
	}
	for (size_t Index = 0; Index < NumStructInfo; ++Index)
	{
		Pending.Structs.Add({ FString(PackageName), StructInfo[Index] });
	}
	for (size_t Index = 0; Index < NumEnumInfo; ++Index)
	{
		Pending.Enums.Add({ FString(PackageName), EnumInfo[Index] });
	}
}

void RegisterCompiledInPackage(const TCHAR* PackageName, UPackage* (*OuterRegister)())
{
	UE::CoreUObject::Private::FPendingRegistrations::Get().Packages.Add({ FString(PackageName), OuterRegister });
}

// Drains the queues in batches until nothing is left. Within a batch the order is packages, bare
// class objects, enums, structs, full classes, default objects and then one notification per
// package. Later steps rely on what the earlier ones created.
void ProcessNewlyLoadedUObjects(FName Package, bool bCanProcessNewlyLoadedObjects)
{
	using namespace UE::CoreUObject::Private;

	// The queue stays untouched here, so a later call that is allowed to process picks the records
	// up.
	if (!bCanProcessNewlyLoadedObjects)
	{
		return;
	}
	static bool bProcessing = false;
	// Building types can load a module and end up here again. The nested call returns, and the
	// records that module queued are taken by the next round of the outer loop.
	if (bProcessing)
	{
		return;
	}
	bProcessing = true;
	EnsureObjectSystem();

	FPendingRegistrations& Pending = FPendingRegistrations::Get();
	while (!Pending.IsEmpty())
	{
		// The batch is moved out and the queue reset before any callback runs. Registrations
		// arriving meanwhile go into the fresh queue and cannot reallocate the arrays being
		// iterated.
		FPendingRegistrations Batch = MoveTemp(Pending);
		Pending = FPendingRegistrations();

		TArray<FString> PackageNames;
		auto NotePackage = [&PackageNames](const FString& Name)
		{
			// A package with ten types is noted once and so is announced once.
			PackageNames.AddUnique(Name);
		};

		for (const FPendingRegistrations::FPackageEntry& Entry : Batch.Packages)
		{
			Entry.OuterRegister();
			NotePackage(Entry.PackageName);
		}
		for (const FPendingRegistrations::FClassEntry& Entry : Batch.Classes)
		{
			// Creates the bare class objects of the whole batch first, so enums, structs and
			// classes built below can point to a class whose own construction comes later.
			Entry.Info.InnerRegister();
		}
		for (const FPendingRegistrations::FEnumEntry& Entry : Batch.Enums)
		{
			Entry.Info.OuterRegister();
			NotePackage(Entry.PackageName);
		}
		for (const FPendingRegistrations::FStructEntry& Entry : Batch.Structs)
		{
			Entry.Info.OuterRegister();
			NotePackage(Entry.PackageName);
		}
		TArray<UClass*> NewClasses;
		for (const FPendingRegistrations::FClassEntry& Entry : Batch.Classes)
		{
			// A class that was already constructed on demand, for example as the super of an
			// earlier one, is simply returned by ConstructUClass.
			NewClasses.Add(Entry.Info.OuterRegister());
			NotePackage(Entry.PackageName);
		}
		// As the engine does, every new class gets its default object right away.
		for (UClass* Class : NewClasses)
		{
			// Runs after the whole batch is constructed, because a default object runs a class
			// constructor, which may use other classes of the batch.
			Class->GetDefaultObject();
		}
		for (const FString& PackageName : PackageNames)
		{
			// Sent last, so listeners find the types of the batch and their default objects in
			// place. What a listener registers is handled by another round of the loop.
			FCoreUObjectDelegates::CompiledInUObjectsRegisteredDelegate.Broadcast(FName(*PackageName));
		}
	}
	bProcessing = false;
}

/*-----------------------------------------------------------------------------
	Construction helpers of the generated code
-----------------------------------------------------------------------------*/

namespace UECodeGen_Private
{
	// Completes a class made by its inner register function. State makes this happen once; the
	// class object itself exists from the first call on, so even an unfinished class has a valid
	// address to return.
	UClass* ConstructUClass(FConstructState& State, UClass* (*InnerRegister)(), UClass* (*SuperOuterRegister)(), void (*Build)(UClass*))
	{
		UClass* Class = InnerRegister();
		// Breaks cycles: if building A constructs B and B refers back to A, the second call for A
		// returns the unfinished class instead of recursing without end.
		if (State.bDone || State.bInProgress)
		{
			return Class;
		}
		State.bInProgress = true;
		if (SuperOuterRegister)
		{
			// The result is dropped because the super pointer was set when the class object was
			// created. The call matters because the super has to be complete before this class is
			// linked on top of it.
			SuperOuterRegister();
		}
		if (Build)
		{
			Build(Class);
		}
		// Linking needs the properties that Build added, so it comes after it.
		Class->StaticLink();
		Class->ClassFlags |= CLASS_Constructed;
		State.bInProgress = false;
		State.bDone = true;
		return Class;
	}

	// Singleton is both the cache and the guard: null means not constructed yet, and later calls
	// return it without looking at the other arguments.
	UScriptStruct* ConstructUScriptStruct(UScriptStruct*& Singleton, const TCHAR* PackageName, const TCHAR* Name,
		UScriptStruct::ICppStructOps* (*NewStructOps)(), UScriptStruct* (*SuperStructFn)(), EStructFlags StructFlags, void (*Build)(UScriptStruct*))
	{
		using namespace UE::CoreUObject::Private;
		if (Singleton)
		{
			return Singleton;
		}
		EnsureObjectSystem();
		UPackage* Package = FindOrCreateScriptPackage(PackageName);
		UScriptStruct* Struct = NewFieldObject<UScriptStruct>(Package, Name);
		// Published before the super and Build run. A struct holding an array of itself asks for
		// its own type during Build and gets this object instead of a second one.
		Singleton = Struct;
		Struct->StructFlags = EStructFlags(StructFlags | STRUCT_Native);
		if (NewStructOps)
		{
			Struct->SetCppStructOps(NewStructOps());
		}
		if (SuperStructFn)
		{
			Struct->SetSuperStruct(SuperStructFn());
		}
		if (Build)
		{
			Build(Struct);
		}
		Struct->StaticLink();
		return Struct;
	}

	// Creates the enum once and keeps it in Singleton. EnumeratorNames and EnumeratorValues are
	// parallel arrays and both need NumEnumerators entries.
	UEnum* ConstructUEnum(UEnum*& Singleton, const TCHAR* PackageName, const TCHAR* Name, const TCHAR* CppType,
		UEnum::ECppForm CppForm, EEnumFlags EnumFlags, const TCHAR* const* EnumeratorNames, const int64* EnumeratorValues, int32 NumEnumerators,
		void (*Build)(UEnum*))
	{
		using namespace UE::CoreUObject::Private;
		if (Singleton)
		{
			return Singleton;
		}
		EnsureObjectSystem();
		UPackage* Package = FindOrCreateScriptPackage(PackageName);
		UEnum* Enum = NewFieldObject<UEnum>(Package, Name);
		Singleton = Enum;
		Enum->CppType = CppType;
		TArray<TPair<FName, int64>> Names;
		for (int32 Index = 0; Index < NumEnumerators; ++Index)
		{
			Names.Emplace(FName(EnumeratorNames[Index]), EnumeratorValues[Index]);
		}
		// With the last argument true, a list without a MAX entry gets one appended, so three
		// enumerators can become four stored entries. Loops over the enum have to allow for that.
		Enum->SetEnums(Names, CppForm, EnumFlags, /*bAddMaxKeyIfMissing*/ true);
		if (Build)
		{
			Build(Enum);
		}
		return Enum;
	}

	// Creates a function and attaches it to its class, but does not link it. The parameters have
	// to be added to the result before FinishFunction is called. Size and alignment come from the
	// caller and describe the parameter block.
	UFunction* NewFunction(UClass* Outer, const TCHAR* Name, EFunctionFlags FunctionFlags, int32 ParmsSize, int32 ParmsAlignment, FNativeFuncPtr Thunk)
	{
		using namespace UE::CoreUObject::Private;
		UFunction* Function = NewFieldObject<UFunction>(Outer, Name);
		Function->FunctionFlags = FunctionFlags;
		Function->PropertiesSize = ParmsSize;
		Function->MinAlignment = ParmsAlignment;
		Function->SetNativeFunc(Thunk);
		Outer->AddFunction(Function);
		return Function;
	}

	// Second half of NewFunction. Linking works on the parameters present at this moment, so ones
	// added later would be missed.
	void FinishFunction(UFunction* Function)
	{
		Function->StaticLink();
	}

	// The given flags come on top of the compiled-in and script flags that
	// FindOrCreateScriptPackage sets. They are applied only when Singleton is still null.
	UPackage* ConstructUPackage(UPackage*& Singleton, const TCHAR* PackageName, uint32 PackageFlags)
	{
		using namespace UE::CoreUObject::Private;
		if (!Singleton)
		{
			EnsureObjectSystem();
			Singleton = FindOrCreateScriptPackage(PackageName);
			Singleton->SetPackageFlags(PackageFlags);
		}
		return Singleton;
	}
}

/*-----------------------------------------------------------------------------
	Module hook
-----------------------------------------------------------------------------*/

namespace UE::CoreUObject::Private
{
	/** Modules loaded through the module manager get their types constructed before StartupModule. */
	struct FProcessLoadedObjectsHook
	{
		// Runs during static initialization and only stores the callback, so no types are
		// constructed at this point.
		FProcessLoadedObjectsHook()
		{
			FModuleManager::Get().OnProcessLoadedObjectsCallback().AddStatic(&ProcessNewlyLoadedUObjects);
		}
	};
	// Exists for the side effect of its constructor; nothing reads the object.
	static FProcessLoadedObjectsHook GProcessLoadedObjectsHook;
}
