/*
 * Wraps engine objects for Python: a base type with object methods and editor-property access,
 * plus module functions that find, load and create objects. Instance methods turn the wrapper back
 * into its UObject through ValidObjectOrRaise, and objects go out through GetOrCreateWrapper,
 * which takes the Python type from FPyWrapperTypeRegistry. A shared map from object to live
 * wrapper keeps Python identity stable, so wrapping the same object twice gives the same wrapper
 * while it lives. InitBaseType has to succeed before types derive from the base; ForgetWrappers
 * detaches the wrappers that are still alive.
 */
#include "PyWrapperObject.h"

#include "PyConversion.h"
#include "PyGenProperty.h"
#include "PyWrapperTypeRegistry.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <unordered_map>

namespace PyWrapperObject
{
namespace
{
	/** One wrapper per object; entries leave when their wrapper is freed. */
	std::unordered_map<UObject*, FPyWrapperObject*>& GetLiveWrappers()
	{
		// Holds plain pointers without Python references. A counted reference would keep every
		// wrapper alive, and ObjectDealloc, which removes the entry, would never run.
		static std::unordered_map<UObject*, FPyWrapperObject*> LiveWrappers;
		return LiveWrappers;
	}

	// Resolves self for a method. Returns null with ValueError set when ForgetWrappers has
	// detached the wrapper or the object has begun destruction; callers then return null at once
	// so that the exception reaches Python.
	UObject* ValidObjectOrRaise(PyObject* InSelf, const char* InMethod)
	{
		UObject* Object = GetObject(InSelf);
		if (!Object || Object->HasBegunDestroy())
		{
			PyErr_Format(PyExc_ValueError, "%s.%s: the object is no longer valid", Py_TYPE(InSelf)->tp_name, InMethod);
			return nullptr;
		}
		return Object;
	}

	// Accepts a class in either of its Python forms: a wrapper type, resolved through the
	// registry, or a wrapper whose object is itself a UClass, as get_class() returns. Raises
	// nothing of its own for an unsuitable value; callers test for null and name the parameter in
	// their own TypeError.
	const UClass* ClassFromPython(PyObject* InValue)
	{
		if (PyType_Check(InValue))
		{
			return FPyWrapperTypeRegistry::Get().GetClassForType(reinterpret_cast<PyTypeObject*>(InValue));
		}
		UObject* Object = GetObject(InValue);
		return Object && Object->IsA(UClass::StaticClass()) ? static_cast<const UClass*>(Object) : nullptr;
	}

	bool NameFromPython(PyObject* InValue, const char* InContext, FName& OutName)
	{
		if (InValue == nullptr || InValue == Py_None)
		{
			// NAME_None makes NewObject generate a unique name, so leaving the argument out and
			// passing None have the same effect.
			OutName = NAME_None;
			return true;
		}
		FString Text;
		PyObject* NameType = FPyWrapperTypeRegistry::Get().GetHelperType(EPyHelperType::Name);
		if (PyUnicode_Check(InValue) || (NameType && PyObject_IsInstance(InValue, NameType) == 1))
		{
			// str() of a str or of a Name gives plain text, so one conversion serves both.
			FPyObjectPtr Str = FPyObjectPtr::StealReference(PyObject_Str(InValue));
			if (Str && PyGenUtil::FromPyString(Str.Get(), Text))
			{
				OutName = FName(*Text);
				return true;
			}
			return false;
		}
		PyErr_Format(PyExc_TypeError, "%s: parameter 'name': expected str or Name, got %s", InContext, PyGenUtil::GetPyTypeName(InValue));
		return false;
	}

	// Keeps two cases of a null outer apart: an omitted argument or None succeeds with OutOuter
	// null, while a value that is no object wrapper, or a detached one, fails with TypeError.
	// Callers therefore have to test the result and not OutOuter.
	bool OuterFromPython(PyObject* InValue, const char* InContext, UObject*& OutOuter)
	{
		OutOuter = nullptr;
		if (InValue == nullptr || InValue == Py_None)
		{
			return true;
		}
		OutOuter = GetObject(InValue);
		if (!OutOuter)
		{
			PyErr_Format(PyExc_TypeError, "%s: parameter 'outer': expected 'Object' or None, got %s", InContext, PyGenUtil::GetPyTypeName(InValue));
			return false;
		}
		return true;
	}

