/*
 * Implements `unreal.StructBase`, through which Python scripts build, read, compare, copy and
 * print reflected struct values. A wrapper pairs a UScriptStruct with a block of memory, and Owner
 * decides whose memory it is: null means the wrapper frees it, otherwise it belongs to something
 * the wrapper keeps alive. Python constructs a value in two steps, StructNew allocating
 * default-initialized memory and StructInit writing the arguments into it, while CreateCopy and
 * CreateReference serve C++ code and skip both. Types and structs are matched through
 * FPyWrapperTypeRegistry. InitBaseType has to succeed before types are derived from the base.
 */
#include "PyWrapperStruct.h"

#include "PyConversion.h"
#include "PyGenProperty.h"
#include "PyWrapperObject.h"
#include "PyWrapperTypeRegistry.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

#include <vector>

namespace PyWrapperStruct
{
namespace
{
	/** Properties set by construction arguments, in declaration order (bases first). */
	std::vector<const FProperty*> GetInitProperties(const UScriptStruct* InStruct)
	{
		// Inserting at the front puts the root struct first: for C deriving from B deriving from A
		// the chain ends as A, B, C. ExcludeSuper below then yields the own properties of one
		// level at a time, so positional arguments start with those of A.
		std::vector<const UStruct*> Chain;
		for (const UStruct* Struct = InStruct; Struct; Struct = Struct->GetSuperStruct())
		{
			Chain.insert(Chain.begin(), Struct);
		}
		std::vector<const FProperty*> Props;
		for (const UStruct* Struct : Chain)
		{
			for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				// StructInit, StructRepr and StructRichCompare share this list, so a change to the
				// filter alters the accepted arguments, the printed text and equality together.
				if (PyGenUtil::ShouldExportProperty(*It))
				{
					Props.push_back(*It);
				}
			}
		}
		return Props;
	}

	// Memory for one owned value. InitializeStruct must run before the block is used, because
	// CopyScriptStruct and the property setters assign over live values instead of constructing
	// them. StructDealloc undoes the two steps in reverse.
	void* AllocateStruct(const UScriptStruct* InStruct)
	{
		void* Data = PyGenUtil::AllocateValueMemory(InStruct->GetStructureSize(), InStruct->GetMinAlignment());
		InStruct->InitializeStruct(Data);
		return Data;
	}

	// Leaves the arguments to StructInit, which Python calls next. The registry looks along the
	// base types, so a Python subclass of a generated type gets its parent's struct, while
	// StructBase itself has none and raises TypeError.
	PyObject* StructNew(PyTypeObject* InType, PyObject*, PyObject*)
	{
		const UScriptStruct* Struct = FPyWrapperTypeRegistry::Get().GetStructForType(InType);
		if (!Struct)
		{
			PyErr_Format(PyExc_TypeError, "%s: cannot create instances of this type", InType->tp_name);
			return nullptr;
		}
		FPyWrapperStruct* Self = reinterpret_cast<FPyWrapperStruct*>(InType->tp_alloc(InType, 0));
		if (!Self)
		{
			return nullptr;
		}
		Self->Struct = Struct;
		Self->Data = AllocateStruct(Struct);
		Self->Owner = nullptr;
		return reinterpret_cast<PyObject*>(Self);
	}

