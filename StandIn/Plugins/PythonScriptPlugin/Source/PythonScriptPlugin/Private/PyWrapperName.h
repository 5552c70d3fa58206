// `unreal.Name` (case-insensitive engine name) and `unreal.Text` (display text).
#pragma once

#include "PyGenUtil.h"

namespace PyWrapperName
{
	/** Defines Name and Text in the module dict; false with a Python error set on failure. */
	bool DefineTypes(PyObject* InModuleDict);
}
