/*
 * Converts values between Python objects and the memory of Unreal properties, choosing the
 * conversion by the property's type. Nativize writes a Python value into native memory, and
 * Pythonize and PythonizeOwned build Python objects from it. Containers call back into these
 * functions for their elements, with a context string that grows on the way down so that an error
 * names the place it came from. Failures travel as Python exceptions: the function sets one and
 * returns false or null, and callers pass that on. Native containers are first filled in a scratch
 * value and copied to their destination once every element has converted.
 */
#include "PyConversion.h"

#include "PyWrapperEnum.h"
#include "PyWrapperObject.h"
#include "PyWrapperStruct.h"
#include "PyWrapperTypeRegistry.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <limits>

namespace PyConversion
{
namespace
{
	// Returns false in every case, so that a caller can set the exception and fail in a single
	// return statement.
	bool SetTypeError(const std::string& InContext, const std::string& InExpected, PyObject* InValue)
	{
		PyErr_Format(PyExc_TypeError, "%s: expected %s, got %s", InContext.c_str(), InExpected.c_str(), PyGenUtil::GetPyTypeName(InValue));
		return false;
	}

	std::string QuotedTypeName(const FString& InName)
	{
		return "'" + PyGenUtil::ToUtf8(InName) + "'";
	}

	// Answers false when the helper type is not registered, so the value is then treated as an
	// ordinary Python object.
	bool IsHelperInstance(PyObject* InValue, const EPyHelperType InHelper)
	{
		PyObject* HelperType = FPyWrapperTypeRegistry::Get().GetHelperType(InHelper);
		return HelperType && PyObject_IsInstance(InValue, HelperType) == 1;
	}

	/** Text of a str, unreal.Name or unreal.Text (their str() is the text). */
	bool TextOf(PyObject* InValue, const bool bAcceptName, const bool bAcceptText, FString& OutText)
	{
		// A false result has two meanings: with a Python exception set, reading the text failed;
		// without one, the value has the wrong type. Callers check PyErr_Occurred to keep the
		// first error and to raise their own TypeError for the second.
		if (PyUnicode_Check(InValue))
		{
			return PyGenUtil::FromPyString(InValue, OutText);
		}
		if ((bAcceptName && IsHelperInstance(InValue, EPyHelperType::Name)) || (bAcceptText && IsHelperInstance(InValue, EPyHelperType::Text)))
		{
			FPyObjectPtr Text = FPyObjectPtr::StealReference(PyObject_Str(InValue));
			return Text && PyGenUtil::FromPyString(Text.Get(), OutText);
		}
		return false;
	}

	// Wraps a Python string in the Name or Text helper type by calling that type. InText stays
	// owned by the caller; the result is a new reference, or null with an exception set.
	PyObject* MakeHelper(const EPyHelperType InHelper, PyObject* InText)
	{
		PyObject* HelperType = FPyWrapperTypeRegistry::Get().GetHelperType(InHelper);
		if (!HelperType)
		{
			PyErr_SetString(PyExc_RuntimeError, "unreal helper types are not available");
			return nullptr;
		}
		return PyObject_CallOneArg(HelperType, InText);
	}

	// Enums come in two property kinds: FEnumProperty, and a byte property with an enum attached.
	// A plain byte has no enum and gives null, so callers go on to treat it as a number.
	const UEnum* GetPropertyEnum(const FProperty* InProp)
	{
		if (const FEnumProperty* EnumProp = CastField<const FEnumProperty>(InProp))
		{
			return EnumProp->GetEnum();
		}
		if (const FByteProperty* ByteProp = CastField<const FByteProperty>(InProp))
		{
			return ByteProp->Enum;
		}
		return nullptr;
	}

	// An FEnumProperty is not numeric itself and keeps its number in an underlying property, while
	// a byte property is its own storage. Null for a property that is neither an enum nor a
	// number.
	const FNumericProperty* GetEnumUnderlyingProperty(const FProperty* InProp)
	{
		if (const FEnumProperty* EnumProp = CastField<const FEnumProperty>(InProp))
		{
			return EnumProp->GetUnderlyingProperty();
		}
		return CastField<const FNumericProperty>(InProp);
	}

	bool IsUnsignedProperty(const FProperty* InProp)
	{
		return CastField<const FByteProperty>(InProp) || CastField<const FUInt16Property>(InProp)
			|| CastField<const FUInt32Property>(InProp) || CastField<const FUInt64Property>(InProp);
	}

