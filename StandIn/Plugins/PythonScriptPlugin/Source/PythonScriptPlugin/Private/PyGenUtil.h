// Naming, documentation and small Python helpers shared by the generated wrapper types.
#pragma once

#include <Python.h>

#include "CoreMinimal.h"

#include <string>

class FProperty;
class UField;
class UFunction;
class UEnum;
class UStruct;

/** Owning reference to a Python object. */
class FPyObjectPtr
{
public:
	FPyObjectPtr() = default;
	FPyObjectPtr(const FPyObjectPtr& Other) : Object(Other.Object) { Py_XINCREF(Object); }
	FPyObjectPtr(FPyObjectPtr&& Other) : Object(Other.Object) { Other.Object = nullptr; }
	~FPyObjectPtr() { Py_XDECREF(Object); }

	FPyObjectPtr& operator=(const FPyObjectPtr& Other)
	{
		Py_XINCREF(Other.Object);
		Py_XDECREF(Object);
		Object = Other.Object;
		return *this;
	}
	FPyObjectPtr& operator=(FPyObjectPtr&& Other)
	{
		if (this != &Other)
		{
			Py_XDECREF(Object);
			Object = Other.Object;
			Other.Object = nullptr;
		}
		return *this;
	}

	/** Takes over a new reference (as returned by most API calls). */
	static FPyObjectPtr StealReference(PyObject* InObject) { FPyObjectPtr Ptr; Ptr.Object = InObject; return Ptr; }
	/** Adds a reference to a borrowed object. */
	static FPyObjectPtr NewReference(PyObject* InObject) { Py_XINCREF(InObject); return StealReference(InObject); }

	PyObject* Get() const { return Object; }
	explicit operator bool() const { return Object != nullptr; }
	/** Hands the reference to the caller. */
	PyObject* Release() { PyObject* Result = Object; Object = nullptr; return Result; }
	void Reset() { Py_XDECREF(Object); Object = nullptr; }

private:
	PyObject* Object = nullptr;
};

namespace PyGenUtil
{
	enum class EPythonizeNameCase : uint8
	{
		Lower,
		Upper,
	};

	/** The engine's rule: words split at case changes (acronym runs kept together), joined by '_', keywords avoided. */
	PYTHONSCRIPTPLUGIN_API FString PythonizeName(const FString& InName, const EPythonizeNameCase InNameCase);

	/** Python name of a property or parameter (bool properties lose their 'b' prefix). */
	FString GetPropertyPythonName(const FProperty* InProp);
	FString GetFunctionPythonName(const UFunction* InFunc);
	/** Class or struct name, ScriptName metadata first. */
	FString GetTypePythonName(const UStruct* InStruct);
	FString GetEnumPythonName(const UEnum* InEnum);
	FString GetEnumEntryPythonName(const UEnum* InEnum, const int32 InEntryIndex);

	/** Whether a reflected field belongs in `unreal` (visible enumerator, callable function). */
	bool ShouldExportEnumEntry(const UEnum* InEnum, const int32 InEntryIndex);
	bool ShouldExportFunction(const UFunction* InFunc);
	bool ShouldExportProperty(const FProperty* InProp);
	/** Read-only as an attribute (BlueprintReadOnly or EditConst). */
	bool IsReadOnlyProperty(const FProperty* InProp);
	/** Read-only for set_editor_property (EditConst, or BlueprintReadOnly without Edit). */
	bool IsReadOnlyEditorProperty(const FProperty* InProp);

	bool IsInputParameter(const FProperty* InParam);
	bool IsOutputParameter(const FProperty* InParam);

	/** "ToolTip" metadata of a field or property; empty when absent. */
	FString GetFieldTooltip(const UField* InField);
	FString GetPropertyTooltip(const FProperty* InProp);

	/** Python text for a property's value type, as used in docstrings ("str", "Array[str]", ...). */
	FString GetPropertyTypePythonName(const FProperty* InProp);

	/** UTF-16 exact conversions between engine strings and Python str. */
	PyObject* ToPyString(const FString& InString);
	PyObject* ToPyString(const TCHAR* InString);
	/** False (with a Python error set) when the text cannot be encoded. */
	bool FromPyString(PyObject* InString, FString& OutString);

	/** UTF-8 of an engine string, for type names and messages, and back. */
	std::string ToUtf8(const FString& InString);
	FString FromUtf8(const char* InText);

	/** Zero-filled memory for reflected values (struct instances, parameter blocks); freed with FreeValueMemory. */
	void* AllocateValueMemory(const int32 InSize, const int32 InAlignment = 16);
	void FreeValueMemory(void* InMemory);

	/** "int", "str", "MyThing": the type name used in messages about wrong arguments. */
	const char* GetPyTypeName(PyObject* InObject);
}
