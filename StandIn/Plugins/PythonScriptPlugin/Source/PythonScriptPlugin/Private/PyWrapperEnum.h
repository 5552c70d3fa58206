// Python wrapper of a reflected enum entry: the base of every generated enum type (`unreal.EnumBase`).
#pragma once

#include "PyGenUtil.h"

struct FPyWrapperEnum
{
	PyObject_HEAD
	int64 Value;
	/** The entry's Python name (str). */
	PyObject* Name;
};

namespace PyWrapperEnum
{
	PyTypeObject* GetBaseType();
	bool InitBaseType();

	/** New entry of a generated enum type (new reference). */
	PyObject* CreateEntry(PyTypeObject* InType, const int64 InValue, PyObject* InName);

	/** Defines the enum metaclass (iteration, len, membership by the entries) in a module dict; returns it (new reference). */
	PyObject* CreateEnumMetaclass(PyObject* InModuleDict);
}