	/** "Module.Class.Function" of a struct's make function: its parameters are the struct's construction arguments. */
	int InitFromNativeMake(FPyWrapperStruct* Self, const FString& InMake, PyObject* InArgs, PyObject* InKwargs)
	{
		TArray<FString> Parts;
		InMake.ParseIntoArray(Parts, TEXT("."));
		// The text must split into exactly three parts: `Engine.KismetMathLibrary.MakeVector`
		// looks up the class `/Script/Engine.KismetMathLibrary` and then its function MakeVector.
		// A failure at one step leaves the following pointers null, so the single test of
		// ClassType covers them.
		const UClass* Class = Parts.Num() == 3 ? FindObject<UClass>(nullptr, *FString::Printf(TEXT("/Script/%s.%s"), *Parts[0], *Parts[1])) : nullptr;
		const UFunction* Func = Class ? Class->FindFunctionByName(FName(*Parts[2])) : nullptr;
		PyTypeObject* ClassType = Func ? FPyWrapperTypeRegistry::Get().GetWrappedClassType(Class) : nullptr;
		if (!ClassType)
		{
			PyErr_Format(PyExc_TypeError, "%s: its make function '%s' is not available", Py_TYPE(Self)->tp_name, PyGenUtil::ToUtf8(InMake).c_str());
			return -1;
		}
		// A missing attribute leaves Make null with the Python error already set; Result then
		// stays null too, and one test handles both failures.
		FPyObjectPtr Make = FPyObjectPtr::StealReference(PyObject_GetAttrString(reinterpret_cast<PyObject*>(ClassType), PyGenUtil::ToUtf8(PyGenUtil::GetFunctionPythonName(Func)).c_str()));
		FPyObjectPtr Result = FPyObjectPtr::StealReference(Make ? PyObject_Call(Make.Get(), InArgs, InKwargs) : nullptr);
		if (!Result)
		{
			return -1;
		}
		// CopyScriptStruct reads the result's memory with the layout of Self's struct, so the two
		// must be identical; even a derived struct is refused.
		if (!PyObject_TypeCheck(Result.Get(), GetBaseType()) || reinterpret_cast<FPyWrapperStruct*>(Result.Get())->Struct != Self->Struct)
		{
			PyErr_Format(PyExc_TypeError, "%s: its make function returned another type", Py_TYPE(Self)->tp_name);
			return -1;
		}
		Self->Struct->CopyScriptStruct(Self->Data, reinterpret_cast<FPyWrapperStruct*>(Result.Get())->Data);
		return 0;
	}

	int StructInit(FPyWrapperStruct* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		const char* TypeName = Py_TYPE(Self)->tp_name;
		// Without arguments even a struct with a make function takes the path below, where no
		// value is supplied and the defaults from StructNew stay.
		if (Self->Struct->HasMetaData(TEXT("HasNativeMake")) && (PyTuple_GET_SIZE(InArgs) > 0 || (InKwargs && PyDict_Size(InKwargs) > 0)))
		{
			return InitFromNativeMake(Self, Self->Struct->GetMetaData(TEXT("HasNativeMake")), InArgs, InKwargs);
		}
		const std::vector<const FProperty*> Props = GetInitProperties(Self->Struct);
		const Py_ssize_t NumArgs = PyTuple_GET_SIZE(InArgs);
		if (NumArgs > static_cast<Py_ssize_t>(Props.size()))
		{
			PyErr_Format(PyExc_TypeError, "%s: takes at most %d arguments (%d given)", TypeName, static_cast<int>(Props.size()), static_cast<int>(NumArgs));
			return -1;
		}
		// One slot per property, null meaning not given. The pointers are borrowed from the
		// argument tuple and keyword dict, which outlive this call. With properties x, y, z, the
		// call (1, z=3) fills slots 0 and 2, and y keeps its present value.
		std::vector<PyObject*> Values(Props.size(), nullptr);
		for (Py_ssize_t Index = 0; Index < NumArgs; ++Index)
		{
			Values[Index] = PyTuple_GET_ITEM(InArgs, Index);
		}
		if (InKwargs)
		{
			PyObject* Key = nullptr;
			PyObject* Value = nullptr;
			Py_ssize_t Pos = 0;
			while (PyDict_Next(InKwargs, &Pos, &Key, &Value))
			{
				FString KeyText;
				if (!PyUnicode_Check(Key) || !PyGenUtil::FromPyString(Key, KeyText))
				{
					PyErr_Format(PyExc_TypeError, "%s: keywords must be strings", TypeName);
					return -1;
				}
				size_t Found = Props.size();
				for (size_t Index = 0; Index < Props.size(); ++Index)
				{
					if (PyGenUtil::GetPropertyPythonName(Props[Index]).Equals(KeyText, ESearchCase::CaseSensitive))
					{
						Found = Index;
						break;
					}
				}
				if (Found == Props.size())
				{
					PyErr_Format(PyExc_TypeError, "%s: got an unexpected keyword argument '%s'", TypeName, PyUnicode_AsUTF8(Key));
					return -1;
				}
				// The slot was filled by position before, as in (1, x=2), where both values aim at
				// slot 0.
				if (Values[Found])
				{
					PyErr_Format(PyExc_TypeError, "%s: got multiple values for argument '%s'", TypeName, PyUnicode_AsUTF8(Key));
					return -1;
				}
				Values[Found] = Value;
			}
		}
		// Writing starts after the whole argument list has been matched, so a bad keyword changes
		// nothing. A value that fails to convert stops the loop, with the earlier properties
		// already written.
		for (size_t Index = 0; Index < Props.size(); ++Index)
		{
			if (!Values[Index])
			{
				continue;
			}
			const std::string Context = std::string(TypeName) + ": parameter '" + PyGenUtil::ToUtf8(PyGenUtil::GetPropertyPythonName(Props[Index])) + "'";
			if (!PyGenProperty::SetValue(reinterpret_cast<PyObject*>(Self), Props[Index], Values[Index], Context))
			{
				return -1;
			}
		}
		return 0;
	}

