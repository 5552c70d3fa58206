// `unreal.Array(type)` and `unreal.Set(type)`: typed containers for TArray and TSet values.
#pragma once

#include "PyGenUtil.h"

namespace PyWrapperArray
{
	/** Defines _coerce, Array, Set, _make_array and _make_set in the module dict (after Name and Text). */
	bool DefineTypes(PyObject* InModuleDict);
}
