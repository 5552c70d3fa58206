/*
 * Builds the Python types of the `unreal` module from the engine's reflected classes, structs and
 * enums, and maps between the two in both directions. GenerateWrappedTypes installs the shared
 * base and helper types, then visits the loaded types; the GetWrapped functions return a stored
 * type or generate it, bases first, so a type met early is built on the spot. ClassTypes,
 * StructTypes and EnumTypes own the Python types, while the TypeTo maps hold bare pointers for the
 * way back. Without UnrealModule the GetWrapped functions return null.
 */
#include "PyWrapperTypeRegistry.h"

#include "PyGenFunction.h"
#include "PyGenProperty.h"
#include "PyWrapperArray.h"
#include "PyWrapperEnum.h"
#include "PyWrapperMap.h"
#include "PyWrapperName.h"
#include "PyWrapperObject.h"
#include "PyWrapperStruct.h"

#include "UObject/Class.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"

// Built on the first call and destroyed at program exit, possibly after Python has shut down,
// which the destructor has to allow for.
FPyWrapperTypeRegistry& FPyWrapperTypeRegistry::Get()
{
	static FPyWrapperTypeRegistry Instance;
	return Instance;
}

FPyWrapperTypeRegistry::~FPyWrapperTypeRegistry()
{
	// Dropping references needs a running interpreter. Once it is finalized, the pointers are
	// given up without touching the reference counts.
	if (Py_IsInitialized())
	{
		Reset();
	}
	else
	{
		ReleaseWithoutPython();
	}
}

void FPyWrapperTypeRegistry::ReleaseWithoutPython()
{
	// Release leaves the holder empty without a decref, so the member destructors that run next
	// have nothing to drop. A new FPyObjectPtr member has to be handled here as well as in Reset.
	auto ReleaseAll = [](auto& InMap)
	{
		for (auto& Entry : InMap)
		{
			Entry.second.Release();
		}
	};
	for (auto& Entries : EnumEntries)
	{
		ReleaseAll(Entries.second);
	}
	ReleaseAll(ClassTypes);
	ReleaseAll(StructTypes);
	ReleaseAll(EnumTypes);
	for (FPyObjectPtr& Helper : HelperTypes)
	{
		Helper.Release();
	}
	EnumMetaclass.Release();
	UnrealModule.Release();
}

void FPyWrapperTypeRegistry::GenerateWrappedTypes(PyObject* InUnrealModule)
{
	if (!InUnrealModule)
	{
		return;
	}
	// A repeated call with the same module skips this block, keeps the present types and adds
	// those of newly loaded classes, structs and enums. Another module starts from nothing,
	// because the stored types were made for the old one.
	if (UnrealModule.Get() != InUnrealModule)
	{
		Reset();
		UnrealModule = FPyObjectPtr::NewReference(InUnrealModule);
		if (!GenerateHelpers())
		{
			PyErr_Print();
			return;
		}
	}

	// Structs and enums first: class functions take their defaults from them.
	for (TObjectIterator<UEnum> It; It; ++It)
	{
		GetWrappedEnumType(*It);
	}
	for (TObjectIterator<UScriptStruct> It; It; ++It)
	{
		GetWrappedStructType(*It);
	}
	// The order within the pass does not matter: a class reached before its base generates the
	// base first.
	for (TObjectIterator<UClass> It; It; ++It)
	{
		GetWrappedClassType(*It);
	}
	if (PyErr_Occurred())
	{
		PyErr_Print();
	}
}

// The TypeTo maps are keyed by bare type pointers and are emptied before the maps that own those
// types, so no key outlives its type. UnrealModule goes last; until it is set again, the
// GetWrapped functions return null.
void FPyWrapperTypeRegistry::Reset()
{
	PyWrapperObject::ForgetWrappers();
	EnumEntries.clear();
	TypeToClass.clear();
	TypeToStruct.clear();
	TypeToEnum.clear();
	ClassTypes.clear();
	StructTypes.clear();
	EnumTypes.clear();
	EnumMetaclass.Reset();
	for (FPyObjectPtr& Helper : HelperTypes)
	{
		Helper.Reset();
	}
	UnrealModule.Reset();
}