	// With an owner, Data points into memory that the owner manages, so just the reference is
	// dropped. An owned value is destroyed before its block is freed, since members such as
	// strings and arrays hold memory of their own.
	void StructDealloc(FPyWrapperStruct* Self)
	{
		if (Self->Owner)
		{
			Py_CLEAR(Self->Owner);
		}
		else if (Self->Data)
		{
			Self->Struct->DestroyStruct(Self->Data);
			PyGenUtil::FreeValueMemory(Self->Data);
			Self->Data = nullptr;
		}
		Py_TYPE(Self)->tp_free(reinterpret_cast<PyObject*>(Self));
	}

	// Gives text such as `<Struct 'Vector2D' (address) {x: 1.0, y: 2.0}>`. The address is Data, so
	// for a reference it lies inside the owner's memory. A property that cannot be converted or
	// printed fails the whole call with its Python error.
	PyObject* StructRepr(FPyWrapperStruct* Self)
	{
		FPyObjectPtr Parts = FPyObjectPtr::StealReference(PyList_New(0));
		for (const FProperty* Prop : GetInitProperties(Self->Struct))
		{
			FPyObjectPtr Value = FPyObjectPtr::StealReference(PyConversion::Pythonize(Prop, Prop->ContainerPtrToValuePtr<void>(Self->Data)));
			FPyObjectPtr ValueRepr = FPyObjectPtr::StealReference(Value ? PyObject_Repr(Value.Get()) : nullptr);
			if (!ValueRepr)
			{
				return nullptr;
			}
			const std::string Name = PyGenUtil::ToUtf8(PyGenUtil::GetPropertyPythonName(Prop));
			FPyObjectPtr Part = FPyObjectPtr::StealReference(PyUnicode_FromFormat("%s: %U", Name.c_str(), ValueRepr.Get()));
			if (!Part || PyList_Append(Parts.Get(), Part.Get()) != 0)
			{
				return nullptr;
			}
		}
		FPyObjectPtr Separator = FPyObjectPtr::StealReference(PyUnicode_FromString(", "));
		FPyObjectPtr Joined = FPyObjectPtr::StealReference(PyUnicode_Join(Separator.Get(), Parts.Get()));
		if (!Joined)
		{
			return nullptr;
		}
		const std::string StructName = PyGenUtil::ToUtf8(Self->Struct->GetName());
		return PyUnicode_FromFormat("<Struct '%s' (%p) {%U}>", StructName.c_str(), Self->Data, Joined.Get());
	}

	// Equality by value for two wrappers of the very same struct. Ordering, other types and
	// derived structs give NotImplemented, which lets Python try the other operand and finally,
	// for == and !=, fall back to identity.
	PyObject* StructRichCompare(FPyWrapperStruct* Self, PyObject* InOther, int InOp)
	{
		if ((InOp != Py_EQ && InOp != Py_NE) || !PyObject_TypeCheck(InOther, GetBaseType())
			|| reinterpret_cast<FPyWrapperStruct*>(InOther)->Struct != Self->Struct)
		{
			Py_RETURN_NOTIMPLEMENTED;
		}
		FPyWrapperStruct* Other = reinterpret_cast<FPyWrapperStruct*>(InOther);
		bool bEqual = true;
		for (const FProperty* Prop : GetInitProperties(Self->Struct))
		{
			FPyObjectPtr Mine = FPyObjectPtr::StealReference(PyConversion::Pythonize(Prop, Prop->ContainerPtrToValuePtr<void>(Self->Data)));
			FPyObjectPtr Theirs = FPyObjectPtr::StealReference(PyConversion::Pythonize(Prop, Prop->ContainerPtrToValuePtr<void>(Other->Data)));
			if (!Mine || !Theirs)
			{
				return nullptr;
			}
			const int Result = PyObject_RichCompareBool(Mine.Get(), Theirs.Get(), Py_EQ);
			if (Result < 0)
			{
				return nullptr;
			}
			bEqual = Result == 1;
			if (!bEqual)
			{
				break;
			}
		}
		// For != the left test is false, so the result is the opposite of bEqual: equal values
		// give false == true, hence False.
		return PyBool_FromLong((InOp == Py_EQ) == bEqual ? 1 : 0);
	}

