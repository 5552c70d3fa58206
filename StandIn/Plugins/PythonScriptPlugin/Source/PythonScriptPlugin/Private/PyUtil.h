// Interpreter-level helpers of the Python plug-in: the GIL, errors, sys.path and sys.argv.
#pragma once

#include "PyGenUtil.h"

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogPython, Log, All);

/** Holds the GIL for its scope (recursive: fine when the calling thread holds it already). */
class FPyScopedGIL
{
public:
	FPyScopedGIL() : State(PyGILState_Ensure()) {}
	~FPyScopedGIL() { PyGILState_Release(State); }
	FPyScopedGIL(const FPyScopedGIL&) = delete;
	FPyScopedGIL& operator=(const FPyScopedGIL&) = delete;

private:
	PyGILState_STATE State;
};

namespace PyUtil
{
	/** str() of an object as an engine string; empty (and the error cleared) when str() fails. */
	FString PyObjectToUEString(PyObject* InObj);

	/** repr() of an object as an engine string; empty (and the error cleared) when repr() fails. */
	FString PyObjectToUEStringRepr(PyObject* InObj);

	/** Takes the pending Python error and formats it as the interpreter prints it ("Traceback (most recent call last): ..."). */
	FString FetchErrorString();

	/** Takes the pending Python error, logs it under LogPython at Error verbosity (one entry per line) and returns its text. */
	FString LogPythonError();

	/** Logs a text one log entry per line. */
	void LogLines(ELogVerbosity::Type InVerbosity, const FString& InText);

	/** Current sys.path entries that are strings. */
	TArray<FString> GetSystemPaths();

	/** Appends a folder to sys.path unless it is there already; false when sys.path is missing. */
	bool AddSystemPath(const FString& InPath);

	/** Replaces sys.argv; returns the previous value (new reference, may be null). */
	FPyObjectPtr SetSystemArgv(const TArray<FString>& InArgs);

	/** Puts back a value returned by SetSystemArgv (null removes sys.argv). */
	void RestoreSystemArgv(const FPyObjectPtr& InPreviousArgv);
}