	// Shared by constructor calls and new_object. InType is the Python type being called, or null
	// to let the registry choose by the object's class. The class check and both argument
	// conversions come before NewObject, so a bad argument leaves no stray object behind.
	PyObject* NewObjectOfClass(PyTypeObject* InType, const UClass* InClass, PyObject* InOuter, PyObject* InName, const char* InContext)
	{
		if (InClass->HasAnyClassFlags(CLASS_Abstract))
		{
			PyErr_Format(PyExc_TypeError, "%s: class '%s' is abstract and cannot be instanced", InContext, PyGenUtil::ToUtf8(InClass->GetName()).c_str());
			return nullptr;
		}
		UObject* Outer = nullptr;
		FName Name;
		if (!OuterFromPython(InOuter, InContext, Outer) || !NameFromPython(InName, InContext, Name))
		{
			return nullptr;
		}
		// Without an outer the object goes into the transient package, whose contents are not
		// saved.
		UObject* Object = NewObject<UObject>(Outer ? Outer : GetTransientPackage(), const_cast<UClass*>(InClass), Name);
		if (!Object)
		{
			PyErr_Format(PyExc_RuntimeError, "%s: failed to create an object of class '%s'", InContext, PyGenUtil::ToUtf8(InClass->GetName()).c_str());
			return nullptr;
		}
		// The new object may already have a wrapper, for instance if code run during its
		// construction passed it to Python. A second one would break the rule of one wrapper per
		// object, so the existing one is returned below.
		if (InType && GetLiveWrappers().find(Object) == GetLiveWrappers().end())
		{
			FPyWrapperObject* Self = reinterpret_cast<FPyWrapperObject*>(InType->tp_alloc(InType, 0));
			if (!Self)
			{
				return nullptr;
			}
			Self->Object = Object;
			GetLiveWrappers()[Object] = Self;
			return reinterpret_cast<PyObject*>(Self);
		}
		return GetOrCreateWrapper(Object);
	}