bool FPyWrapperTypeRegistry::GenerateHelpers()
{
	// The base types must be ready before they are put in the module or derived from.
	if (!PyWrapperObject::InitBaseType() || !PyWrapperStruct::InitBaseType() || !PyWrapperEnum::InitBaseType()
		|| !PyGenFunction::InitType() || !PyGenProperty::InitType())
	{
		return false;
	}
	// PyModule_GetDict lends its dict, and PyDict_SetItemString takes a reference of its own, so
	// nothing needs releasing here.
	PyObject* ModuleDict = PyModule_GetDict(UnrealModule.Get());
	if (PyDict_SetItemString(ModuleDict, "_ObjectBase", reinterpret_cast<PyObject*>(PyWrapperObject::GetBaseType())) != 0
		|| PyDict_SetItemString(ModuleDict, "StructBase", reinterpret_cast<PyObject*>(PyWrapperStruct::GetBaseType())) != 0
		|| PyDict_SetItemString(ModuleDict, "EnumBase", reinterpret_cast<PyObject*>(PyWrapperEnum::GetBaseType())) != 0)
	{
		return false;
	}
	if (!PyWrapperName::DefineTypes(ModuleDict) || !PyWrapperArray::DefineTypes(ModuleDict) || !PyWrapperMap::DefineTypes(ModuleDict))
	{
		return false;
	}
	EnumMetaclass = FPyObjectPtr::StealReference(PyWrapperEnum::CreateEnumMetaclass(ModuleDict));
	if (!EnumMetaclass)
	{
		return false;
	}
	// Indexed by EPyHelperType, so the names must keep the order of that enum.
	// PyDict_GetItemString lends its result, hence NewReference below and not StealReference.
	static const char* const HelperNames[] = { "Name", "Text", "Array", "Map", "Set" };
	for (int32 Index = 0; Index < static_cast<int32>(EPyHelperType::Num); ++Index)
	{
		HelperTypes[Index] = FPyObjectPtr::NewReference(PyDict_GetItemString(ModuleDict, HelperNames[Index]));
		if (!HelperTypes[Index])
		{
			PyErr_Format(PyExc_RuntimeError, "unreal.%s was not defined", HelperNames[Index]);
			return false;
		}
	}
	return PyModule_AddFunctions(UnrealModule.Get(), PyWrapperObject::GetModuleFunctions()) == 0;
}

// Starting namespace of a generated type (new reference, null on failure). The empty `__slots__`
// keeps instances without a `__dict__` when the base has none, so a misspelled attribute raises an
// error instead of being stored. `__module__` is set because Python would otherwise take it from
// the code running at the time.
PyObject* FPyWrapperTypeRegistry::MakeTypeDict(const FString& InDoc)
{
	FPyObjectPtr Dict = FPyObjectPtr::StealReference(PyDict_New());
	FPyObjectPtr Slots = FPyObjectPtr::StealReference(PyTuple_New(0));
	FPyObjectPtr Doc = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(InDoc));
	FPyObjectPtr ModuleName = FPyObjectPtr::StealReference(PyModule_GetNameObject(UnrealModule.Get()));
	if (!Dict || !Slots || !Doc || !ModuleName
		|| PyDict_SetItemString(Dict.Get(), "__slots__", Slots.Get()) != 0
		|| PyDict_SetItemString(Dict.Get(), "__doc__", Doc.Get()) != 0
		|| PyDict_SetItemString(Dict.Get(), "__module__", ModuleName.Get()) != 0)
	{
		return nullptr;
	}
	return Dict.Release();
}