	// Names the native type in range errors; InSize is in bytes, and sizes other than 1, 2 and 4
	// are reported as 64-bit.
	const char* IntTypeName(const int32 InSize, const bool bUnsigned)
	{
		switch (InSize)
		{
		case 1: return bUnsigned ? "uint8" : "int8";
		case 2: return bUnsigned ? "uint16" : "int16";
		case 4: return bUnsigned ? "uint32" : "int32";
		default: return bUnsigned ? "uint64" : "int64";
		}
	}

	// Writes a Python int, or an unreal enum entry, into an integer property after checking it
	// against the property's width. A value out of range raises OverflowError instead of being cut
	// to fit. Python's bool is a subclass of int, so True is accepted as 1.
	bool NativizeInteger(PyObject* InValue, const FNumericProperty* InProp, void* OutValuePtr, const std::string& InContext)
	{
		if (!PyLong_Check(InValue) && !PyObject_TypeCheck(InValue, PyWrapperEnum::GetBaseType()))
		{
			return SetTypeError(InContext, "int", InValue);
		}
		// Gives a real Python int for an enum entry too, which the PyLong calls below need.
		FPyObjectPtr Index = FPyObjectPtr::StealReference(PyNumber_Index(InValue));
		if (!Index)
		{
			return false;
		}
		const int32 Size = InProp->ElementSize;
		const bool bUnsigned = IsUnsignedProperty(InProp);
		if (bUnsigned)
		{
			const unsigned long long Value = PyLong_AsUnsignedLongLong(Index.Get());
			// A 64-bit shift of a 64-bit value is undefined in C++, so full width takes its limit
			// from numeric_limits. For one byte the limit is (1 << 8) - 1 = 255, so 256 is
			// refused.
			const unsigned long long Max = Size >= 8 ? std::numeric_limits<uint64>::max() : ((1ull << (Size * 8)) - 1);
			// The all-ones result is both a legal uint64 and the error value, so only a pending
			// exception tells them apart. A negative int arrives here as such an error.
			if ((Value == static_cast<unsigned long long>(-1) && PyErr_Occurred()) || Value > Max)
			{
				// The conversion's own error is dropped in favour of one that names the context,
				// the value and the native type.
				PyErr_Clear();
				PyObject* Repr = PyObject_Repr(Index.Get());
				PyErr_Format(PyExc_OverflowError, "%s: value %s is out of range for %s", InContext.c_str(), Repr ? PyUnicode_AsUTF8(Repr) : "?", IntTypeName(Size, true));
				Py_XDECREF(Repr);
				return false;
			}
			InProp->SetIntPropertyValue(OutValuePtr, static_cast<uint64>(Value));
			return true;
		}
		int Overflow = 0;
		const long long Value = PyLong_AsLongLongAndOverflow(Index.Get(), &Overflow);
		// For two bytes the range is -(1 << 15) = -32768 to (1 << 15) - 1 = 32767; 64 bits again
		// avoid the shift.
		const long long Min = Size >= 8 ? std::numeric_limits<int64>::min() : -(1ll << (Size * 8 - 1));
		const long long Max = Size >= 8 ? std::numeric_limits<int64>::max() : ((1ll << (Size * 8 - 1)) - 1);
		if (Overflow != 0 || Value < Min || Value > Max)
		{
			PyErr_Clear();
			PyObject* Repr = PyObject_Repr(Index.Get());
			PyErr_Format(PyExc_OverflowError, "%s: value %s is out of range for %s", InContext.c_str(), Repr ? PyUnicode_AsUTF8(Repr) : "?", IntTypeName(Size, false));
			Py_XDECREF(Repr);
			return false;
		}
		// -1 is a legal value as well as the error result, so it fails only with an exception
		// pending.
		if (Value == -1 && PyErr_Occurred())
		{
			return false;
		}
		InProp->SetIntPropertyValue(OutValuePtr, static_cast<int64>(Value));
		return true;
	}

