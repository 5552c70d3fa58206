// Attribute descriptor of a reflected property on a generated class or struct type.
#pragma once

#include "PyGenUtil.h"

#include <string>

class FProperty;
class UObject;
class UStruct;

struct FPyGenProperty
{
	PyObject_HEAD
	const FProperty* Prop;
	/** Python name, type name ("MyThing") and docstring. */
	PyObject* PyName;
	PyObject* OwnerTypeName;
	PyObject* Doc;
	bool bReadOnly;
};

namespace PyGenProperty
{
	PyTypeObject* GetType();
	bool InitType();

	/** New descriptor (new reference). */
	PyObject* Create(const FProperty* InProp, const FString& InOwnerTypeName);

	/** Memory that holds the properties of an object or struct wrapper; null (with TypeError) for anything else. */
	void* GetContainer(PyObject* InOwner, const char* InContext);

	/** Property of a struct (its bases included) by Python name or native name. */
	const FProperty* FindEditorProperty(const UStruct* InStruct, const FString& InName);

	/** Reads a property of an owner; containers write their changes back through the owner. */
	PyObject* GetValue(PyObject* InOwner, const FProperty* InProp);
	/** Writes a property of an owner (no read-only check); objects are told of the change. */
	bool SetValue(PyObject* InOwner, const FProperty* InProp, PyObject* InValue, const std::string& InContext);
}