PyTypeObject* FPyWrapperTypeRegistry::MakeType(PyObject* InMetaclass, const FString& InPythonName, PyObject* InBase, PyObject* InDict)
{
	FPyObjectPtr Name = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(InPythonName));
	FPyObjectPtr Bases = FPyObjectPtr::StealReference(PyTuple_Pack(1, InBase));
	if (!Name || !Bases)
	{
		return nullptr;
	}
	// Same as `metaclass(name, (base,), dict)` in Python; the null ends the argument list. The
	// type copies the dict, so members added to InDict after this call would not reach it.
	PyObject* Type = PyObject_CallFunctionObjArgs(InMetaclass, Name.Get(), Bases.Get(), InDict, nullptr);
	if (!Type)
	{
		return nullptr;
	}
	// The first type of a name keeps it (as the engine, which reports the clash).
	PyObject* ModuleDict = PyModule_GetDict(UnrealModule.Get());
	// A null result can mean a missing key or a failure, hence the second test. A type that finds
	// its name taken is still returned, and the caller stores it in the maps as usual.
	if (!PyDict_GetItemWithError(ModuleDict, Name.Get()) && !PyErr_Occurred())
	{
		PyDict_SetItem(ModuleDict, Name.Get(), Type);
	}
	return reinterpret_cast<PyTypeObject*>(Type);
}

// Covers the properties declared by this struct or class itself; inherited ones are found through
// the Python base type. The construction arguments in PyWrapperStruct.cpp are picked without the
// BlueprintVisible test, so the two sets can differ.
bool FPyWrapperTypeRegistry::AddProperties(const UStruct* InStruct, PyObject* InDict, const FString& InPythonName)
{
	for (TFieldIterator<FProperty> It(InStruct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		const FProperty* Prop = *It;
		if (!Prop->HasAnyPropertyFlags(CPF_BlueprintVisible) || !PyGenUtil::ShouldExportProperty(Prop))
		{
			continue;
		}
		FPyObjectPtr Descriptor = FPyObjectPtr::StealReference(PyGenProperty::Create(Prop, InPythonName));
		if (!Descriptor)
		{
			return false;
		}
		PyObject* Name = reinterpret_cast<FPyGenProperty*>(Descriptor.Get())->PyName;
		// An entry already in the dict stays. GenerateClass adds functions first, so a function
		// wins over a property of the same Python name.
		if (!PyDict_Contains(InDict, Name) && PyDict_SetItem(InDict, Name, Descriptor.Get()) != 0)
		{
			return false;
		}
	}
	return true;
}

bool FPyWrapperTypeRegistry::AddFunctions(const UClass* InClass, PyObject* InDict, const FString& InPythonName)
{
	for (TFieldIterator<UFunction> It(InClass, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		const UFunction* Func = *It;
		if (!PyGenUtil::ShouldExportFunction(Func))
		{
			continue;
		}
		FPyObjectPtr Descriptor = FPyObjectPtr::StealReference(PyGenFunction::Create(InClass, Func, InPythonName));
		if (!Descriptor)
		{
			return false;
		}
		FPyObjectPtr Name = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(PyGenUtil::GetFunctionPythonName(Func)));
		// Overwrites, unlike AddProperties: of two functions with the same Python name, the one
		// iterated later remains.
		if (!Name || PyDict_SetItem(InDict, Name.Get(), Descriptor.Get()) != 0)
		{
			return false;
		}
	}
	return true;
}

// Lets functions of a library class be called as methods of the object or struct they work on.
// This can generate other types on the way or look up InClass itself, so InClass has to be
// registered before the call.
bool FPyWrapperTypeRegistry::AddScriptMethods(const UClass* InClass)
{
	for (TFieldIterator<UFunction> It(InClass, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		// A method of an object type: the library function, given the object as its first argument.
		if (const UClass* SelfClass = PyGenFunction::GetScriptMethodClass(*It))
		{
			PyTypeObject* ClassType = GetWrappedClassType(SelfClass);
			FPyObjectPtr Name = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(PyGenFunction::GetScriptMethodPythonName(*It)));
			if (!ClassType || !Name)
			{
				return false;
			}
			// tp_dict holds just what the type itself defines, so its own member wins, while an
			// inherited one can be overridden.
			if (PyDict_Contains(ClassType->tp_dict, Name.Get()))
			{
				continue;
			}
			FPyObjectPtr Function = FPyObjectPtr::StealReference(PyGenFunction::Create(InClass, *It, PyGenUtil::GetTypePythonName(SelfClass)));
			// PyInstanceMethod_New makes the callable bind to an instance: `obj.foo(1)` calls it
			// with (obj, 1).
			FPyObjectPtr Method = FPyObjectPtr::StealReference(Function ? PyInstanceMethod_New(Function.Get()) : nullptr);
			// The type is in use by now, so the method goes in through SetAttr, which also
			// refreshes Python's attribute cache; a direct write to tp_dict would not.
			if (!Method || PyObject_SetAttr(reinterpret_cast<PyObject*>(ClassType), Name.Get(), Method.Get()) != 0)
			{
				return false;
			}
			continue;
		}
		const UScriptStruct* Struct = PyGenFunction::GetScriptMethodStruct(*It);
		PyTypeObject* StructType = Struct ? GetWrappedStructType(Struct) : nullptr;
		// A function without a struct is no struct method and is passed over, so it does not fail
		// the class.
		if (!StructType)
		{
			continue;
		}
		FPyObjectPtr Name = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(PyGenFunction::GetScriptMethodPythonName(*It)));
		if (!Name)
		{
			return false;
		}
		// The struct's own members win over a method of the same name.
		if (PyDict_Contains(StructType->tp_dict, Name.Get()))
		{
			continue;
		}
		FPyObjectPtr Descriptor = FPyObjectPtr::StealReference(PyGenFunction::CreateScriptMethod(InClass, *It, PyGenUtil::GetTypePythonName(Struct)));
		if (!Descriptor || PyObject_SetAttr(reinterpret_cast<PyObject*>(StructType), Name.Get(), Descriptor.Get()) != 0)
		{
			return false;
		}
	}
	return true;
}