	// Accepts an entry of exactly this enum, or an int that is one of its values. An entry of
	// another enum is refused even when its number would fit.
	bool NativizeEnum(PyObject* InValue, const FProperty* InProp, const UEnum* InEnum, void* OutValuePtr, const std::string& InContext)
	{
		const std::string Expected = QuotedTypeName(PyGenUtil::GetEnumPythonName(InEnum)) + " or int";
		int64 Value = 0;
		if (PyObject_TypeCheck(InValue, PyWrapperEnum::GetBaseType()))
		{
			const UEnum* ValueEnum = FPyWrapperTypeRegistry::Get().GetEnumForType(Py_TYPE(InValue));
			if (ValueEnum != InEnum)
			{
				return SetTypeError(InContext, Expected, InValue);
			}
			Value = reinterpret_cast<FPyWrapperEnum*>(InValue)->Value;
		}
		else if (PyLong_Check(InValue) && !PyBool_Check(InValue))
		{
			int Overflow = 0;
			Value = PyLong_AsLongLongAndOverflow(InValue, &Overflow);
			if (Overflow != 0 || !InEnum->IsValidEnumValue(Value))
			{
				PyErr_Clear();
				PyObject* Repr = PyObject_Repr(InValue);
				// Cuts the seven characters of " or int" off the expected text, leaving the quoted
				// enum name. Changing that suffix above means changing this count.
				PyErr_Format(PyExc_ValueError, "%s: %s is not a value of %s", InContext.c_str(), Repr ? PyUnicode_AsUTF8(Repr) : "?", Expected.substr(0, Expected.size() - 7).c_str());
				Py_XDECREF(Repr);
				return false;
			}
		}
		else
		{
			return SetTypeError(InContext, Expected, InValue);
		}
		GetEnumUnderlyingProperty(InProp)->SetIntPropertyValue(OutValuePtr, Value);
		return true;
	}

	// Writes an object reference; None clears it. The object must be an instance of the property's
	// class, and for class properties it must also derive from the property's meta class.
	bool NativizeObject(PyObject* InValue, const FObjectPropertyBase* InProp, void* OutValuePtr, const std::string& InContext)
	{
		const UClass* PropertyClass = InProp->PropertyClass;
		const std::string Expected = QuotedTypeName(PyGenUtil::GetTypePythonName(PropertyClass)) + " or None";
		if (InValue == Py_None)
		{
			InProp->SetObjectPropertyValue(OutValuePtr, nullptr);
			return true;
		}
		UObject* Object = nullptr;
		if (PyObject_TypeCheck(InValue, PyWrapperObject::GetBaseType()))
		{
			Object = PyWrapperObject::GetObject(InValue);
		}
		else if (PyType_Check(InValue))
		{
			// A wrapper type stands for its class (or struct) where a class object is expected.
			PyTypeObject* Type = reinterpret_cast<PyTypeObject*>(InValue);
			if (const UClass* Class = FPyWrapperTypeRegistry::Get().GetClassForType(Type))
			{
				Object = const_cast<UClass*>(Class);
			}
			else if (const UScriptStruct* Struct = FPyWrapperTypeRegistry::Get().GetStructForType(Type))
			{
				Object = const_cast<UScriptStruct*>(Struct);
			}
		}
		// Also catches a wrapper that yields no object and a Python type that is not registered
		// for a class or struct; both end as a type error rather than a null reference.
		if (!Object || !Object->IsA(PropertyClass))
		{
			return SetTypeError(InContext, Expected, InValue);
		}
		if (const FClassProperty* ClassProp = CastField<const FClassProperty>(InProp))
		{
			// The cast relies on the IsA test above: the property class of a class property is
			// UClass, so the object is known to be a class here.
			const UClass* ValueClass = static_cast<const UClass*>(Object);
			// A class property without a meta class takes any class.
			if (ClassProp->MetaClass && !ValueClass->IsChildOf(ClassProp->MetaClass))
			{
				PyErr_Format(PyExc_TypeError, "%s: expected a subclass of '%s', got '%s'", InContext.c_str(),
					PyGenUtil::ToUtf8(PyGenUtil::GetTypePythonName(ClassProp->MetaClass)).c_str(),
					PyGenUtil::ToUtf8(PyGenUtil::GetTypePythonName(ValueClass)).c_str());
				return false;
			}
		}
		InProp->SetObjectPropertyValue(OutValuePtr, Object);
		return true;
	}

	// Keeps out values that Python can iterate but that are not meant as lists: the string "abc"
	// would become three one-letter elements, and a dict would lose its values and give its keys.
	bool IsContainerSource(PyObject* InValue)
	{
		return !PyUnicode_Check(InValue) && !PyBytes_Check(InValue) && !PyDict_Check(InValue)
			&& !IsHelperInstance(InValue, EPyHelperType::Map) && !IsHelperInstance(InValue, EPyHelperType::Name)
			&& !IsHelperInstance(InValue, EPyHelperType::Text);
	}

