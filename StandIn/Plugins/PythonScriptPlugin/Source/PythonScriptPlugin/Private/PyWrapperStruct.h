// Python wrapper of a reflected struct value: the base of every generated struct type (`unreal.StructBase`).
#pragma once

#include "PyGenUtil.h"

class UScriptStruct;

/** Owns its own copy of the struct's memory, or refers to a struct property of an owner that it keeps alive. */
struct FPyWrapperStruct
{
	PyObject_HEAD
	const UScriptStruct* Struct;
	void* Data;
	/** Null for an owned value; else the object or struct wrapper whose memory Data points into. */
	PyObject* Owner;
};

namespace PyWrapperStruct
{
	PyTypeObject* GetBaseType();
	bool InitBaseType();

	/** New wrapper holding a copy of the value (new reference). */
	PyObject* CreateCopy(const UScriptStruct* InStruct, const void* InData);
	/** New wrapper of a struct property of an owner: changes go to the owner's memory (new reference). */
	PyObject* CreateReference(const UScriptStruct* InStruct, void* InData, PyObject* InOwner);
}