	// Allocates with the type of Self, so a Python subclass is kept. The copy owns its memory even
	// when Self refers to an owner's, which lets a script detach a value from its object.
	PyObject* CopyMethod(FPyWrapperStruct* Self, PyObject*)
	{
		PyTypeObject* Type = Py_TYPE(Self);
		FPyWrapperStruct* Copy = reinterpret_cast<FPyWrapperStruct*>(Type->tp_alloc(Type, 0));
		if (!Copy)
		{
			return nullptr;
		}
		Copy->Struct = Self->Struct;
		Copy->Data = AllocateStruct(Self->Struct);
		Copy->Owner = nullptr;
		Self->Struct->CopyScriptStruct(Copy->Data, Self->Data);
		return reinterpret_cast<PyObject*>(Copy);
	}

	PyObject* StructGetEditorProperty(FPyWrapperStruct* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		static const char* Keywords[] = { "name", nullptr };
		PyObject* Name = nullptr;
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "O:get_editor_property", const_cast<char**>(Keywords), &Name))
		{
			return nullptr;
		}
		return PyWrapperObject::GetEditorProperty(reinterpret_cast<PyObject*>(Self), Self->Struct, Self->Data, Name, Py_TYPE(Self)->tp_name);
	}

	PyObject* StructSetEditorProperty(FPyWrapperStruct* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		static const char* Keywords[] = { "name", "value", "notify_mode", nullptr };
		PyObject* Name = nullptr;
		PyObject* Value = nullptr;
		PyObject* NotifyMode = nullptr;
		if (!PyArg_ParseTupleAndKeywords(InArgs, InKwargs, "OO|O:set_editor_property", const_cast<char**>(Keywords), &Name, &Value, &NotifyMode))
		{
			return nullptr;
		}
		// No UObject is passed, because Data is plain struct memory; Self goes along as the owner.
		if (!PyWrapperObject::SetEditorProperty(reinterpret_cast<PyObject*>(Self), Self->Struct, Self->Data, nullptr, Name, Value, Py_TYPE(Self)->tp_name))
		{
			return nullptr;
		}
		Py_RETURN_NONE;
	}

	// METH_CLASS hands over the type in place of an instance, so `unreal.Vector.static_struct()`
	// works without a value.
	PyObject* StaticStructMethod(PyObject* InType, PyObject*)
	{
		const UScriptStruct* Struct = FPyWrapperTypeRegistry::Get().GetStructForType(reinterpret_cast<PyTypeObject*>(InType));
		if (!Struct)
		{
			PyErr_Format(PyExc_TypeError, "%s.static_struct: the type has no reflected struct", reinterpret_cast<PyTypeObject*>(InType)->tp_name);
			return nullptr;
		}
		return PyWrapperObject::GetOrCreateWrapper(const_cast<UScriptStruct*>(Struct));
	}

	// METH_KEYWORDS makes Python call with three parameters. Flags and signatures must change
	// together, since the casts hide a mismatch from the compiler. The null row ends the table.
	PyMethodDef StructMethods[] = {
		{ "copy", reinterpret_cast<PyCFunction>(&CopyMethod), METH_NOARGS, "copy() -> Struct\nA copy of this value." },
		{ "__copy__", reinterpret_cast<PyCFunction>(&CopyMethod), METH_NOARGS, nullptr },
		{ "get_editor_property", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&StructGetEditorProperty)), METH_VARARGS | METH_KEYWORDS, "get_editor_property(name) -> object\nThe value of a property, by its Python or native name." },
		{ "set_editor_property", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&StructSetEditorProperty)), METH_VARARGS | METH_KEYWORDS, "set_editor_property(name, value, notify_mode=...) -> None\nSets a property, by its Python or native name." },
		{ "static_struct", &StaticStructMethod, METH_NOARGS | METH_CLASS, "static_struct() -> ScriptStruct\nThe reflected struct of this type." },
		{ nullptr, nullptr, 0, nullptr }
	};

	PyTypeObject StructBaseType = {};
}