	// Calling a wrapper type creates a new engine object; it does not wrap an existing one. Types
	// for which the registry has no class are refused. Both arguments are optional and can be
	// given by keyword.
	PyObject* ObjectNew(PyTypeObject* InType, PyObject* InArgs, PyObject* InKwargs)
	{
		const UClass* Class = FPyWrapperTypeRegistry::Get().GetClassForType(InType);
		if (!Class)
		{
			PyErr_Format(PyExc_TypeError, "%s: cannot create instances of this type", InType->tp_name);
			return nullptr;
		}
		static const char* Keywords[] = { "outer", "name", nullptr };
		PyObject* Outer = nullptr;
		PyObject* Name = nullptr;
		const std::string Context = std::string(InType->tp_name) + ".__init__";
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "|OO", const_cast<char**>(Keywords), &Outer, &Name))
		{
			return nullptr;
		}
		return NewObjectOfClass(InType, Class, Outer, Name, Context.c_str());
	}

	// Python calls tp_init after tp_new with the same arguments, which ObjectNew has already used.
	// Accepting them here also lets a Python subclass pass them on to super().__init__, where
	// object's own initializer would reject them.
	int ObjectInit(PyObject*, PyObject*, PyObject*)
	{
		return 0;
	}

	// Removes the map entry only if it belongs to this wrapper. After ForgetWrappers the object
	// pointer is null, which is never a key in the map, so nothing is found and only the memory is
	// freed.
	void ObjectDealloc(FPyWrapperObject* Self)
	{
		auto& LiveWrappers = GetLiveWrappers();
		auto Found = LiveWrappers.find(Self->Object);
		if (Found != LiveWrappers.end() && Found->second == Self)
		{
			LiveWrappers.erase(Found);
		}
		Py_TYPE(Self)->tp_free(reinterpret_cast<PyObject*>(Self));
	}

	PyObject* ObjectRepr(FPyWrapperObject* Self)
	{
		// A detached wrapper has no path or class to print. It gets a fixed form instead of an
		// exception, so it can still be shown in logs and error messages.
		if (!Self->Object)
		{
			return PyUnicode_FromFormat("<Object (invalid) (%p)>", static_cast<void*>(Self->Object));
		}
		const std::string Path = PyGenUtil::ToUtf8(Self->Object->GetPathName());
		const std::string ClassName = PyGenUtil::ToUtf8(Self->Object->GetClass()->GetName());
		return PyUnicode_FromFormat("<Object '%s' (%p) Class '%s'>", Path.c_str(), static_cast<void*>(Self->Object), ClassName.c_str());
	}

	PyObject* GetNameMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_name");
		return Object ? PyGenUtil::ToPyString(Object->GetName()) : nullptr;
	}

	// Name is a Python class, so the result is made by calling the registry's helper type with the
	// text of the FName.
	PyObject* GetFNameMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_fname");
		if (!Object)
		{
			return nullptr;
		}
		FPyObjectPtr Text = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(Object->GetFName().ToString()));
		PyObject* NameType = FPyWrapperTypeRegistry::Get().GetHelperType(EPyHelperType::Name);
		return Text ? PyObject_CallOneArg(NameType, Text.Get()) : nullptr;
	}

	PyObject* GetPathNameMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_path_name");
		return Object ? PyGenUtil::ToPyString(Object->GetPathName()) : nullptr;
	}

	PyObject* GetFullNameMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_full_name");
		return Object ? PyGenUtil::ToPyString(Object->GetFullName()) : nullptr;
	}

	// A UClass is a UObject too, so it goes through the same map: two objects of one class give
	// the identical class wrapper while that wrapper is alive.
	PyObject* GetClassMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_class");
		return Object ? GetOrCreateWrapper(Object->GetClass()) : nullptr;
	}

	// An object without an outer yields a null pointer, which GetOrCreateWrapper turns into None.
	PyObject* GetOuterMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_outer");
		return Object ? GetOrCreateWrapper(Object->GetOuter()) : nullptr;
	}

	// Climbs until an object has no outer. For an object inside A inside package P, it passes A
	// and stops at P; called on P itself, it returns P.
	PyObject* GetOutermostMethod(PyObject* Self, PyObject*)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_outermost");
		if (!Object)
		{
			return nullptr;
		}
		UObject* Outermost = Object;
		while (Outermost->GetOuter())
		{
			Outermost = Outermost->GetOuter();
		}
		return GetOrCreateWrapper(Outermost);
	}

	PyObject* GetTypedOuterMethod(PyObject* Self, PyObject* InType)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_typed_outer");
		if (!Object)
		{
			return nullptr;
		}
		const UClass* OuterClass = ClassFromPython(InType);
		if (!OuterClass)
		{
			PyErr_Format(PyExc_TypeError, "%s.get_typed_outer: parameter 'outer_type': expected an unreal class, got %R", Py_TYPE(Self)->tp_name, InType);
			return nullptr;
		}
		// Starts at the outer, so an object never matches itself even if it is of the requested
		// class. The nearest match wins, and IsA also accepts derived classes.
		for (UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA(OuterClass))
			{
				return GetOrCreateWrapper(Outer);
			}
		}
		Py_RETURN_NONE;
	}

	PyObject* ModifyMethod(PyObject* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		UObject* Object = ValidObjectOrRaise(Self, "modify");
		if (!Object)
		{
			return nullptr;
		}
		static const char* Keywords[] = { "always_mark_dirty", nullptr };
		// The "p" format writes an int, so this cannot be a bool. The initial 1 stands when the
		// argument is omitted.
		int bAlwaysMarkDirty = 1;
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "|p:modify", const_cast<char**>(Keywords), &bAlwaysMarkDirty))
		{
			return nullptr;
		}
		return PyBool_FromLong(Object->Modify(bAlwaysMarkDirty != 0) ? 1 : 0);
	}

	PyObject* ObjectGetEditorProperty(PyObject* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		UObject* Object = ValidObjectOrRaise(Self, "get_editor_property");
		static const char* Keywords[] = { "name", nullptr };
		PyObject* Name = nullptr;
		// The object is tested first, so arguments are not parsed while the ValueError from
		// ValidObjectOrRaise is pending.
		if (!Object || !PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "O:get_editor_property", const_cast<char**>(Keywords), &Name))
		{
			return nullptr;
		}
		return GetEditorProperty(Self, Object->GetClass(), Object, Name, Py_TYPE(Self)->tp_name);
	}

	PyObject* ObjectSetEditorProperty(PyObject* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		UObject* Object = ValidObjectOrRaise(Self, "set_editor_property");
		static const char* Keywords[] = { "name", "value", "notify_mode", nullptr };
		PyObject* Name = nullptr;
		PyObject* Value = nullptr;
		PyObject* NotifyMode = nullptr;
		if (!Object || !PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "OO|O:set_editor_property", const_cast<char**>(Keywords), &Name, &Value, &NotifyMode))
		{
			return nullptr;
		}
		if (!SetEditorProperty(Self, Object->GetClass(), Object, Object, Name, Value, Py_TYPE(Self)->tp_name))
		{
			return nullptr;
		}
		Py_RETURN_NONE;
	}

	// Applies the entries one at a time in the dict's insertion order and stops at the first
	// failure. Earlier entries stay set: with {'a': 1, 'bad': 2, 'c': 3} and no property 'bad',
	// 'a' is changed, the error is raised and 'c' is not reached.
	PyObject* ObjectSetEditorProperties(PyObject* Self, PyObject* InProperties)
	{
		UObject* Object = ValidObjectOrRaise(Self, "set_editor_properties");
		if (!Object)
		{
			return nullptr;
		}
		if (!PyDict_Check(InProperties))
		{
			PyErr_Format(PyExc_TypeError, "%s.set_editor_properties: parameter 'properties': expected dict, got %s", Py_TYPE(Self)->tp_name, PyGenUtil::GetPyTypeName(InProperties));
			return nullptr;
		}
		PyObject* Key = nullptr;
		PyObject* Value = nullptr;
		Py_ssize_t Pos = 0;
		while (PyDict_Next(InProperties, &Pos, &Key, &Value))
		{
			if (!SetEditorProperty(Self, Object->GetClass(), Object, Object, Key, Value, Py_TYPE(Self)->tp_name))
			{
				return nullptr;
			}
		}
		Py_RETURN_NONE;
	}

	// For METH_CLASS methods Python passes the type in place of self, so the class follows the
	// type the method was called on. Null comes with TypeError set.
	const UClass* ClassOfCallingType(PyObject* InType, const char* InMethod)
	{
		const UClass* Class = FPyWrapperTypeRegistry::Get().GetClassForType(reinterpret_cast<PyTypeObject*>(InType));
		if (!Class)
		{
			PyErr_Format(PyExc_TypeError, "%s.%s: the type has no reflected class", reinterpret_cast<PyTypeObject*>(InType)->tp_name, InMethod);
		}
		return Class;
	}

	PyObject* StaticClassMethod(PyObject* InType, PyObject*)
	{
		const UClass* Class = ClassOfCallingType(InType, "static_class");
		return Class ? GetOrCreateWrapper(const_cast<UClass*>(Class)) : nullptr;
	}

	PyObject* GetDefaultObjectMethod(PyObject* InType, PyObject*)
	{
		const UClass* Class = ClassOfCallingType(InType, "get_default_object");
		return Class ? GetOrCreateWrapper(const_cast<UClass*>(Class)->GetDefaultObject()) : nullptr;
	}

	// Checks the Python type only and converts nothing: an instance of this type or of a subtype
	// comes back as the same object with a new reference, and anything else raises TypeError, None
	// included.
	PyObject* CastMethod(PyObject* InType, PyObject* InObject)
	{
		const char* TypeName = reinterpret_cast<PyTypeObject*>(InType)->tp_name;
		if (PyObject_TypeCheck(InObject, reinterpret_cast<PyTypeObject*>(InType)))
		{
			return Py_NewRef(InObject);
		}
		PyErr_Format(PyExc_TypeError, "%s.cast: parameter 'object': cannot cast %s to '%s'", TypeName, PyGenUtil::GetPyTypeName(InObject), TypeName);
		return nullptr;
	}

	// Handlers with METH_KEYWORDS take three arguments, so they are cast through void (*)() to fit
	// the PyCFunction field without a function-type warning. Python picks the call signature from
	// the flags, so these have to match the handler. The null row ends the table.
	PyMethodDef ObjectMethods[] = {
		{ "get_name", &GetNameMethod, METH_NOARGS, "get_name() -> str\nThe object's name." },
		{ "get_fname", &GetFNameMethod, METH_NOARGS, "get_fname() -> Name\nThe object's name." },
		{ "get_path_name", &GetPathNameMethod, METH_NOARGS, "get_path_name() -> str\nThe object's path name." },
		{ "get_full_name", &GetFullNameMethod, METH_NOARGS, "get_full_name() -> str\nThe object's class name and path name." },
		{ "get_class", &GetClassMethod, METH_NOARGS, "get_class() -> Class\nThe object's class." },
		{ "get_outer", &GetOuterMethod, METH_NOARGS, "get_outer() -> Object\nThe object's outer, or None." },
		{ "get_outermost", &GetOutermostMethod, METH_NOARGS, "get_outermost() -> Object\nThe outermost outer (the package)." },
		{ "get_typed_outer", &GetTypedOuterMethod, METH_O, "get_typed_outer(outer_type) -> Object\nThe first outer of the given class, or None." },
		{ "modify", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&ModifyMethod)), METH_VARARGS | METH_KEYWORDS, "modify(always_mark_dirty=True) -> bool\nRecords the object in the current transaction." },
		{ "get_editor_property", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&ObjectGetEditorProperty)), METH_VARARGS | METH_KEYWORDS, "get_editor_property(name) -> object\nThe value of a property, by its Python or native name." },
		{ "set_editor_property", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&ObjectSetEditorProperty)), METH_VARARGS | METH_KEYWORDS, "set_editor_property(name, value, notify_mode=...) -> None\nSets a property, by its Python or native name, with change notification." },
		{ "set_editor_properties", &ObjectSetEditorProperties, METH_O, "set_editor_properties(properties) -> None\nSets several properties from a dict." },
		{ "static_class", &StaticClassMethod, METH_NOARGS | METH_CLASS, "static_class() -> Class\nThe reflected class of this type." },
		{ "get_default_object", &GetDefaultObjectMethod, METH_NOARGS | METH_CLASS, "get_default_object() -> Object\nThe class default object of this type." },
		{ "cast", &CastMethod, METH_O | METH_CLASS, "cast(object) -> Object\nThe object as this type; TypeError when it is not one." },
		{ nullptr, nullptr, 0, nullptr }
	};

	PyTypeObject ObjectBaseType = {};

	// Reaches the same default object as the class method of this name, but takes the class as an
	// argument, either as a wrapper type or as a class wrapper.
	PyObject* ModuleGetDefaultObject(PyObject*, PyObject* InType)
	{
		const UClass* Class = ClassFromPython(InType);
		if (!Class)
		{
			PyErr_Format(PyExc_TypeError, "get_default_object: parameter 'type': expected an unreal class, got %R", InType);
			return nullptr;
		}
		return GetOrCreateWrapper(const_cast<UClass*>(Class)->GetDefaultObject());
	}

	// Searches memory only and loads nothing. An outer of None leaves the search without a parent
	// object, so the name has to identify the object by itself.
	PyObject* ModuleFindObject(PyObject*, PyObject* InArgs, PyObject* InKwargs)
	{
		static const char* Keywords[] = { "outer", "name", "type", "follow_redirectors", nullptr };
		PyObject* OuterArg = nullptr;
		PyObject* NameArg = nullptr;
		PyObject* TypeArg = nullptr;
		int bFollowRedirectors = 1;
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "OO|Op:find_object", const_cast<char**>(Keywords), &OuterArg, &NameArg, &TypeArg, &bFollowRedirectors))
		{
			return nullptr;
		}
		UObject* Outer = nullptr;
		if (!OuterFromPython(OuterArg, "find_object", Outer))
		{
			return nullptr;
		}
		FString Name;
		if (!PyUnicode_Check(NameArg) || !PyGenUtil::FromPyString(NameArg, Name))
		{
			PyErr_Format(PyExc_TypeError, "find_object: parameter 'name': expected str, got %s", PyGenUtil::GetPyTypeName(NameArg));
			return nullptr;
		}
		const UClass* Class = UObject::StaticClass();
		// The condition also assigns Class: an omitted type or None keeps UObject, which every
		// object satisfies, while a value that is no class raises.
		if (TypeArg && TypeArg != Py_None && !(Class = ClassFromPython(TypeArg)))
		{
			PyErr_Format(PyExc_TypeError, "find_object: parameter 'type': expected an unreal class, got %R", TypeArg);
			return nullptr;
		}
		UObject* Found = FindObject<UObject>(Outer, *Name);
		// The type filters the result after the search, so an object of another class gives None
		// and not an error.
		return GetOrCreateWrapper(Found && Found->IsA(Class) ? Found : nullptr);
	}

	// Takes its arguments as find_object does, but may load the package that holds the object. An
	// object that cannot be loaded, or is not of the requested type, is returned as None.
	PyObject* ModuleLoadObject(PyObject*, PyObject* InArgs, PyObject* InKwargs)
	{
		static const char* Keywords[] = { "outer", "name", "type", "follow_redirectors", nullptr };
		PyObject* OuterArg = nullptr;
		PyObject* NameArg = nullptr;
		PyObject* TypeArg = nullptr;
		int bFollowRedirectors = 1;
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "OO|Op:load_object", const_cast<char**>(Keywords), &OuterArg, &NameArg, &TypeArg, &bFollowRedirectors))
		{
			return nullptr;
		}
		UObject* Outer = nullptr;
		if (!OuterFromPython(OuterArg, "load_object", Outer))
		{
			return nullptr;
		}
		FString Name;
		if (!PyUnicode_Check(NameArg) || !PyGenUtil::FromPyString(NameArg, Name))
		{
			PyErr_Format(PyExc_TypeError, "load_object: parameter 'name': expected str, got %s", PyGenUtil::GetPyTypeName(NameArg));
			return nullptr;
		}
		const UClass* Class = UObject::StaticClass();
		if (TypeArg && TypeArg != Py_None && !(Class = ClassFromPython(TypeArg)))
		{
			PyErr_Format(PyExc_TypeError, "load_object: parameter 'type': expected an unreal class, got %R", TypeArg);
			return nullptr;
		}
		UObject* Loaded = StaticLoadObject(const_cast<UClass*>(Class), Outer, *Name);
		return GetOrCreateWrapper(Loaded && Loaded->IsA(Class) ? Loaded : nullptr);
	}

	PyObject* ModuleNewObject(PyObject*, PyObject* InArgs, PyObject* InKwargs)
	{
		static const char* Keywords[] = { "type", "outer", "name", nullptr };
		PyObject* TypeArg = nullptr;
		PyObject* OuterArg = nullptr;
		PyObject* NameArg = nullptr;
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "O|OO:new_object", const_cast<char**>(Keywords), &TypeArg, &OuterArg, &NameArg))
		{
			return nullptr;
		}
		const UClass* Class = ClassFromPython(TypeArg);
		if (!Class)
		{
			PyErr_Format(PyExc_TypeError, "new_object: parameter 'type': expected an unreal class, got %R", TypeArg);
			return nullptr;
		}
		// The null type leaves the choice of wrapper type to the registry, by the class of the
		// created object.
		return NewObjectOfClass(nullptr, Class, OuterArg, NameArg, "new_object");
	}

	PyMethodDef ModuleFunctions[] = {
		{ "get_default_object", &ModuleGetDefaultObject, METH_O, "get_default_object(type) -> Object\nThe class default object of an unreal class." },
		{ "find_object", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&ModuleFindObject)), METH_VARARGS | METH_KEYWORDS, "find_object(outer, name, type=Object, follow_redirectors=True) -> Object\nAn object already in memory, or None." },
		{ "load_object", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&ModuleLoadObject)), METH_VARARGS | METH_KEYWORDS, "load_object(outer, name, type=Object, follow_redirectors=True) -> Object\nAn object found in memory or loaded from its package, or None." },
		{ "new_object", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&ModuleNewObject)), METH_VARARGS | METH_KEYWORDS, "new_object(type, outer=Transient, name=Default) -> Object\nCreates an object of an unreal class." },
		{ nullptr, nullptr, 0, nullptr }
	};
}