PyTypeObject* FPyWrapperTypeRegistry::GenerateClass(const UClass* InClass)
{
	const UClass* SuperClass = InClass->GetSuperClass();
	// Recursion climbs to the class without a super class, which derives from `_ObjectBase`.
	// Generating a grandchild first thus creates its ancestors from the root down.
	PyObject* Base = reinterpret_cast<PyObject*>(SuperClass ? GetWrappedClassType(SuperClass) : PyWrapperObject::GetBaseType());
	if (!Base)
	{
		return nullptr;
	}
	const FString PythonName = PyGenUtil::GetTypePythonName(InClass);
	FPyObjectPtr Dict = FPyObjectPtr::StealReference(MakeTypeDict(PyGenUtil::GetFieldTooltip(InClass)));
	if (!Dict || !AddFunctions(InClass, Dict.Get(), PythonName) || !AddProperties(InClass, Dict.Get(), PythonName))
	{
		return nullptr;
	}
	PyTypeObject* Type = MakeType(reinterpret_cast<PyObject*>(&PyType_Type), PythonName, Base, Dict.Get());
	if (!Type)
	{
		return nullptr;
	}
	// Recorded before AddScriptMethods, so that a lookup of this class from there finds the type
	// and does not generate it again. The map takes over the reference from MakeType, and callers
	// get a borrowed pointer.
	ClassTypes[InClass] = FPyObjectPtr::StealReference(reinterpret_cast<PyObject*>(Type));
	TypeToClass[Type] = InClass;
	if (!AddScriptMethods(InClass))
	{
		return nullptr;
	}
	return Type;
}