	// Fills an array property from a Python iterable. Either all elements convert and the
	// destination is replaced, or the destination keeps its old value.
	bool NativizeArray(PyObject* InValue, const FArrayProperty* InProp, void* OutValuePtr, const std::string& InContext)
	{
		const std::string Expected = "Array[" + PyGenUtil::ToUtf8(PyGenUtil::GetPropertyTypePythonName(InProp->Inner)) + "], list or tuple";
		// PySequence_Fast hands back a list or tuple as it is and copies other iterables into a
		// list. Its own message is left empty because SetTypeError replaces the error.
		FPyObjectPtr Items = IsContainerSource(InValue) ? FPyObjectPtr::StealReference(PySequence_Fast(InValue, "")) : FPyObjectPtr();
		if (!Items)
		{
			PyErr_Clear();
			return SetTypeError(InContext, Expected, InValue);
		}
		const Py_ssize_t NumItems = PySequence_Fast_GET_SIZE(Items.Get());
		FPropertyValueScratch Scratch(InProp);
		FScriptArrayHelper Helper(InProp, Scratch.Get());
		// All slots are added before the loop, so the array does not grow while elements are
		// written through raw pointers into it.
		Helper.AddValues(static_cast<int32>(NumItems));
		for (Py_ssize_t Index = 0; Index < NumItems; ++Index)
		{
			PyObject* Item = PySequence_Fast_GET_ITEM(Items.Get(), Index);
			// The index is added to the context, so a bad third item of Tags is reported as
			// "Tags[2]".
			if (!Nativize(Item, InProp->Inner, Helper.GetRawPtr(static_cast<int32>(Index)), InContext + "[" + std::to_string(Index) + "]"))
			{
				return false;
			}
		}
		// Reached once every item has converted; an earlier return drops the scratch array
		// together with the elements converted so far.
		InProp->CopyCompleteValue(OutValuePtr, Scratch.Get());
		return true;
	}

	// Fills a set property in the same all-or-nothing way as NativizeArray. Errors say "element"
	// without an index, since a Python set has no positions.
	bool NativizeSet(PyObject* InValue, const FSetProperty* InProp, void* OutValuePtr, const std::string& InContext)
	{
		const std::string Expected = "Set[" + PyGenUtil::ToUtf8(PyGenUtil::GetPropertyTypePythonName(InProp->ElementProp)) + "], set, list or tuple";
		FPyObjectPtr Items = IsContainerSource(InValue) ? FPyObjectPtr::StealReference(PySequence_Fast(InValue, "")) : FPyObjectPtr();
		if (!Items)
		{
			PyErr_Clear();
			return SetTypeError(InContext, Expected, InValue);
		}
		FPropertyValueScratch Scratch(InProp);
		FScriptSetHelper Helper(InProp, Scratch.Get());
		const Py_ssize_t NumItems = PySequence_Fast_GET_SIZE(Items.Get());
		for (Py_ssize_t Index = 0; Index < NumItems; ++Index)
		{
			FPropertyValueScratch Element(InProp->ElementProp);
			if (!Nativize(PySequence_Fast_GET_ITEM(Items.Get(), Index), InProp->ElementProp, Element.Get(), InContext + " element"))
			{
				return false;
			}
			// Equality is that of the native type: the list [1, 1, 2] gives two elements, and
			// names that differ only in case become one.
			Helper.AddElement(Element.Get());
		}
		InProp->CopyCompleteValue(OutValuePtr, Scratch.Get());
		return true;
	}

	// Fills a map property from a dict or an unreal Map, again through a scratch value so that a
	// failing key or value leaves the destination untouched.
	bool NativizeMap(PyObject* InValue, const FMapProperty* InProp, void* OutValuePtr, const std::string& InContext)
	{
		const std::string Expected = "Map[" + PyGenUtil::ToUtf8(PyGenUtil::GetPropertyTypePythonName(InProp->KeyProp)) + ", "
			+ PyGenUtil::ToUtf8(PyGenUtil::GetPropertyTypePythonName(InProp->ValueProp)) + "] or dict";
		FPyObjectPtr Pairs;
		if (PyDict_Check(InValue) || IsHelperInstance(InValue, EPyHelperType::Map))
		{
			// PyMapping_Items returns a new list of key and value pairs, which is why the
			// unchecked PyList macros can be used on it below.
			Pairs = FPyObjectPtr::StealReference(PyMapping_Items(InValue));
		}
		if (!Pairs)
		{
			PyErr_Clear();
			return SetTypeError(InContext, Expected, InValue);
		}
		FPropertyValueScratch Scratch(InProp);
		FScriptMapHelper Helper(InProp, Scratch.Get());
		const Py_ssize_t NumPairs = PyList_GET_SIZE(Pairs.Get());
		for (Py_ssize_t Index = 0; Index < NumPairs; ++Index)
		{
			PyObject* Pair = PyList_GET_ITEM(Pairs.Get(), Index);
			FPropertyValueScratch Key(InProp->KeyProp);
			FPropertyValueScratch Value(InProp->ValueProp);
			if (!Nativize(PyTuple_GET_ITEM(Pair, 0), InProp->KeyProp, Key.Get(), InContext + " key")
				|| !Nativize(PyTuple_GET_ITEM(Pair, 1), InProp->ValueProp, Value.Get(), InContext + " value"))
			{
				return false;
			}
			// Keys that differ in Python can be equal natively, such as "a" and "A" in a map keyed
			// by names; the later pair then replaces the earlier one.
			Helper.AddPair(Key.Get(), Value.Get());
		}
		InProp->CopyCompleteValue(OutValuePtr, Scratch.Get());
		return true;
	}