// The address is valid at any time, but the type behind it is usable only after InitBaseType has
// succeeded.
PyTypeObject* GetBaseType()
{
	return &ObjectBaseType;
}

bool InitBaseType()
{
	// PyType_Ready sets this flag, so a repeated call leaves the working type untouched and
	// reports success.
	if (ObjectBaseType.tp_flags & Py_TPFLAGS_READY)
	{
		return true;
	}
	// A static type: one reference held by this module for ever.
	Py_SET_REFCNT(reinterpret_cast<PyObject*>(&ObjectBaseType), 1);
	// The slots have to be filled before PyType_Ready, which inherits the empty ones from the base
	// and builds the method descriptors from the table.
	ObjectBaseType.tp_name = "unreal._ObjectBase";
	ObjectBaseType.tp_basicsize = sizeof(FPyWrapperObject);
	ObjectBaseType.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE;
	ObjectBaseType.tp_doc = "Base of the wrappers of reflected objects.";
	ObjectBaseType.tp_new = &ObjectNew;
	ObjectBaseType.tp_init = &ObjectInit;
	ObjectBaseType.tp_dealloc = reinterpret_cast<destructor>(&ObjectDealloc);
	ObjectBaseType.tp_repr = reinterpret_cast<reprfunc>(&ObjectRepr);
	ObjectBaseType.tp_methods = ObjectMethods;
	return PyType_Ready(&ObjectBaseType) == 0;
}

