// The editor part of `unreal`: get_editor_subsystem and ScopedEditorTransaction.
#pragma once

#include "PyUtil.h"

namespace PyEditor
{
	/** Adds the editor functions and types to the module; false with a Python error set on failure. */
	bool InitializeModule(PyObject* InUnrealModule);
}