	/** Items of a native container as a Python list (Arrays and Sets) or list of pairs (Maps). */
	PyObject* PythonizeContainerItems(const FProperty* InProp, const void* InValuePtr)
	{
		// Elements are converted without an owner, so structs inside a container go through the
		// copying path of PythonizeOwned.
		FPyObjectPtr Items = FPyObjectPtr::StealReference(PyList_New(0));
		// Takes over the caller's reference: PyList_Append adds its own, so this one has to be
		// released on success and failure alike. A null item means its conversion failed, and
		// passing it on as false lets callers nest the calls.
		auto Append = [&Items](PyObject* InItem)
		{
			if (!InItem)
			{
				return false;
			}
			const int Result = PyList_Append(Items.Get(), InItem);
			Py_DECREF(InItem);
			return Result == 0;
		};
		if (const FArrayProperty* ArrayProp = CastField<const FArrayProperty>(InProp))
		{
			FScriptArrayHelper Helper(ArrayProp, InValuePtr);
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				if (!Append(Pythonize(ArrayProp->Inner, Helper.GetRawPtr(Index))))
				{
					return nullptr;
				}
			}
		}
		else if (const FSetProperty* SetProp = CastField<const FSetProperty>(InProp))
		{
			FScriptSetHelper Helper(SetProp, InValuePtr);
			// Sets are stored sparsely, so the loop runs over slots, not elements. With three
			// slots and the middle one removed, GetMaxIndex is 3 and index 1 is skipped as
			// invalid.
			for (int32 Index = 0; Index < Helper.GetMaxIndex(); ++Index)
			{
				if (Helper.IsValidIndex(Index) && !Append(Pythonize(SetProp->ElementProp, Helper.GetElementPtr(Index))))
				{
					return nullptr;
				}
			}
		}
		else if (const FMapProperty* MapProp = CastField<const FMapProperty>(InProp))
		{
			FScriptMapHelper Helper(MapProp, InValuePtr);
			for (int32 Index = 0; Index < Helper.GetMaxIndex(); ++Index)
			{
				if (!Helper.IsValidIndex(Index))
				{
					continue;
				}
				PyObject* Key = Pythonize(MapProp->KeyProp, Helper.GetKeyPtr(Index));
				PyObject* Value = Key ? Pythonize(MapProp->ValueProp, Helper.GetValuePtr(Index)) : nullptr;
				// Value is null when either conversion failed. Key may be null too, hence
				// Py_XDECREF.
				if (!Value)
				{
					Py_XDECREF(Key);
					return nullptr;
				}
				// PyTuple_Pack takes its own references to both objects, so ours are released on
				// either path.
				if (!Append(PyTuple_Pack(2, Key, Value)))
				{
					Py_DECREF(Key);
					Py_DECREF(Value);
					return nullptr;
				}
				Py_DECREF(Key);
				Py_DECREF(Value);
			}
		}
		return Items.Release();
	}