// Returns a new reference on each successful path. A null object becomes None, a known object
// gives its live wrapper, and otherwise a wrapper is allocated and registered. Null means an
// exception is set, such as TypeError when the registry has no type for the object's class.
PyObject* GetOrCreateWrapper(UObject* InObject)
{
	if (!InObject)
	{
		Py_RETURN_NONE;
	}
	auto& LiveWrappers = GetLiveWrappers();
	auto Found = LiveWrappers.find(InObject);
	if (Found != LiveWrappers.end())
	{
		return Py_NewRef(reinterpret_cast<PyObject*>(Found->second));
	}
	PyTypeObject* Type = FPyWrapperTypeRegistry::Get().GetWrappedClassType(InObject->GetClass());
	if (!Type)
	{
		PyErr_Format(PyExc_TypeError, "no Python type for objects of class '%s'", PyGenUtil::ToUtf8(InObject->GetClass()->GetName()).c_str());
		return nullptr;
	}
	FPyWrapperObject* Self = reinterpret_cast<FPyWrapperObject*>(Type->tp_alloc(Type, 0));
	if (!Self)
	{
		return nullptr;
	}
	Self->Object = InObject;
	// Stored without taking a reference: the caller owns the only one, and releasing the last one
	// runs ObjectDealloc, which removes this entry.
	LiveWrappers[InObject] = Self;
	return reinterpret_cast<PyObject*>(Self);
}

