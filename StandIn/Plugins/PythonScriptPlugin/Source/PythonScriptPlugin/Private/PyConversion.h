// Conversions between reflected property values and Python objects.
#pragma once

#include "PyGenUtil.h"

#include <string>

class FProperty;

namespace PyConversion
{
	/**
	 * Writes a Python value into a property value. On failure returns false with a Python
	 * TypeError/ValueError/OverflowError set whose message starts with InContext (the function
	 * and parameter, or the type and property) and names the expected and the given type.
	 * The value is converted through a scratch value, so a failed conversion leaves it unchanged.
	 */
	bool Nativize(PyObject* InValue, const FProperty* InProp, void* OutValuePtr, const std::string& InContext);

	/** New Python object holding a copy of a property value; null with an error set on failure. */
	PyObject* Pythonize(const FProperty* InProp, const void* InValuePtr);

	/**
	 * As Pythonize, but with an owner (the object or struct wrapper holding the value) a struct
	 * refers to the owner's memory and an Array, Map or Set writes its changes back through the
	 * owner's property descriptor InDescriptor, as the engine's wrappers refer to their owner.
	 */
	PyObject* PythonizeOwned(const FProperty* InProp, const void* InValuePtr, PyObject* InOwner, PyObject* InDescriptor);

	/** The Python type that an Array/Map/Set element of this property has (new reference). */
	PyObject* GetElementPythonType(const FProperty* InProp);

	/** Scratch storage for one property value, initialised and destroyed with the property. */
	class FPropertyValueScratch
	{
	public:
		explicit FPropertyValueScratch(const FProperty* InProp);
		~FPropertyValueScratch();
		FPropertyValueScratch(const FPropertyValueScratch&) = delete;
		FPropertyValueScratch& operator=(const FPropertyValueScratch&) = delete;

		void* Get() const { return Data; }

	private:
		const FProperty* Prop;
		void* Data;
	};
}
