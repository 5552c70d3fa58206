// The hand-written part of the `unreal` module: logging functions, the stdout/stderr redirect and ScopedSlowTask.
#pragma once

#include "PyUtil.h"

namespace PyCore
{
	/** Adds log, log_warning, log_error and log_flush to the module; false with a Python error set on failure. */
	bool InitializeModule(PyObject* InUnrealModule);

	/** Adds the ScopedSlowTask type to the module; false with a Python error set on failure. */
	bool InitializeSlowTask(PyObject* InUnrealModule);

	/** A file-like object whose complete lines go to LogPython at the given verbosity (new reference). */
	PyObject* NewLogRedirect(ELogVerbosity::Type InVerbosity);
}