// Borrows the object behind a wrapper without setting a Python error. Null stands for a null
// argument, a value of another type or a detached wrapper, so callers have to raise their own
// error. Whether the object has begun destruction is not tested here; ValidObjectOrRaise adds
// that.
UObject* GetObject(PyObject* InWrapper)
{
	if (!InWrapper || !PyObject_TypeCheck(InWrapper, &ObjectBaseType))
	{
		return nullptr;
	}
	return reinterpret_cast<FPyWrapperObject*>(InWrapper)->Object;
}

// Python code may still hold wrappers, so they are detached and not freed. Their pointers are
// cleared before the map is emptied, because the map is the only way to reach them; afterwards
// their methods raise ValueError. Wrapping the same object again then makes a new wrapper.
void ForgetWrappers()
{
	for (auto& Entry : GetLiveWrappers())
	{
		Entry.second->Object = nullptr;
	}
	GetLiveWrappers().clear();
}

// Takes the name as a str only, finds the property on InStruct and returns its value as a Python
// object. A name of another type raises TypeError and an unknown one AttributeError, both prefixed
// with InTypeName.
PyObject* GetEditorProperty(PyObject* InOwner, const UStruct* InStruct, void* InContainer, PyObject* InName, const char* InTypeName)
{
	FString Name;
	if (!PyUnicode_Check(InName) || !PyGenUtil::FromPyString(InName, Name))
	{
		PyErr_Format(PyExc_TypeError, "%s.get_editor_property: parameter 'name': expected str, got %s", InTypeName, PyGenUtil::GetPyTypeName(InName));
		return nullptr;
	}
	const FProperty* Prop = PyGenProperty::FindEditorProperty(InStruct, Name);
	if (!Prop)
	{
		PyErr_Format(PyExc_AttributeError, "%s.get_editor_property: '%s' has no property '%s'", InTypeName, InTypeName, PyUnicode_AsUTF8(InName));
		return nullptr;
	}
	return PyGenProperty::GetValue(InOwner, Prop);
}