PyTypeObject* GetBaseType()
{
	return &StructBaseType;
}

bool InitBaseType()
{
	// The registry comes here again when it is given another module, and a type that is ready must
	// not be filled in twice.
	if (StructBaseType.tp_flags & Py_TPFLAGS_READY)
	{
		return true;
	}
	// A static type: one reference held by this module for ever.
	Py_SET_REFCNT(reinterpret_cast<PyObject*>(&StructBaseType), 1);
	StructBaseType.tp_name = "unreal.StructBase";
	StructBaseType.tp_basicsize = sizeof(FPyWrapperStruct);
	// Without BASETYPE Python would refuse to derive the generated struct types from this one.
	StructBaseType.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE;
	StructBaseType.tp_doc = "Base of the wrappers of reflected structs.";
	StructBaseType.tp_new = &StructNew;
	StructBaseType.tp_init = reinterpret_cast<initproc>(&StructInit);
	StructBaseType.tp_dealloc = reinterpret_cast<destructor>(&StructDealloc);
	StructBaseType.tp_repr = reinterpret_cast<reprfunc>(&StructRepr);
	StructBaseType.tp_richcompare = reinterpret_cast<richcmpfunc>(&StructRichCompare);
	// Values can change and compare by content, so a hash could go stale. hash() raises TypeError,
	// and wrappers cannot be dict keys.
	StructBaseType.tp_hash = PyObject_HashNotImplemented;
	StructBaseType.tp_methods = StructMethods;
	// PyType_Ready builds the type's dict from the method table and inherits unset slots, so slots
	// have to be assigned above it.
	return PyType_Ready(&StructBaseType) == 0;
}

// Allocates directly, so neither construction arguments nor a make function are involved. InData
// must be a live value of InStruct and is not needed after the call. The registry generates the
// Python type here if it has none yet.
PyObject* CreateCopy(const UScriptStruct* InStruct, const void* InData)
{
	PyTypeObject* Type = FPyWrapperTypeRegistry::Get().GetWrappedStructType(InStruct);
	if (!Type)
	{
		PyErr_Format(PyExc_TypeError, "no Python type for struct '%s'", PyGenUtil::ToUtf8(InStruct->GetName()).c_str());
		return nullptr;
	}
	FPyWrapperStruct* Self = reinterpret_cast<FPyWrapperStruct*>(Type->tp_alloc(Type, 0));
	if (!Self)
	{
		return nullptr;
	}
	Self->Struct = InStruct;
	Self->Data = AllocateStruct(InStruct);
	Self->Owner = nullptr;
	InStruct->CopyScriptStruct(Self->Data, InData);
	return reinterpret_cast<PyObject*>(Self);
}

PyObject* CreateReference(const UScriptStruct* InStruct, void* InData, PyObject* InOwner)
{
	PyTypeObject* Type = FPyWrapperTypeRegistry::Get().GetWrappedStructType(InStruct);
	if (!Type)
	{
		PyErr_Format(PyExc_TypeError, "no Python type for struct '%s'", PyGenUtil::ToUtf8(InStruct->GetName()).c_str());
		return nullptr;
	}
	FPyWrapperStruct* Self = reinterpret_cast<FPyWrapperStruct*>(Type->tp_alloc(Type, 0));
	if (!Self)
	{
		return nullptr;
	}
	Self->Struct = InStruct;
	Self->Data = InData;
	// InOwner must not be null: Py_NewRef needs an object, and a null Owner would make
	// StructDealloc destroy and free memory that this wrapper did not allocate.
	Self->Owner = Py_NewRef(InOwner);
	return reinterpret_cast<PyObject*>(Self);
}
}