// Works like GenerateClass but adds no functions: struct methods are attached by AddScriptMethods
// when the class that holds them is generated.
PyTypeObject* FPyWrapperTypeRegistry::GenerateStruct(const UScriptStruct* InStruct)
{
	const UScriptStruct* SuperStruct = static_cast<const UScriptStruct*>(InStruct->GetSuperStruct());
	PyObject* Base = reinterpret_cast<PyObject*>(SuperStruct ? GetWrappedStructType(SuperStruct) : PyWrapperStruct::GetBaseType());
	if (!Base)
	{
		return nullptr;
	}
	const FString PythonName = PyGenUtil::GetTypePythonName(InStruct);
	FPyObjectPtr Dict = FPyObjectPtr::StealReference(MakeTypeDict(PyGenUtil::GetFieldTooltip(InStruct)));
	if (!Dict || !AddProperties(InStruct, Dict.Get(), PythonName))
	{
		return nullptr;
	}
	PyTypeObject* Type = MakeType(reinterpret_cast<PyObject*>(&PyType_Type), PythonName, Base, Dict.Get());
	if (!Type)
	{
		return nullptr;
	}
	StructTypes[InStruct] = FPyObjectPtr::StealReference(reinterpret_cast<PyObject*>(Type));
	TypeToStruct[Type] = InStruct;
	return Type;
}

PyTypeObject* FPyWrapperTypeRegistry::GenerateEnum(const UEnum* InEnum)
{
	const FString PythonName = PyGenUtil::GetEnumPythonName(InEnum);
	FPyObjectPtr Dict = FPyObjectPtr::StealReference(MakeTypeDict(PyGenUtil::GetFieldTooltip(InEnum)));
	if (!Dict)
	{
		return nullptr;
	}
	PyTypeObject* Type = MakeType(EnumMetaclass.Get(), PythonName, reinterpret_cast<PyObject*>(PyWrapperEnum::GetBaseType()), Dict.Get());
	if (!Type)
	{
		return nullptr;
	}
	// The type has to exist before its entries, because CreateEntry makes them for this type.
	EnumTypes[InEnum] = FPyObjectPtr::StealReference(reinterpret_cast<PyObject*>(Type));
	TypeToEnum[Type] = InEnum;

	FPyObjectPtr Entries = FPyObjectPtr::StealReference(PyList_New(0));
	FPyObjectPtr EntriesByName = FPyObjectPtr::StealReference(PyDict_New());
	std::unordered_map<int64, FPyObjectPtr>& ValueToEntry = EnumEntries[InEnum];
	for (int32 Index = 0; Index < InEnum->NumEnums(); ++Index)
	{
		if (!PyGenUtil::ShouldExportEnumEntry(InEnum, Index))
		{
			continue;
		}
		const int64 Value = InEnum->GetValueByIndex(Index);
		FPyObjectPtr EntryName = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(PyGenUtil::GetEnumEntryPythonName(InEnum, Index)));
		FPyObjectPtr Entry = FPyObjectPtr::StealReference(EntryName ? PyWrapperEnum::CreateEntry(Type, Value, EntryName.Get()) : nullptr);
		if (!Entry || PyObject_SetAttr(reinterpret_cast<PyObject*>(Type), EntryName.Get(), Entry.Get()) != 0
			|| PyList_Append(Entries.Get(), Entry.Get()) != 0 || PyDict_SetItem(EntriesByName.Get(), EntryName.Get(), Entry.Get()) != 0)
		{
			return nullptr;
		}
		// The first entry of a value answers lookups by value. With A=0, B=1, C=1 the type has
		// three attributes and three items in `_entries_`, but value 1 leads to B.
		if (ValueToEntry.find(Value) == ValueToEntry.end())
		{
			ValueToEntry[Value] = Entry;
		}
	}
	FPyObjectPtr EntriesTuple = FPyObjectPtr::StealReference(PyList_AsTuple(Entries.Get()));
	if (!EntriesTuple || PyObject_SetAttrString(reinterpret_cast<PyObject*>(Type), "_entries_", EntriesTuple.Get()) != 0
		|| PyObject_SetAttrString(reinterpret_cast<PyObject*>(Type), "_entries_by_name_", EntriesByName.Get()) != 0)
	{
		return nullptr;
	}
	return Type;
}

