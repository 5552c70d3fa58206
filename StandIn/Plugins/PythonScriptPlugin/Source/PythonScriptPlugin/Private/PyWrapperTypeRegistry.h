// Builds the Python types of `unreal` from the engine's reflection and maps between them.
#pragma once

#include "PyGenUtil.h"

#include <unordered_map>

class UClass;
class UEnum;
class UObject;
class UScriptStruct;
class UStruct;

/** Python-only helper types of `unreal` that the conversions hand out. */
enum class EPyHelperType : uint8
{
	Name,
	Text,
	Array,
	Map,
	Set,
	Num
};

class FPyWrapperTypeRegistry
{
public:
	/** Exported, with GenerateWrappedTypes, only for the stand-in's reflection test fixture. */
	PYTHONSCRIPTPLUGIN_API static FPyWrapperTypeRegistry& Get();

	/** Adds to the module `unreal` a wrapper type for every reflected class, struct and enum registered so far, plus the built-in helpers (Name, Text, Array, Map, Set, get_default_object, find_object, load_object, new_object, Object base methods). Safe to call again: only new types are added. */
	PYTHONSCRIPTPLUGIN_API void GenerateWrappedTypes(PyObject* UnrealModule);

	/** Forgets every Python object (called before the interpreter is finalised). */
	void Reset();

	/** Python type of a class; the nearest generated base type when the class has none of its own. */
	PyTypeObject* GetWrappedClassType(const UClass* InClass);
	PyTypeObject* GetWrappedStructType(const UScriptStruct* InStruct);
	PyTypeObject* GetWrappedEnumType(const UEnum* InEnum);

	/** Reflected type behind a Python type (or a Python subclass of it); null for other types. */
	const UClass* GetClassForType(PyTypeObject* InType) const;
	const UScriptStruct* GetStructForType(PyTypeObject* InType) const;
	const UEnum* GetEnumForType(PyTypeObject* InType) const;

	/** Member of a generated enum type for a value (new reference); null when the value is no entry. */
	PyObject* GetEnumEntry(const UEnum* InEnum, const int64 InValue);

	/** Name, Text, Array, Map, Set (borrowed; null before the first generation). */
	PyObject* GetHelperType(const EPyHelperType InHelper) const { return HelperTypes[static_cast<int32>(InHelper)].Get(); }

	/** The module the types live in (borrowed). */
	PyObject* GetUnrealModule() const { return UnrealModule.Get(); }

private:
	FPyWrapperTypeRegistry() = default;
	/** At process exit the interpreter may be gone already: its objects are then left alone. */
	~FPyWrapperTypeRegistry();
	void ReleaseWithoutPython();

	bool GenerateHelpers();
	PyTypeObject* GenerateClass(const UClass* InClass);
	PyTypeObject* GenerateStruct(const UScriptStruct* InStruct);
	PyTypeObject* GenerateEnum(const UEnum* InEnum);
	/** Makes a type through the metaclass with the given bases and class dictionary, and publishes it in `unreal`. */
	PyTypeObject* MakeType(PyObject* InMetaclass, const FString& InPythonName, PyObject* InBase, PyObject* InDict);
	/** Class dictionary with the type's docstring, no instance dict and `__module__` "unreal" (new reference). */
	PyObject* MakeTypeDict(const FString& InDoc);
	bool AddProperties(const UStruct* InStruct, PyObject* InDict, const FString& InPythonName);
	bool AddFunctions(const UClass* InClass, PyObject* InDict, const FString& InPythonName);
	/** Makes the class's static functions marked "ScriptMethod" methods of the struct of their first parameter. */
	bool AddScriptMethods(const UClass* InClass);

	FPyObjectPtr UnrealModule;
	FPyObjectPtr HelperTypes[static_cast<int32>(EPyHelperType::Num)];
	FPyObjectPtr EnumMetaclass;

	std::unordered_map<const UClass*, FPyObjectPtr> ClassTypes;
	std::unordered_map<const UScriptStruct*, FPyObjectPtr> StructTypes;
	std::unordered_map<const UEnum*, FPyObjectPtr> EnumTypes;
	std::unordered_map<PyTypeObject*, const UClass*> TypeToClass;
	std::unordered_map<PyTypeObject*, const UScriptStruct*> TypeToStruct;
	std::unordered_map<PyTypeObject*, const UEnum*> TypeToEnum;
	std::unordered_map<const UEnum*, std::unordered_map<int64, FPyObjectPtr>> EnumEntries;
};
