/*
 * Exposes reflected properties to Python as data descriptors, so that reading or assigning an
 * attribute on a wrapped object or struct works directly on the wrapped memory. Each access turns
 * the owner into a container address, then converts the value at the property's offset. Attribute
 * assignment and `_write` both end in SetValue, and only assignment checks the read-only flag
 * first. InitType has to succeed before descriptors are created, because it fills in the type they
 * are instances of.
 */
#include "PyGenProperty.h"

#include "PyConversion.h"
#include "PyWrapperObject.h"
#include "PyWrapperStruct.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace PyGenProperty
{
namespace
{
	// Gives the prefix for error messages, for example "MyThing.my_value" for a property my_value
	// on type MyThing.
	std::string MakeContext(FPyGenProperty* Self)
	{
		return std::string(PyUnicode_AsUTF8(Self->OwnerTypeName)) + "." + PyUnicode_AsUTF8(Self->PyName);
	}

	void Dealloc(FPyGenProperty* Self)
	{
		Py_XDECREF(Self->PyName);
		Py_XDECREF(Self->OwnerTypeName);
		Py_XDECREF(Self->Doc);
		Py_TYPE(Self)->tp_free(reinterpret_cast<PyObject*>(Self));
	}

	PyObject* DescrGet(FPyGenProperty* Self, PyObject* InOwner, PyObject* InType)
	{
		// Python passes no instance when the attribute is looked up on the type itself; returning
		// the descriptor keeps its docstring and `_read`/`_write` reachable from there.
		if (!InOwner || InOwner == Py_None)
		{
			return Py_NewRef(reinterpret_cast<PyObject*>(Self));
		}
		// This call validates the owner and raises the error with full context; the second call
		// below repeats the lookup for the same owner, so its context can be empty.
		if (!GetContainer(InOwner, MakeContext(Self).c_str()))
		{
			return nullptr;
		}
		// The owner and this descriptor go along with the value, which gives a container what it
		// needs to call `_write(owner, value)` after a change.
		return PyConversion::PythonizeOwned(Self->Prop, Self->Prop->ContainerPtrToValuePtr<void>(GetContainer(InOwner, "")), InOwner, reinterpret_cast<PyObject*>(Self));
	}

	int DescrSet(FPyGenProperty* Self, PyObject* InOwner, PyObject* InValue)
	{
		const std::string Context = MakeContext(Self);
		// Python calls the same slot for `del owner.name`, with a null value.
		if (!InValue)
		{
			PyErr_Format(PyExc_AttributeError, "%s: property '%s' cannot be deleted", Context.c_str(), PyUnicode_AsUTF8(Self->PyName));
			return -1;
		}
		if (Self->bReadOnly)
		{
			PyErr_Format(PyExc_AttributeError, "%s: property '%s' is read-only", Context.c_str(), PyUnicode_AsUTF8(Self->PyName));
			return -1;
		}
		return SetValue(InOwner, Self->Prop, InValue, Context) ? 0 : -1;
	}

	/** Owner write-back of containers: `_write(owner, value)` ignores the read-only flag as native code would. */
	PyObject* Write(FPyGenProperty* Self, PyObject* const* InArgs, Py_ssize_t InNumArgs)
	{
		// METH_FASTCALL hands over a bare array and a count, so nothing has checked the number of
		// arguments before this.
		if (InNumArgs != 2)
		{
			PyErr_SetString(PyExc_TypeError, "_write(owner, value)");
			return nullptr;
		}
		if (!SetValue(InArgs[0], Self->Prop, InArgs[1], MakeContext(Self)))
		{
			return nullptr;
		}
		Py_RETURN_NONE;
	}

	// Converts with Pythonize instead of PythonizeOwned, so neither the owner nor the descriptor
	// is passed along with the value.
	PyObject* Read(FPyGenProperty* Self, PyObject* InOwner)
	{
		void* Container = GetContainer(InOwner, MakeContext(Self).c_str());
		return Container ? PyConversion::Pythonize(Self->Prop, Self->Prop->ContainerPtrToValuePtr<void>(Container)) : nullptr;
	}

	PyObject* GetDoc(FPyGenProperty* Self, void*) { return Py_NewRef(Self->Doc); }
	PyObject* GetName(FPyGenProperty* Self, void*) { return Py_NewRef(Self->PyName); }

	// The casts hide the real signatures from the compiler, so each flag must match its function
	// by hand: METH_FASTCALL for an array and count, METH_O for one argument.
	PyMethodDef Methods[] = {
		{ "_write", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&Write)), METH_FASTCALL, nullptr },
		{ "_read", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&Read)), METH_O, nullptr },
		{ nullptr, nullptr, 0, nullptr }
	};

	PyGetSetDef GetSets[] = {
		{ "__doc__", reinterpret_cast<getter>(&GetDoc), nullptr, nullptr, nullptr },
		{ "__name__", reinterpret_cast<getter>(&GetName), nullptr, nullptr, nullptr },
		{ nullptr, nullptr, nullptr, nullptr, nullptr }
	};

	PyTypeObject PropertyType = {};
}

PyTypeObject* GetType()
{
	return &PropertyType;
}