PyTypeObject* FPyWrapperTypeRegistry::GetWrappedClassType(const UClass* InClass)
{
	// Null for a null class or before a module is set, without a Python error, so callers that
	// report to Python set their own. The result is borrowed from ClassTypes.
	if (!InClass || !UnrealModule)
	{
		return nullptr;
	}
	auto Found = ClassTypes.find(InClass);
	if (Found != ClassTypes.end())
	{
		return reinterpret_cast<PyTypeObject*>(Found->second.Get());
	}
	return GenerateClass(InClass);
}

PyTypeObject* FPyWrapperTypeRegistry::GetWrappedStructType(const UScriptStruct* InStruct)
{
	if (!InStruct || !UnrealModule)
	{
		return nullptr;
	}
	auto Found = StructTypes.find(InStruct);
	if (Found != StructTypes.end())
	{
		return reinterpret_cast<PyTypeObject*>(Found->second.Get());
	}
	// A struct whose generation fails is not recorded, so the next request tries again.
	return GenerateStruct(InStruct);
}

PyTypeObject* FPyWrapperTypeRegistry::GetWrappedEnumType(const UEnum* InEnum)
{
	if (!InEnum || !UnrealModule)
	{
		return nullptr;
	}
	auto Found = EnumTypes.find(InEnum);
	if (Found != EnumTypes.end())
	{
		return reinterpret_cast<PyTypeObject*>(Found->second.Get());
	}
	return GenerateEnum(InEnum);
}

namespace
{
	// The method resolution order starts with the type itself, so the nearest generated ancestor
	// wins. For `class MyVec(unreal.Vector)` the lookup misses MyVec and hits Vector. A type that
	// is not ready has no tp_mro and gives null.
	template <typename TMapType>
	auto FindAlongMro(const TMapType& InMap, PyTypeObject* InType) -> decltype(InMap.begin()->second)
	{
		if (!InType)
		{
			return nullptr;
		}
		PyObject* Mro = InType->tp_mro;
		const Py_ssize_t NumTypes = Mro ? PyTuple_GET_SIZE(Mro) : 0;
		for (Py_ssize_t Index = 0; Index < NumTypes; ++Index)
		{
			auto Found = InMap.find(reinterpret_cast<PyTypeObject*>(PyTuple_GET_ITEM(Mro, Index)));
			if (Found != InMap.end())
			{
				return Found->second;
			}
		}
		return nullptr;
	}
}

const UClass* FPyWrapperTypeRegistry::GetClassForType(PyTypeObject* InType) const
{
	return FindAlongMro(TypeToClass, InType);
}

// Null for StructBase itself, which is not in TypeToStruct; StructNew relies on this to refuse
// creating instances of it.
const UScriptStruct* FPyWrapperTypeRegistry::GetStructForType(PyTypeObject* InType) const
{
	return FindAlongMro(TypeToStruct, InType);
}

const UEnum* FPyWrapperTypeRegistry::GetEnumForType(PyTypeObject* InType) const
{
	return FindAlongMro(TypeToEnum, InType);
}

// Returns a new reference. Asking for the type first fills EnumEntries when the enum has not been
// generated yet. A value without an exported entry gives null and sets no Python error.
PyObject* FPyWrapperTypeRegistry::GetEnumEntry(const UEnum* InEnum, const int64 InValue)
{
	if (!GetWrappedEnumType(InEnum))
	{
		return nullptr;
	}
	auto& ValueToEntry = EnumEntries[InEnum];
	auto Found = ValueToEntry.find(InValue);
	return Found != ValueToEntry.end() ? Py_NewRef(Found->second.Get()) : nullptr;
}
