/*
 * Implements the Python base type of reflected enum entries, plus a metaclass kept as Python
 * source. An entry is an object holding a 64-bit value and a name; CreateEntry makes it, while
 * calling an enum type from Python only looks up an existing entry through FPyWrapperTypeRegistry.
 * InitBaseType has to succeed before other types derive from the base. The metaclass from
 * CreateEnumMetaclass adds iteration, length and membership to the enum types themselves.
 */
#include "PyWrapperEnum.h"

#include "PyWrapperTypeRegistry.h"

#include "UObject/Class.h"

namespace PyWrapperEnum
{
namespace
{
	void EnumDealloc(FPyWrapperEnum* Self)
	{
		Py_XDECREF(Self->Name);
		Py_TYPE(Self)->tp_free(reinterpret_cast<PyObject*>(Self));
	}

	/** `SomeEnum(value)` looks an entry up by its value (or returns the entry passed). */
	PyObject* EnumNew(PyTypeObject* InType, PyObject* InArgs, PyObject* InKwargs)
	{
		PyObject* Value = nullptr;
		if (!PyArg_ParseTuple(InArgs, "O", &Value))
		{
			return nullptr;
		}
		if (Py_TYPE(Value) == InType)
		{
			// PyArg_ParseTuple lends its reference, so the entry handed back needs one of its own.
			return Py_NewRef(Value);
		}
		const UEnum* Enum = FPyWrapperTypeRegistry::Get().GetEnumForType(InType);
		if (Enum && PyLong_Check(Value))
		{
			const long long IntValue = PyLong_AsLongLong(Value);
			// -1 is both a possible value and the error return, so only -1 with a pending
			// exception means that the int did not fit in 64 bits.
			if (!(IntValue == -1 && PyErr_Occurred()))
			{
				if (PyObject* Entry = FPyWrapperTypeRegistry::Get().GetEnumEntry(Enum, IntValue))
				{
					return Entry;
				}
			}
			// Drops a pending overflow or lookup error, so the caller gets the ValueError below
			// instead.
			PyErr_Clear();
		}
		PyObject* Repr = PyObject_Repr(Value);
		PyErr_Format(PyExc_ValueError, "%s: %s is not a valid %s", InType->tp_name, Repr ? PyUnicode_AsUTF8(Repr) : "?", InType->tp_name);
		Py_XDECREF(Repr);
		return nullptr;
	}

	PyObject* EnumRepr(FPyWrapperEnum* Self)
	{
		return PyUnicode_FromFormat("<%s.%U: %lld>", Py_TYPE(Self)->tp_name, Self->Name, static_cast<long long>(Self->Value));
	}

	PyObject* EnumStr(FPyWrapperEnum* Self)
	{
		return PyUnicode_FromFormat("%s.%U", Py_TYPE(Self)->tp_name, Self->Name);
	}

	/** Entries compare with entries of their own enum and with ints, by value. */
	PyObject* EnumRichCompare(FPyWrapperEnum* Self, PyObject* InOther, int InOp)
	{
		long long OtherValue = 0;
		if (PyObject_TypeCheck(InOther, GetBaseType()))
		{
			// Values are not looked at across two enum types: entries of value 1 in A and in B are
			// unequal, although each equals the int 1. Ordering them ends in Python's TypeError.
			if (Py_TYPE(InOther) != Py_TYPE(Self))
			{
				if (InOp == Py_EQ || InOp == Py_NE)
				{
					return PyBool_FromLong(InOp == Py_NE);
				}
				Py_RETURN_NOTIMPLEMENTED;
			}
			OtherValue = reinterpret_cast<FPyWrapperEnum*>(InOther)->Value;
		}
		else if (PyLong_Check(InOther))
		{
			int Overflow = 0;
			OtherValue = PyLong_AsLongLongAndOverflow(InOther, &Overflow);
			if (Overflow != 0)
			{
				return PyBool_FromLong(InOp == Py_NE);
			}
		}
		else
		{
			Py_RETURN_NOTIMPLEMENTED;
		}
		Py_RETURN_RICHCOMPARE(static_cast<long long>(Self->Value), OtherValue, InOp);
	}

	// Hashes as the equivalent int, because an entry equals that int and equal objects must hash
	// alike. PyObject_Hash gives -2 for the int -1, so a returned -1 still means only an error.
	Py_hash_t EnumHash(FPyWrapperEnum* Self)
	{
		FPyObjectPtr Value = FPyObjectPtr::StealReference(PyLong_FromLongLong(Self->Value));
		return Value ? PyObject_Hash(Value.Get()) : -1;
	}