bool InitType()
{
	// PyType_Ready sets this flag, so a repeated call returns before it touches the live type
	// again.
	if (PropertyType.tp_flags & Py_TPFLAGS_READY)
	{
		return true;
	}
	// A static type: one reference held by this module for ever.
	Py_SET_REFCNT(reinterpret_cast<PyObject*>(&PropertyType), 1);
	PropertyType.tp_name = "unreal._PropertyDescriptor";
	PropertyType.tp_basicsize = sizeof(FPyGenProperty);
	PropertyType.tp_flags = Py_TPFLAGS_DEFAULT;
	PropertyType.tp_dealloc = reinterpret_cast<destructor>(&Dealloc);
	PropertyType.tp_descr_get = reinterpret_cast<descrgetfunc>(&DescrGet);
	PropertyType.tp_descr_set = reinterpret_cast<descrsetfunc>(&DescrSet);
	PropertyType.tp_methods = Methods;
	PropertyType.tp_getset = GetSets;
	return PyType_Ready(&PropertyType) == 0;
}

PyObject* Create(const FProperty* InProp, const FString& InOwnerTypeName)
{
	// PyObject_New sets only the object header and leaves the other fields uninitialised. All
	// three string pointers must therefore be assigned before the first Py_DECREF, since Dealloc
	// reads them.
	FPyGenProperty* Self = PyObject_New(FPyGenProperty, &PropertyType);
	if (!Self)
	{
		return nullptr;
	}
	Self->Prop = InProp;
	Self->bReadOnly = PyGenUtil::IsReadOnlyProperty(InProp);
	Self->PyName = PyGenUtil::ToPyString(PyGenUtil::GetPropertyPythonName(InProp));
	Self->OwnerTypeName = PyGenUtil::ToPyString(InOwnerTypeName);
	// Yields text such as "(int32):  [Read-Only] Number of items".
	const FString Doc = FString(TEXT("(")) + PyGenUtil::GetPropertyTypePythonName(InProp) + TEXT("):  ")
		+ (Self->bReadOnly ? TEXT("[Read-Only] ") : TEXT("[Read-Write] ")) + PyGenUtil::GetPropertyTooltip(InProp);
	Self->Doc = PyGenUtil::ToPyString(Doc);
	if (!Self->PyName || !Self->OwnerTypeName || !Self->Doc)
	{
		// Dealloc uses Py_XDECREF, so it also releases a descriptor of which only some strings
		// were made.
		Py_DECREF(Self);
		return nullptr;
	}
	return reinterpret_cast<PyObject*>(Self);
}

void* GetContainer(PyObject* InOwner, const char* InContext)
{
	if (PyObject_TypeCheck(InOwner, PyWrapperObject::GetBaseType()))
	{
		UObject* Object = PyWrapperObject::GetObject(InOwner);
		if (Object && !Object->HasBegunDestroy())
		{
			return Object;
		}
		PyErr_Format(PyExc_ValueError, "%s: the object is no longer valid", InContext);
		return nullptr;
	}
	if (PyObject_TypeCheck(InOwner, PyWrapperStruct::GetBaseType()))
	{
		return reinterpret_cast<FPyWrapperStruct*>(InOwner)->Data;
	}
	PyErr_Format(PyExc_TypeError, "%s: expected an unreal object or struct, got %s", InContext, PyGenUtil::GetPyTypeName(InOwner));
	return nullptr;
}

// A Python name match returns at once, while the first native match is only remembered, so a
// Python name found later still wins. For a bool bEnabled, both "enabled" and "bEnabled" find it.
// Properties that are not exported are skipped under either name.
const FProperty* FindEditorProperty(const UStruct* InStruct, const FString& InName)
{
	const FProperty* NativeMatch = nullptr;
	for (TFieldIterator<FProperty> It(InStruct); It; ++It)
	{
		const FProperty* Prop = *It;
		if (!PyGenUtil::ShouldExportProperty(Prop))
		{
			continue;
		}
		if (PyGenUtil::GetPropertyPythonName(Prop).Equals(InName, ESearchCase::CaseSensitive))
		{
			return Prop;
		}
		if (!NativeMatch && Prop->GetName().Equals(InName, ESearchCase::CaseSensitive))
		{
			NativeMatch = Prop;
		}
	}
	return NativeMatch;
}

PyObject* GetValue(PyObject* InOwner, const FProperty* InProp)
{
	void* Container = GetContainer(InOwner, "get_editor_property");
	if (!Container)
	{
		return nullptr;
	}
	// PythonizeOwned needs a descriptor, so one is made for this read; the local reference to it
	// is dropped on return.
	FPyObjectPtr Descriptor = FPyObjectPtr::StealReference(Create(InProp, PyGenUtil::FromUtf8(Py_TYPE(InOwner)->tp_name)));
	if (!Descriptor)
	{
		return nullptr;
	}
	return PyConversion::PythonizeOwned(InProp, InProp->ContainerPtrToValuePtr<void>(Container), InOwner, Descriptor.Get());
}

bool SetValue(PyObject* InOwner, const FProperty* InProp, PyObject* InValue, const std::string& InContext)
{
	void* Container = GetContainer(InOwner, InContext.c_str());
	if (!Container)
	{
		return false;
	}
	// The value is converted into scratch memory first, so a failed conversion leaves the property
	// unchanged and sends no change notification.
	PyConversion::FPropertyValueScratch Scratch(InProp);
	if (!PyConversion::Nativize(InValue, InProp, Scratch.Get(), InContext))
	{
		return false;
	}
	// Only objects receive edit notifications; the copy must stay between the two calls so that
	// each sees the value before and after the change respectively.
	UObject* Object = PyWrapperObject::GetObject(InOwner);
	if (Object)
	{
		Object->PreEditChange(const_cast<FProperty*>(InProp));
	}
	InProp->CopyCompleteValue(InProp->ContainerPtrToValuePtr<void>(Container), Scratch.Get());
	if (Object)
	{
		FPropertyChangedEvent ChangedEvent(const_cast<FProperty*>(InProp));
		Object->PostEditChangeProperty(ChangedEvent);
	}
	return true;
}
}