	// Builds the Python container by calling a maker function of the unreal module with the
	// element types, a list of converted items and the owner. A map passes two types, arrays and
	// sets one.
	PyObject* PythonizeContainer(const FProperty* InProp, const void* InValuePtr, PyObject* InOwner, PyObject* InDescriptor)
	{
		FPyObjectPtr Items = FPyObjectPtr::StealReference(PythonizeContainerItems(InProp, InValuePtr));
		if (!Items)
		{
			return nullptr;
		}
		const char* MakerName = CastField<const FArrayProperty>(InProp) ? "_make_array" : CastField<const FSetProperty>(InProp) ? "_make_set" : "_make_map";
		FPyObjectPtr Maker = FPyObjectPtr::StealReference(PyObject_GetAttrString(FPyWrapperTypeRegistry::Get().GetUnrealModule(), MakerName));
		if (!Maker)
		{
			return nullptr;
		}
		// The owner is passed as an (owner, descriptor) pair, and only when both are given;
		// otherwise it is None. Py_NewRef matches the reference that StealReference takes over on
		// that branch.
		FPyObjectPtr Owner = FPyObjectPtr::StealReference(InOwner && InDescriptor ? PyTuple_Pack(2, InOwner, InDescriptor) : Py_NewRef(Py_None));
		if (const FMapProperty* MapProp = CastField<const FMapProperty>(InProp))
		{
			FPyObjectPtr KeyType = FPyObjectPtr::StealReference(GetElementPythonType(MapProp->KeyProp));
			FPyObjectPtr ValueType = FPyObjectPtr::StealReference(GetElementPythonType(MapProp->ValueProp));
			if (!KeyType || !ValueType)
			{
				return nullptr;
			}
			return PyObject_CallFunctionObjArgs(Maker.Get(), KeyType.Get(), ValueType.Get(), Items.Get(), Owner.Get(), nullptr);
		}
		// Maps have returned above, so a property that is not an array must be a set here.
		const FProperty* ElementProp = CastField<const FArrayProperty>(InProp) ? CastField<const FArrayProperty>(InProp)->Inner : CastField<const FSetProperty>(InProp)->ElementProp;
		FPyObjectPtr ElementType = FPyObjectPtr::StealReference(GetElementPythonType(ElementProp));
		if (!ElementType)
		{
			return nullptr;
		}
		return PyObject_CallFunctionObjArgs(Maker.Get(), ElementType.Get(), Items.Get(), Owner.Get(), nullptr);
	}
}

// Allocates and initializes one native value of the property's type. Initializing matters because
// later writes assign to it as a live value, for example a string or an array. The property must
// outlive the scratch, as the destructor uses it.
FPropertyValueScratch::FPropertyValueScratch(const FProperty* InProp)
	: Prop(InProp)
{
	Data = PyGenUtil::AllocateValueMemory(InProp->ElementSize);
	InProp->InitializeValue(Data);
}

FPropertyValueScratch::~FPropertyValueScratch()
{
	// The value is destroyed before its memory is freed, so that strings or arrays inside it
	// release what they hold.
	Prop->DestroyValue(Data);
	PyGenUtil::FreeValueMemory(Data);
}

