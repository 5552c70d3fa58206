// `unreal.Map(key_type, value_type)`: a typed mapping for TMap values.
#pragma once

#include "PyGenUtil.h"

namespace PyWrapperMap
{
	/** Defines Map and _make_map in the module dict (after Array). */
	bool DefineTypes(PyObject* InModuleDict);
}