	PyObject* EnumInt(FPyWrapperEnum* Self)
	{
		return PyLong_FromLongLong(Self->Value);
	}

	PyObject* GetValue(FPyWrapperEnum* Self, void*) { return PyLong_FromLongLong(Self->Value); }
	PyObject* GetName(FPyWrapperEnum* Self, void*) { return Py_NewRef(Self->Name); }

	PyGetSetDef EnumGetSets[] = {
		{ "value", reinterpret_cast<getter>(&GetValue), nullptr, "The entry's numeric value.", nullptr },
		{ "name", reinterpret_cast<getter>(&GetName), nullptr, "The entry's name.", nullptr },
		{ nullptr, nullptr, nullptr, nullptr, nullptr }
	};

	PyNumberMethods EnumNumberMethods = {};

	PyTypeObject EnumBaseType = {};

	// Reads `_entries_` from the class's own dict, so a type without it iterates as empty rather
	// than showing inherited entries. Names listed in `_entries_by_name_` can no longer be
	// assigned, so entries have to be attached before they are listed there.
	const char* const EnumMetaclassSource = R"PY(
class _EnumType(type):
    """Metaclass of the generated enums: iterating an enum gives its entries in order."""
    def __iter__(cls):
        return iter(cls.__dict__.get('_entries_', ()))
    def __len__(cls):
        return len(cls.__dict__.get('_entries_', ()))
    def __contains__(cls, item):
        return item in cls.__dict__.get('_entries_', ())
    def __setattr__(cls, name, value):
        if name in cls.__dict__.get('_entries_by_name_', {}):
            raise AttributeError('{}: enum entry {} cannot be reassigned'.format(cls.__name__, name))
        type.__setattr__(cls, name, value)
)PY";
}

PyTypeObject* GetBaseType()
{
	return &EnumBaseType;
}

bool InitBaseType()
{
	if (EnumBaseType.tp_flags & Py_TPFLAGS_READY)
	{
		return true;
	}
	// A static type: one reference held by this module for ever.
	Py_SET_REFCNT(reinterpret_cast<PyObject*>(&EnumBaseType), 1);
	EnumBaseType.tp_name = "unreal.EnumBase";
	EnumNumberMethods.nb_int = reinterpret_cast<unaryfunc>(&EnumInt);
	// nb_index lets an entry serve where Python demands a true integer, such as a list index.
	EnumNumberMethods.nb_index = reinterpret_cast<unaryfunc>(&EnumInt);
	EnumBaseType.tp_basicsize = sizeof(FPyWrapperEnum);
	EnumBaseType.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE;
	EnumBaseType.tp_doc = "Base of the wrappers of reflected enums.";
	EnumBaseType.tp_new = &EnumNew;
	EnumBaseType.tp_dealloc = reinterpret_cast<destructor>(&EnumDealloc);
	EnumBaseType.tp_repr = reinterpret_cast<reprfunc>(&EnumRepr);
	EnumBaseType.tp_str = reinterpret_cast<reprfunc>(&EnumStr);
	EnumBaseType.tp_richcompare = reinterpret_cast<richcmpfunc>(&EnumRichCompare);
	// Needed beside tp_richcompare: a type that defines comparison without a hash becomes
	// unhashable.
	EnumBaseType.tp_hash = reinterpret_cast<hashfunc>(&EnumHash);
	EnumBaseType.tp_as_number = &EnumNumberMethods;
	EnumBaseType.tp_getset = EnumGetSets;
	return PyType_Ready(&EnumBaseType) == 0;
}

// Allocates directly, since EnumNew only finds entries that exist. The entry takes its own
// reference to InName, which EnumDealloc releases.
PyObject* CreateEntry(PyTypeObject* InType, const int64 InValue, PyObject* InName)
{
	FPyWrapperEnum* Self = reinterpret_cast<FPyWrapperEnum*>(InType->tp_alloc(InType, 0));
	if (!Self)
	{
		return nullptr;
	}
	Self->Value = InValue;
	Self->Name = Py_NewRef(InName);
	return reinterpret_cast<PyObject*>(Self);
}

PyObject* CreateEnumMetaclass(PyObject* InModuleDict)
{
	FPyObjectPtr Result = FPyObjectPtr::StealReference(PyRun_String(EnumMetaclassSource, Py_file_input, InModuleDict, InModuleDict));
	if (!Result)
	{
		return nullptr;
	}
	PyObject* Metaclass = PyDict_GetItemString(InModuleDict, "_EnumType");
	// The dict lends its reference; the caller receives one to keep, or null if the name is
	// absent.
	return Py_XNewRef(Metaclass);
}
}