// Writes a Python value into initialized native memory at OutValuePtr. Returns true on success, or
// false with a Python exception that starts with InContext. The branch order matters: enums are
// tested before numbers, because a byte property with an enum would otherwise be taken for a plain
// integer.
bool Nativize(PyObject* InValue, const FProperty* InProp, void* OutValuePtr, const std::string& InContext)
{
	if (const FBoolProperty* BoolProp = CastField<const FBoolProperty>(InProp))
	{
		if (!PyBool_Check(InValue) && !PyLong_Check(InValue))
		{
			return SetTypeError(InContext, "bool", InValue);
		}
		// An int counts by its truth, so 2 is stored as true. The property does the write because
		// a native bool may be a single bit of a shared byte.
		BoolProp->SetPropertyValue(OutValuePtr, PyObject_IsTrue(InValue) == 1);
		return true;
	}
	if (const UEnum* Enum = GetPropertyEnum(InProp))
	{
		return NativizeEnum(InValue, InProp, Enum, OutValuePtr, InContext);
	}
	if (const FNumericProperty* NumProp = CastField<const FNumericProperty>(InProp))
	{
		if (NumProp->IsFloatingPoint())
		{
			// Ints are accepted for floats, so 3 is stored as 3.0; text such as "3" is refused.
			if (!PyFloat_Check(InValue) && !PyLong_Check(InValue))
			{
				return SetTypeError(InContext, "float", InValue);
			}
			const double Value = PyFloat_AsDouble(InValue);
			// -1.0 is a valid value and also the error result. The error arises for an int too
			// large for a double, such as 10 to the power of 400.
			if (Value == -1.0 && PyErr_Occurred())
			{
				PyErr_Clear();
				PyErr_Format(PyExc_OverflowError, "%s: value is out of range for float", InContext.c_str());
				return false;
			}
			NumProp->SetFloatingPointPropertyValue(OutValuePtr, Value);
			return true;
		}
		return NativizeInteger(InValue, NumProp, OutValuePtr, InContext);
	}
	if (CastField<const FStrProperty>(InProp))
	{
		FString Text;
		// A string property takes str, Name and Text alike. The two branches below are narrower: a
		// name refuses Text, and a text refuses Name.
		if (!TextOf(InValue, true, true, Text))
		{
			// An exception already set by TextOf is kept, as it is more exact than a type error.
			return PyErr_Occurred() ? false : SetTypeError(InContext, "str", InValue);
		}
		*static_cast<FString*>(OutValuePtr) = MoveTemp(Text);
		return true;
	}
	if (CastField<const FNameProperty>(InProp))
	{
		FString Text;
		if (!TextOf(InValue, true, false, Text))
		{
			return PyErr_Occurred() ? false : SetTypeError(InContext, "Name or str", InValue);
		}
		*static_cast<FName*>(OutValuePtr) = FName(*Text);
		return true;
	}
	if (CastField<const FTextProperty>(InProp))
	{
		FString Text;
		// The text is built from a plain string, so a Text read into Python and written back does
		// not bring its localization key along.
		if (!TextOf(InValue, false, true, Text))
		{
			return PyErr_Occurred() ? false : SetTypeError(InContext, "Text or str", InValue);
		}
		*static_cast<FText*>(OutValuePtr) = FText::FromString(Text);
		return true;
	}
	if (const FStructProperty* StructProp = CastField<const FStructProperty>(InProp))
	{
		// A struct derived from the expected one is accepted. The copy below uses the property's
		// own struct, so only the base part is written.
		if (!PyObject_TypeCheck(InValue, PyWrapperStruct::GetBaseType())
			|| !reinterpret_cast<FPyWrapperStruct*>(InValue)->Struct->IsChildOf(StructProp->Struct))
		{
			return SetTypeError(InContext, QuotedTypeName(PyGenUtil::GetTypePythonName(StructProp->Struct)), InValue);
		}
		StructProp->Struct->CopyScriptStruct(OutValuePtr, reinterpret_cast<FPyWrapperStruct*>(InValue)->Data);
		return true;
	}
	if (const FObjectPropertyBase* ObjProp = CastField<const FObjectPropertyBase>(InProp))
	{
		return NativizeObject(InValue, ObjProp, OutValuePtr, InContext);
	}
	if (const FArrayProperty* ArrayProp = CastField<const FArrayProperty>(InProp))
	{
		return NativizeArray(InValue, ArrayProp, OutValuePtr, InContext);
	}
	if (const FSetProperty* SetProp = CastField<const FSetProperty>(InProp))
	{
		return NativizeSet(InValue, SetProp, OutValuePtr, InContext);
	}
	if (const FMapProperty* MapProp = CastField<const FMapProperty>(InProp))
	{
		return NativizeMap(InValue, MapProp, OutValuePtr, InContext);
	}
	// Reached by kinds without a branch above, such as delegates.
	PyErr_Format(PyExc_TypeError, "%s: properties of type '%s' cannot be set from Python", InContext.c_str(),
		PyGenUtil::ToUtf8(InProp->GetClass()->GetName()).c_str());
	return false;
}

PyObject* Pythonize(const FProperty* InProp, const void* InValuePtr)
{
	// Without an owner, structs are copied and containers get None as their owner.
	return PythonizeOwned(InProp, InValuePtr, nullptr, nullptr);
}

