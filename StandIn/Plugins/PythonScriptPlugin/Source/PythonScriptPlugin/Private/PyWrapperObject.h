// Python wrapper of a UObject: the base of every generated class type (`unreal._ObjectBase`).
#pragma once

#include "PyGenUtil.h"

class UObject;
class UStruct;

struct FPyWrapperObject
{
	PyObject_HEAD
	UObject* Object;
};

namespace PyWrapperObject
{
	PyTypeObject* GetBaseType();
	/** Readies the base type; false with a Python error set on failure. */
	bool InitBaseType();

	/** The one wrapper of an object while the wrapper lives (new reference); None for null. */
	PyObject* GetOrCreateWrapper(UObject* InObject);
	/** Object behind a wrapper; null for anything else. */
	UObject* GetObject(PyObject* InWrapper);
	/** Forgets every wrapper (their objects are left alone). */
	void ForgetWrappers();

	/** Reads (get_editor_property) or writes (set_editor_property) a property of an object or struct by its Python or native name. */
	PyObject* GetEditorProperty(PyObject* InOwner, const UStruct* InStruct, void* InContainer, PyObject* InName, const char* InTypeName);
	bool SetEditorProperty(PyObject* InOwner, const UStruct* InStruct, void* InContainer, UObject* InObject, PyObject* InName, PyObject* InValue, const char* InTypeName);

	/** The module functions get_default_object, find_object, new_object. */
	PyMethodDef* GetModuleFunctions();
}
