// Callable descriptor of a reflected function on a generated class type.
#pragma once

#include "PyGenUtil.h"

class UClass;
class UFunction;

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
}