// Builds a new Python object from native memory, or returns null with an exception set. InOwner
// and InDescriptor matter for structs and containers; the other kinds ignore them. As in Nativize,
// enums have to be tested before numbers.
PyObject* PythonizeOwned(const FProperty* InProp, const void* InValuePtr, PyObject* InOwner, PyObject* InDescriptor)
{
	if (const FBoolProperty* BoolProp = CastField<const FBoolProperty>(InProp))
	{
		return PyBool_FromLong(BoolProp->GetPropertyValue(InValuePtr) ? 1 : 0);
	}
	if (const UEnum* Enum = GetPropertyEnum(InProp))
	{
		const int64 Value = GetEnumUnderlyingProperty(InProp)->GetSignedIntPropertyValue(InValuePtr);
		if (PyObject* Entry = FPyWrapperTypeRegistry::Get().GetEnumEntry(Enum, Value))
		{
			return Entry;
		}
		// A missing entry without an exception means the number has no entry in the enum. It is
		// then returned as a plain int, so an unknown value can still be read.
		if (PyErr_Occurred())
		{
			return nullptr;
		}
		return PyLong_FromLongLong(Value);
	}
	if (const FNumericProperty* NumProp = CastField<const FNumericProperty>(InProp))
	{
		if (NumProp->IsFloatingPoint())
		{
			return PyFloat_FromDouble(NumProp->GetFloatingPointPropertyValue(InValuePtr));
		}
		// Read as signed, a uint64 above the int64 maximum would come out negative:
		// 18446744073709551615 would become -1.
		if (IsUnsignedProperty(NumProp))
		{
			return PyLong_FromUnsignedLongLong(NumProp->GetUnsignedIntPropertyValue(InValuePtr));
		}
		return PyLong_FromLongLong(NumProp->GetSignedIntPropertyValue(InValuePtr));
	}
	if (CastField<const FStrProperty>(InProp))
	{
		return PyGenUtil::ToPyString(*static_cast<const FString*>(InValuePtr));
	}
	if (CastField<const FNameProperty>(InProp))
	{
		FPyObjectPtr Text = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(static_cast<const FName*>(InValuePtr)->ToString()));
		return Text ? MakeHelper(EPyHelperType::Name, Text.Get()) : nullptr;
	}
	if (CastField<const FTextProperty>(InProp))
	{
		FPyObjectPtr Text = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(static_cast<const FText*>(InValuePtr)->ToString()));
		return Text ? MakeHelper(EPyHelperType::Text, Text.Get()) : nullptr;
	}
	if (const FStructProperty* StructProp = CastField<const FStructProperty>(InProp))
	{
		// With an owner the wrapper is created on the property's own memory, which is why the
		// const is cast away; without one there is no object to tie that memory to, so a copy is
		// made.
		if (InOwner)
		{
			return PyWrapperStruct::CreateReference(StructProp->Struct, const_cast<void*>(InValuePtr), InOwner);
		}
		return PyWrapperStruct::CreateCopy(StructProp->Struct, InValuePtr);
	}
	if (const FObjectPropertyBase* ObjProp = CastField<const FObjectPropertyBase>(InProp))
	{
		return PyWrapperObject::GetOrCreateWrapper(ObjProp->GetObjectPropertyValue(InValuePtr));
	}
	if (CastField<const FArrayProperty>(InProp) || CastField<const FSetProperty>(InProp) || CastField<const FMapProperty>(InProp))
	{
		return PythonizeContainer(InProp, InValuePtr, InOwner, InDescriptor);
	}
	PyErr_Format(PyExc_TypeError, "properties of type '%s' cannot be read from Python", PyGenUtil::ToUtf8(InProp->GetClass()->GetName()).c_str());
	return nullptr;
}

// Gives the Python type that stands for a container's elements or keys, as a new reference that
// the caller must release.
PyObject* GetElementPythonType(const FProperty* InProp)
{
	FPyWrapperTypeRegistry& Registry = FPyWrapperTypeRegistry::Get();
	PyObject* Type = nullptr;
	if (CastField<const FBoolProperty>(InProp))
	{
		Type = reinterpret_cast<PyObject*>(&PyBool_Type);
	}
	else if (const UEnum* Enum = GetPropertyEnum(InProp))
	{
		Type = reinterpret_cast<PyObject*>(Registry.GetWrappedEnumType(Enum));
	}
	else if (const FNumericProperty* NumProp = CastField<const FNumericProperty>(InProp))
	{
		Type = reinterpret_cast<PyObject*>(NumProp->IsFloatingPoint() ? &PyFloat_Type : &PyLong_Type);
	}
	else if (CastField<const FStrProperty>(InProp))
	{
		Type = reinterpret_cast<PyObject*>(&PyUnicode_Type);
	}
	else if (CastField<const FNameProperty>(InProp))
	{
		Type = Registry.GetHelperType(EPyHelperType::Name);
	}
	else if (CastField<const FTextProperty>(InProp))
	{
		Type = Registry.GetHelperType(EPyHelperType::Text);
	}
	else if (const FStructProperty* StructProp = CastField<const FStructProperty>(InProp))
	{
		Type = reinterpret_cast<PyObject*>(Registry.GetWrappedStructType(StructProp->Struct));
	}
	else if (const FObjectPropertyBase* ObjProp = CastField<const FObjectPropertyBase>(InProp))
	{
		Type = reinterpret_cast<PyObject*>(Registry.GetWrappedClassType(ObjProp->PropertyClass));
	}
	// A property kind without a branch, or a type the registry does not supply, falls back to
	// Python's object, so the result is not null.
	if (!Type)
	{
		Type = reinterpret_cast<PyObject*>(&PyBaseObject_Type);
	}
	// The pointers chosen above are handled as borrowed, so one reference is added here for the
	// caller, whichever branch was taken.
	return Py_NewRef(Type);
}
}