// Checks in order the name's type, that the property exists and that it may be written, and only
// then passes the value on, so a refused call changes nothing. Returns false on failure; the
// refusals made here set a Python exception.
bool SetEditorProperty(PyObject* InOwner, const UStruct* InStruct, void* InContainer, UObject* InObject, PyObject* InName, PyObject* InValue, const char* InTypeName)
{
	FString Name;
	if (!PyUnicode_Check(InName) || !PyGenUtil::FromPyString(InName, Name))
	{
		PyErr_Format(PyExc_TypeError, "%s.set_editor_property: parameter 'name': expected str, got %s", InTypeName, PyGenUtil::GetPyTypeName(InName));
		return false;
	}
	const FProperty* Prop = PyGenProperty::FindEditorProperty(InStruct, Name);
	if (!Prop)
	{
		PyErr_Format(PyExc_AttributeError, "%s.set_editor_property: '%s' has no property '%s'", InTypeName, InTypeName, PyUnicode_AsUTF8(InName));
		return false;
	}
	// Prefix for errors about this property. For type Foo and name 'bar' a refusal reads
	// "Foo.set_editor_property: property 'bar' is read-only"; SetValue receives the same prefix.
	const std::string Context = std::string(InTypeName) + ".set_editor_property: property '" + PyUnicode_AsUTF8(InName) + "'";
	if (PyGenUtil::IsReadOnlyEditorProperty(Prop))
	{
		PyErr_Format(PyExc_AttributeError, "%s is read-only", Context.c_str());
		return false;
	}
	return PyGenProperty::SetValue(InOwner, Prop, InValue, Context);
}

// Hands out the static table itself, not a copy, so its entries stay valid for as long as Python
// functions built from them need them.
PyMethodDef* GetModuleFunctions()
{
	return ModuleFunctions;
}
}
