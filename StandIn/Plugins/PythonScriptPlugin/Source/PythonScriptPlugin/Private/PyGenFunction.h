// Callable descriptor of a reflected function on a generated class type.
#pragma once

#include "PyGenUtil.h"

class UClass;
class UFunction;
class UScriptStruct;

namespace PyGenFunction
{
	PyTypeObject* GetType();
	bool InitType();

	/**
	 * New descriptor (new reference). Static functions are called on the class (or an instance),
	 * member functions on an instance (or on the class with the instance first).
	 * Parameter defaults come from the "CPP_Default_<Param>" metadata.
	 */
	PyObject* Create(const UClass* InClass, const UFunction* InFunc, const FString& InOwnerTypeName);

	/**
	 * The struct a static function is a method of, when its "ScriptMethod" metadata makes it one:
	 * the struct of its first parameter; null otherwise.
	 */
	const UScriptStruct* GetScriptMethodStruct(const UFunction* InFunc);

	/** The method's Python name: the "ScriptMethod" value in snake_case, or the function's own name. */
	FString GetScriptMethodPythonName(const UFunction* InFunc);

	/** For a static ScriptMethod function whose first parameter is an object: that parameter's class (the method's owner); else null. */
	const UClass* GetScriptMethodClass(const UFunction* InFunc);

	/**
	 * New descriptor of a script method (new reference): called on a struct value, which becomes the
	 * function's first parameter; a parameter taken by reference writes the changed value back.
	 */
	PyObject* CreateScriptMethod(const UClass* InClass, const UFunction* InFunc, const FString& InOwnerTypeName);
}
