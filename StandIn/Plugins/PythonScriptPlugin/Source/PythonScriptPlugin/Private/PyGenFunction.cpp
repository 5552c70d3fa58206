/*
 * Makes engine functions callable from Python. CreateDescriptor reads a function's parameters once
 * into an FGeneratedFunction, with input names, parsed defaults, outputs and a doc string, and
 * wraps it in a Python descriptor object. Attribute access goes through DescrGet, which binds the
 * instance where one is needed; Call then matches the arguments to the inputs, converts them into
 * a parameter buffer, runs the function and converts the outputs back. InitType must succeed
 * before a descriptor is created, because the descriptors share its static type.
 */
#include "PyGenFunction.h"

#include "UObject/PropertyPortFlags.h"

#include "PyConversion.h"
#include "PyWrapperObject.h"
#include "PyWrapperStruct.h"
#include "PyWrapperTypeRegistry.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <string>
#include <memory>
#include <vector>

namespace PyGenFunction
{
namespace
{
	// One argument that Python callers can pass. The name is kept twice: as UTF-8 for messages and
	// the doc string, and as a Python string so that Call can compare keywords without converting.
	struct FGeneratedParam
	{
		const FProperty* Prop = nullptr;
		std::string Name;
		FPyObjectPtr PyName;
		/** Null when the parameter has no default and must be given. */
		FPyObjectPtr Default;
	};

	// Everything Call needs to know about one function, worked out when the descriptor is created
	// and only read afterwards. The class, function and property pointers are not owned, so they
	// must stay valid as long as the descriptor is used.
	struct FGeneratedFunction
	{
		const UClass* Class = nullptr;
		const UFunction* Func = nullptr;
		bool bStatic = false;
		/** For a script method: the struct it is called on, passed as the function's first parameter. */
		const UScriptStruct* SelfStruct = nullptr;
		// The first parameter that is not the return value, set only together with SelfStruct. It
		// is in neither Inputs nor Outputs, so Call fills it and reads it back separately.
		const FProperty* SelfParam = nullptr;
		/** "Type.function", the prefix of every error message. */
		std::string QualifiedName;
		// In declaration order, which is also the order of positional arguments. A parameter that
		// is both input and output appears here and in Outputs.
		std::vector<FGeneratedParam> Inputs;
		/** Return value first, then the output parameters in order. */
		std::vector<const FProperty*> Outputs;
		/**
		 * A bool return value beside output parameters: it says whether they hold a result, and the
		 * call gives the outputs, or None when it is false. Not among Outputs.
		 */
		const FBoolProperty* SuccessParam = nullptr;
		FPyObjectPtr Name;
		FPyObjectPtr Doc;
	};

	// The Python object itself. It is allocated without running C++ constructors, so Info is a
	// plain pointer that this object owns and Dealloc deletes.
	struct FPyGenFunction
	{
		PyObject_HEAD
		FGeneratedFunction* Info;
	};

	PyTypeObject FunctionType = {};

	// Strips spaces and tabs from both ends, but no line breaks. For blank text Start meets End
	// and the result is empty.
	FString Trimmed(const FString& InText)
	{
		int32 Start = 0;
		int32 End = InText.Len();
		while (Start < End && (InText[Start] == TCHAR(' ') || InText[Start] == TCHAR('\t')))
		{
			++Start;
		}
		while (End > Start && (InText[End - 1] == TCHAR(' ') || InText[End - 1] == TCHAR('\t')))
		{
			--End;
		}
		return InText.Mid(Start, End - Start);
	}

	/** The literal inside TEXT("...") or "..." when the default was kept as written. */
	FString UnquoteLiteral(const FString& InText)
	{
		FString Text = Trimmed(InText);
		if (Text.StartsWith(TEXT("TEXT(")) && Text.EndsWith(TEXT(")")))
		{
			// The prefix has five characters and the closing bracket one, hence the 6. TEXT("a")
			// has nine characters, so this takes three from position 5 and leaves "a" with its
			// quotes for the next step.
			Text = Trimmed(Text.Mid(5, Text.Len() - 6));
		}
		// The length test keeps a lone quote from counting as both the opening and the closing
		// one. Escape sequences inside the quotes stay as written.
		if (Text.Len() >= 2 && Text[0] == TCHAR('"') && Text[Text.Len() - 1] == TCHAR('"'))
		{
			Text = Text.Mid(1, Text.Len() - 2);
		}
		return Text;
	}

	// Builds a Name or Text object by calling its Python type with one string. Failure gives null
	// and may leave a Python error set, which CreateDescriptor clears after parsing a default.
	PyObject* CallHelper(const EPyHelperType InHelper, const FString& InText)
	{
		FPyObjectPtr Text = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(InText));
		return Text ? PyObject_CallOneArg(FPyWrapperTypeRegistry::Get().GetHelperType(InHelper), Text.Get()) : nullptr;
	}

	/** Python value of a "CPP_Default_" text; null (no error) when the text cannot be read for this type. */
	PyObject* ParseDefault(const FProperty* InProp, const FString& InText)
	{
		const FString Text = Trimmed(InText);
		const std::string Utf8 = PyGenUtil::ToUtf8(Text);
		if (CastField<const FStrProperty>(InProp))
		{
			return PyGenUtil::ToPyString(UnquoteLiteral(Text));
		}
		if (CastField<const FNameProperty>(InProp))
		{
			// NAME_None is a C++ constant and not the name's text, so it is translated; other text
			// is used with or without quotes.
			const FString NameText = Text == TEXT("NAME_None") ? FString(TEXT("None")) : UnquoteLiteral(Text);
			return CallHelper(EPyHelperType::Name, NameText);
		}
		if (CastField<const FTextProperty>(InProp))
		{
			// INVTEXT( has eight characters and the closing bracket adds one: INVTEXT("a") has
			// twelve, so three are taken from position 8 and then unquoted.
			return CallHelper(EPyHelperType::Text, Text.StartsWith(TEXT("INVTEXT(")) ? UnquoteLiteral(Text.Mid(8, Text.Len() - 9)) : UnquoteLiteral(Text));
		}
		if (CastField<const FBoolProperty>(InProp))
		{
			if (Text.Equals(TEXT("true"), ESearchCase::IgnoreCase))
			{
				Py_RETURN_TRUE;
			}
			if (Text.Equals(TEXT("false"), ESearchCase::IgnoreCase))
			{
				Py_RETURN_FALSE;
			}
			return nullptr;
		}
		// Enums must be tested before numbers, because a byte property is also a numeric property
		// and would otherwise lose its enum type.
		const UEnum* Enum = nullptr;
		if (const FEnumProperty* EnumProp = CastField<const FEnumProperty>(InProp))
		{
			Enum = EnumProp->GetEnum();
		}
		else if (const FByteProperty* ByteProp = CastField<const FByteProperty>(InProp))
		{
			Enum = ByteProp->Enum;
		}
		if (Enum)
		{
			const int64 Value = Enum->GetValueByNameString(Text);
			// INDEX_NONE is the "not found" result but could also be the value of a real entry, so
			// it counts as a failure only when the enum has no such value.
			return Value == INDEX_NONE && !Enum->IsValidEnumValue(Value) ? nullptr : FPyWrapperTypeRegistry::Get().GetEnumEntry(Enum, Value);
		}
		if (const FNumericProperty* NumProp = CastField<const FNumericProperty>(InProp))
		{
			std::string Number = Utf8;
			// Python's number parsers reject C++ suffixes, so 1.5f is read as 1.5 and 10u as 10.
			while (!Number.empty() && (Number.back() == 'f' || Number.back() == 'F' || Number.back() == 'u' || Number.back() == 'U' || Number.back() == 'l' || Number.back() == 'L'))
			{
				Number.pop_back();
			}
			FPyObjectPtr Str = FPyObjectPtr::StealReference(PyUnicode_FromString(Number.c_str()));
			PyObject* Result = Str ? (NumProp->IsFloatingPoint() ? PyFloat_FromString(Str.Get()) : PyLong_FromUnicodeObject(Str.Get(), 0)) : nullptr;
			if (!Result)
			{
				// Text that is no number means "no usable default" here and not an error, so the
				// exception is dropped.
				PyErr_Clear();
			}
			return Result;
		}
		if (CastField<const FObjectPropertyBase>(InProp))
		{
			// Only the spellings of a null reference can become a default. With other text the
			// result is null, and the parameter has to be given.
			if (Text.IsEmpty() || Text == TEXT("None") || Text == TEXT("nullptr") || Text == TEXT("NULL"))
			{
				Py_RETURN_NONE;
			}
			return nullptr;
		}
		// Structs and containers: the default text imported ("(X=1.0,Y=1.0)"), or "X,Y,Z" filling the
		// struct's numbers in order (vectors and rotators), else the default-constructed value.
		PyConversion::FPropertyValueScratch Scratch(InProp);
		if (!Text.IsEmpty() && Text.StartsWith(TEXT("(")) && CastField<const FStructProperty>(InProp))
		{
			InProp->ImportText_Direct(*Text, Scratch.Get(), nullptr, PPF_None);
		}
		else if (const FStructProperty* StructProp = CastField<const FStructProperty>(InProp); StructProp && Text.Contains(TEXT(",")))
		{
			TArray<FString> Parts;
			Text.ParseIntoArray(Parts, TEXT(","));
			int32 Part = 0;
			// A part is used up only when a floating-point field takes it. "1,2,3" fills the first
			// three such fields; other fields are passed over, and fields beyond the last part
			// keep their initial value.
			for (TFieldIterator<FProperty> It(StructProp->Struct); It && Part < Parts.Num(); ++It)
			{
				if (const FNumericProperty* Number = CastField<const FNumericProperty>(*It); Number && Number->IsFloatingPoint())
				{
					Number->SetFloatingPointPropertyValue(Number->ContainerPtrToValuePtr<void>(Scratch.Get()), FCString::Atod(*Parts[Part++].TrimStartAndEnd()));
				}
			}
		}
		// Pythonize copies the value, so the result stays valid when Scratch is destroyed on
		// return.
		return PyConversion::Pythonize(InProp, Scratch.Get());
	}

	// A tooltip taken apart for BuildDoc. Params pairs the native parameter name with its
	// description, in tooltip order.
	struct FDocParts
	{
		FString Body;
		std::vector<std::pair<FString, FString>> Params;
		FString Returns;
	};

	/** Splits a tooltip into its text and its @param/@return lines. */
	FDocParts SplitTooltip(const FString& InTooltip)
	{
		FDocParts Parts;
		TArray<FString> Lines;
		// Empty lines are kept, so that paragraphs in the body stay apart.
		InTooltip.ParseIntoArray(Lines, TEXT("\n"), false);
		for (const FString& RawLine : Lines)
		{
			const FString Line = Trimmed(RawLine);
			if (Line.StartsWith(TEXT("@param")))
			{
				const FString Rest = Trimmed(Line.Mid(6));
				int32 Space = INDEX_NONE;
				Rest.FindChar(TCHAR(' '), Space);
				// The first space ends the name: "@param Count how many" gives "Count" and "how
				// many". Without a space the whole rest is the name and the description is empty.
				Parts.Params.emplace_back(Space == INDEX_NONE ? Rest : Rest.Left(Space), Space == INDEX_NONE ? FString() : Trimmed(Rest.Mid(Space + 1)));
			}
			else if (Line.StartsWith(TEXT("@return")))
			{
				// Both spellings start with "@return", so the longer one is tested to decide
				// whether 8 or 7 characters are cut off.
				Parts.Returns = Trimmed(Line.Mid(Line.StartsWith(TEXT("@returns")) ? 8 : 7));
			}
			else
			{
				// The untrimmed line is added, which keeps its indentation. Blank lines before the
				// first text vanish because the body is still empty. A line that continues a tag
				// on the line before also ends up here.
				Parts.Body += (Parts.Body.IsEmpty() ? FString() : FString(TEXT("\n"))) + RawLine;
			}
		}
		return Parts;
	}

	// Composes the signature, the tooltip text and the Args and Returns sections. It reads Inputs,
	// Outputs and SuccessParam, so CreateDescriptor calls it once those are final. The struct of a
	// script method is not listed, as it is not among the inputs.
	PyObject* BuildDoc(const FGeneratedFunction& InInfo, const UFunction* InFunc)
	{
		FString Signature = PyGenUtil::FromUtf8(InInfo.QualifiedName.c_str()) + TEXT("(");
		for (size_t Index = 0; Index < InInfo.Inputs.size(); ++Index)
		{
			const FGeneratedParam& Param = InInfo.Inputs[Index];
			Signature += (Index > 0 ? TEXT(", ") : TEXT("")) + PyGenUtil::FromUtf8(Param.Name.c_str());
			if (Param.Default)
			{
				// repr() shows the default as Python would write it. If that fails, the signature
				// just omits the default, and the error is cleared so that building the doc can go
				// on.
				FPyObjectPtr Repr = FPyObjectPtr::StealReference(PyObject_Repr(Param.Default.Get()));
				FString ReprText;
				if (Repr && PyGenUtil::FromPyString(Repr.Get(), ReprText))
				{
					Signature += TEXT("=") + ReprText;
				}
				PyErr_Clear();
			}
		}
		Signature += TEXT(") -> ");
		if (InInfo.Outputs.empty())
		{
			Signature += TEXT("None");
		}
		else if (InInfo.Outputs.size() == 1)
		{
			Signature += PyGenUtil::GetPropertyTypePythonName(InInfo.Outputs[0]);
		}
		else
		{
			Signature += TEXT("(");
			for (size_t Index = 0; Index < InInfo.Outputs.size(); ++Index)
			{
				Signature += (Index > 0 ? TEXT(", ") : TEXT("")) + PyGenUtil::GetPropertyTypePythonName(InInfo.Outputs[Index]);
			}
			Signature += TEXT(")");
		}
		if (InInfo.SuccessParam)
		{
			Signature += TEXT(" or None");
		}

		const FDocParts Parts = SplitTooltip(PyGenUtil::GetFieldTooltip(InFunc));
		FString Doc = Signature;
		if (!Parts.Body.IsEmpty())
		{
			Doc += TEXT("\n") + Parts.Body;
		}
		if (!Parts.Params.empty())
		{
			Doc += TEXT("\n\nArgs:");
			for (const auto& [NativeName, Text] : Parts.Params)
			{
				// Tooltips use native names, so the match below is made on those. An entry that
				// matches no input is still listed, under its converted name and without a type.
				FString PyName = PyGenUtil::PythonizeName(NativeName, PyGenUtil::EPythonizeNameCase::Lower);
				FString TypeName;
				for (const FGeneratedParam& Param : InInfo.Inputs)
				{
					if (Param.Prop->GetName() == NativeName)
					{
						PyName = PyGenUtil::FromUtf8(Param.Name.c_str());
						TypeName = PyGenUtil::GetPropertyTypePythonName(Param.Prop);
					}
				}
				Doc += TEXT("\n    ") + PyName + (TypeName.IsEmpty() ? FString() : TEXT(" (") + TypeName + TEXT(")")) + TEXT(": ") + Text;
			}
		}
		if (!Parts.Returns.IsEmpty())
		{
			// Only the first output's type is named here. That is the return value, or the first
			// output parameter when a bool return became SuccessParam.
			Doc += TEXT("\n\nReturns:\n    ") + (InInfo.Outputs.empty() ? FString() : PyGenUtil::GetPropertyTypePythonName(InInfo.Outputs[0]) + TEXT(": ")) + Parts.Returns;
		}
		return PyGenUtil::ToPyString(Doc);
	}

	/** Parameter buffer of one call, initialised and destroyed with the function's parameters. */
	class FParamsBuffer
	{
	public:
		explicit FParamsBuffer(const UFunction* InFunc)
			: Func(InFunc)
		{
			Data = PyGenUtil::AllocateValueMemory(InFunc->ParmsSize);
			// The buffer is ParmsSize bytes and holds only parameters. They come first among the
			// function's properties, so the loop stops at the first one that is no parameter;
			// later ones have no room in this memory.
			for (TFieldIterator<FProperty> It(InFunc); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
			{
				It->InitializeValue_InContainer(Data);
			}
		}
		~FParamsBuffer()
		{
			for (TFieldIterator<FProperty> It(Func); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
			{
				It->DestroyValue_InContainer(Data);
			}
			PyGenUtil::FreeValueMemory(Data);
		}
		// A copy would destroy the same values and free the same memory a second time.
		FParamsBuffer(const FParamsBuffer&) = delete;
		FParamsBuffer& operator=(const FParamsBuffer&) = delete;

		void* Get() const { return Data; }

	private:
		const UFunction* Func;
		void* Data;
	};

	// Runs in fixed stages: find the object to call on, match arguments to inputs, convert them,
	// call the function, then convert the outputs. Each stage returns null with a Python error on
	// failure, so the engine function runs only when all arguments were converted.
	PyObject* Call(FPyGenFunction* Self, PyObject* InArgs, PyObject* InKwargs)
	{
		const FGeneratedFunction& Info = *Self->Info;
		const char* FuncName = Info.QualifiedName.c_str();
		Py_ssize_t FirstArg = 0;
		UObject* Target = nullptr;
		FPyWrapperStruct* SelfValue = nullptr;
		if (Info.SelfStruct)
		{
			PyObject* SelfArg = PyTuple_GET_SIZE(InArgs) > 0 ? PyTuple_GET_ITEM(InArgs, 0) : nullptr;
			// The type check must come first, because the Struct field can be read only from a
			// struct wrapper. A struct derived from SelfStruct is accepted too.
			if (!SelfArg || !PyObject_TypeCheck(SelfArg, PyWrapperStruct::GetBaseType())
				|| !reinterpret_cast<FPyWrapperStruct*>(SelfArg)->Struct->IsChildOf(Info.SelfStruct))
			{
				PyErr_Format(PyExc_TypeError, "%s: must be called on a '%s' instance, got %s", FuncName,
					PyGenUtil::ToUtf8(PyGenUtil::GetTypePythonName(Info.SelfStruct)).c_str(), SelfArg ? PyGenUtil::GetPyTypeName(SelfArg) : "nothing");
				return nullptr;
			}
			SelfValue = reinterpret_cast<FPyWrapperStruct*>(SelfArg);
			// A script method is a static function, so it runs on the class default object while
			// the struct travels as its first parameter.
			Target = const_cast<UClass*>(Info.Class)->GetDefaultObject();
			FirstArg = 1;
		}
		else if (Info.bStatic)
		{
			Target = const_cast<UClass*>(Info.Class)->GetDefaultObject();
		}
		else
		{
			PyObject* SelfArg = PyTuple_GET_SIZE(InArgs) > 0 ? PyTuple_GET_ITEM(InArgs, 0) : nullptr;
			Target = SelfArg ? PyWrapperObject::GetObject(SelfArg) : nullptr;
			if (!Target || !Target->IsA(Info.Class))
			{
				PyErr_Format(PyExc_TypeError, "%s: must be called on a '%s' instance, got %s", FuncName,
					PyGenUtil::ToUtf8(PyGenUtil::GetTypePythonName(Info.Class)).c_str(), SelfArg ? PyGenUtil::GetPyTypeName(SelfArg) : "nothing");
				return nullptr;
			}
			FirstArg = 1;
		}
		// Reached with null only on the two default-object paths; the instance path has already
		// rejected a missing object.
		if (!Target)
		{
			PyErr_Format(PyExc_RuntimeError, "%s: the class has no default object to call on", FuncName);
			return nullptr;
		}

		// A bound call obj.f(1, 2) arrives as (obj, 1, 2): three items less one for the instance
		// leaves two arguments. For a plain static function FirstArg is 0 and each item is an
		// argument.
		const Py_ssize_t NumPositional = PyTuple_GET_SIZE(InArgs) - FirstArg;
		if (NumPositional > static_cast<Py_ssize_t>(Info.Inputs.size()))
		{
			PyErr_Format(PyExc_TypeError, "%s: takes at most %d arguments (%d given)", FuncName, static_cast<int>(Info.Inputs.size()), static_cast<int>(NumPositional));
			return nullptr;
		}
		// Borrowed references, kept alive by the argument tuple and dict during the call. Null
		// means "not given", which differs from an explicit None.
		std::vector<PyObject*> Values(Info.Inputs.size(), nullptr);
		for (Py_ssize_t Index = 0; Index < NumPositional; ++Index)
		{
			Values[Index] = PyTuple_GET_ITEM(InArgs, Index + FirstArg);
		}
		if (InKwargs)
		{
			PyObject* Key = nullptr;
			PyObject* Value = nullptr;
			Py_ssize_t Pos = 0;
			while (PyDict_Next(InKwargs, &Pos, &Key, &Value))
			{
				// The input count serves as "no match", since it is one past the last valid index.
				size_t Found = Info.Inputs.size();
				for (size_t Index = 0; Index < Info.Inputs.size(); ++Index)
				{
					if (PyUnicode_Check(Key) && PyUnicode_Compare(Key, Info.Inputs[Index].PyName.Get()) == 0)
					{
						Found = Index;
						break;
					}
				}
				if (Found == Info.Inputs.size())
				{
					PyErr_Format(PyExc_TypeError, "%s: got an unexpected keyword argument %R", FuncName, Key);
					return nullptr;
				}
				// The slot is already filled by a positional argument, as in f(1, a=2) when a is
				// the first input.
				if (Values[Found])
				{
					PyErr_Format(PyExc_TypeError, "%s: got multiple values for argument '%s'", FuncName, Info.Inputs[Found].Name.c_str());
					return nullptr;
				}
				Values[Found] = Value;
			}
		}

		// Created once the arguments are matched; from here on, each return destroys the parameter
		// values through the destructor.
		FParamsBuffer Params(Info.Func);
		if (SelfValue)
		{
			Info.SelfStruct->CopyScriptStruct(Info.SelfParam->ContainerPtrToValuePtr<void>(Params.Get()), SelfValue->Data);
		}
		for (size_t Index = 0; Index < Info.Inputs.size(); ++Index)
		{
			const FGeneratedParam& Param = Info.Inputs[Index];
			// The default replaces only an omitted argument. It goes through the same conversion
			// as a given one, and a given None is converted and not replaced.
			PyObject* Value = Values[Index] ? Values[Index] : Param.Default.Get();
			if (!Value)
			{
				PyErr_Format(PyExc_TypeError, "%s: missing required argument '%s' (pos %d)", FuncName, Param.Name.c_str(), static_cast<int>(Index + 1));
				return nullptr;
			}
			// Gives Nativize the prefix for its message, such as "Type.function: parameter
			// 'count'".
			const std::string Context = Info.QualifiedName + ": parameter '" + Param.Name + "'";
			if (!PyConversion::Nativize(Value, Param.Prop, Param.Prop->ContainerPtrToValuePtr<void>(Params.Get()), Context))
			{
				return nullptr;
			}
		}

		Target->ProcessEvent(const_cast<UFunction*>(Info.Func), Params.Get());
		// The called function may have run Python code that left an exception. Python does not
		// allow a result together with a pending error, so the outputs are dropped and the error
		// is passed on.
		if (PyErr_Occurred())
		{
			return nullptr;
		}
		// This comes before the success test, so the struct is updated even when the function
		// reports false and the caller gets None.
		if (SelfValue && PyGenUtil::IsOutputParameter(Info.SelfParam))
		{
			// A struct taken by reference is changed in place, as a method changes its object.
			Info.SelfStruct->CopyScriptStruct(SelfValue->Data, Info.SelfParam->ContainerPtrToValuePtr<void>(Params.Get()));
		}

		if (Info.SuccessParam && !Info.SuccessParam->GetPropertyValue(Info.SuccessParam->ContainerPtrToValuePtr<void>(Params.Get())))
		{
			Py_RETURN_NONE;
		}
		const std::vector<const FProperty*>& Outputs = Info.Outputs;
		if (Outputs.empty())
		{
			Py_RETURN_NONE;
		}
		FPyObjectPtr Results = FPyObjectPtr::StealReference(PyTuple_New(static_cast<Py_ssize_t>(Outputs.size())));
		for (size_t Index = 0; Index < Outputs.size(); ++Index)
		{
			const FProperty* Output = Outputs[Index];
			PyObject* Value = PyConversion::Pythonize(Output, Output->ContainerPtrToValuePtr<void>(Params.Get()));
			if (!Value)
			{
				return nullptr;
			}
			// The tuple takes over the new reference. If a later output fails to convert,
			// releasing the tuple also releases the values stored so far.
			PyTuple_SET_ITEM(Results.Get(), static_cast<Py_ssize_t>(Index), Value);
		}
		// A single output is returned bare and not as a one-item tuple. It needs a reference of
		// its own, because the tuple is released on return.
		if (Outputs.size() == 1)
		{
			return Py_NewRef(PyTuple_GET_ITEM(Results.Get(), 0));
		}
		return Results.Release();
	}

	// Binds the instance, so that obj.f(1) reaches Call with obj as the first argument. Plain
	// static functions stay unbound, as they take no instance, while script methods bind although
	// their function is static. Access through the type returns the descriptor itself, which
	// allows Type.f(obj, 1).
	PyObject* DescrGet(FPyGenFunction* Self, PyObject* InOwner, PyObject*)
	{
		if ((Self->Info->bStatic && !Self->Info->SelfStruct) || !InOwner || InOwner == Py_None)
		{
			return Py_NewRef(reinterpret_cast<PyObject*>(Self));
		}
		return PyMethod_New(reinterpret_cast<PyObject*>(Self), InOwner);
	}

	void Dealloc(FPyGenFunction* Self)
	{
		// Deleting Info also releases the Python strings and defaults it holds. The type is
		// static, so no reference to it is given back here.
		delete Self->Info;
		Py_TYPE(Self)->tp_free(reinterpret_cast<PyObject*>(Self));
	}

	PyObject* Repr(FPyGenFunction* Self)
	{
		return PyUnicode_FromFormat("<built-in function %s>", Self->Info->QualifiedName.c_str());
	}

	// Doc and Name can be used unchecked, because CreateDescriptor creates no object without them.
	PyObject* GetDoc(FPyGenFunction* Self, void*) { return Py_NewRef(Self->Info->Doc.Get()); }
	PyObject* GetName(FPyGenFunction* Self, void*) { return Py_NewRef(Self->Info->Name.Get()); }
	PyObject* GetQualName(FPyGenFunction* Self, void*) { return PyUnicode_FromString(Self->Info->QualifiedName.c_str()); }

	// All descriptors share one type, so these attributes are computed from each object's Info and
	// not stored on the type.
	PyGetSetDef GetSets[] = {
		{ "__doc__", reinterpret_cast<getter>(&GetDoc), nullptr, nullptr, nullptr },
		{ "__name__", reinterpret_cast<getter>(&GetName), nullptr, nullptr, nullptr },
		{ "__qualname__", reinterpret_cast<getter>(&GetQualName), nullptr, nullptr, nullptr },
		{ nullptr, nullptr, nullptr, nullptr, nullptr }
	};
}

PyTypeObject* GetType()
{
	return &FunctionType;
}

bool InitType()
{
	// Makes repeated calls harmless: a type that is ready must not be filled in again.
	if (FunctionType.tp_flags & Py_TPFLAGS_READY)
	{
		return true;
	}
	// A static type: one reference held by this module for ever.
	Py_SET_REFCNT(reinterpret_cast<PyObject*>(&FunctionType), 1);
	FunctionType.tp_name = "unreal._FunctionDescriptor";
	FunctionType.tp_basicsize = sizeof(FPyGenFunction);
	FunctionType.tp_flags = Py_TPFLAGS_DEFAULT;
	FunctionType.tp_dealloc = reinterpret_cast<destructor>(&Dealloc);
	FunctionType.tp_call = reinterpret_cast<ternaryfunc>(&Call);
	FunctionType.tp_descr_get = reinterpret_cast<descrgetfunc>(&DescrGet);
	FunctionType.tp_repr = reinterpret_cast<reprfunc>(&Repr);
	FunctionType.tp_getset = GetSets;
	// PyType_Ready also fills the inherited slots, among them the tp_free that Dealloc calls, so
	// the fields above must be set first.
	return PyType_Ready(&FunctionType) == 0;
}

namespace
{
// Shared by plain functions and script methods; InSelfStruct is null for the former. Info is held
// by a unique_ptr until the Python object exists, so an early return frees everything gathered so
// far.
PyObject* CreateDescriptor(const UClass* InClass, const UFunction* InFunc, const UScriptStruct* InSelfStruct, const FString& PyName, const FString& InOwnerTypeName)
{
	auto Info = std::make_unique<FGeneratedFunction>();
	Info->Class = InClass;
	Info->Func = InFunc;
	Info->bStatic = InFunc->HasAnyFunctionFlags(FUNC_Static);
	Info->SelfStruct = InSelfStruct;
	Info->QualifiedName = PyGenUtil::ToUtf8(InOwnerTypeName) + "." + PyGenUtil::ToUtf8(PyName);
	Info->Name = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(PyName));

	if (const FProperty* ReturnProp = InFunc->GetReturnProperty())
	{
		// The return value goes in first, whatever its place among the properties. The bool test
		// after the loop relies on finding it at index 0.
		Info->Outputs.push_back(ReturnProp);
	}
	for (TFieldIterator<FProperty> It(InFunc); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		const FProperty* Param = *It;
		if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		// The first remaining parameter receives the struct the method is called on. Skipping the
		// rest of the loop keeps it out of the argument list and the results.
		if (InSelfStruct && !Info->SelfParam)
		{
			Info->SelfParam = Param;
			continue;
		}
		if (PyGenUtil::IsInputParameter(Param))
		{
			FGeneratedParam Input;
			Input.Prop = Param;
			const FString ParamPyName = PyGenUtil::GetPropertyPythonName(Param);
			Input.Name = PyGenUtil::ToUtf8(ParamPyName);
			Input.PyName = FPyObjectPtr::StealReference(PyGenUtil::ToPyString(ParamPyName));
			const FString DefaultKey = FString(TEXT("CPP_Default_")) + Param->GetName();
			if (InFunc->HasMetaData(*DefaultKey))
			{
				Input.Default = FPyObjectPtr::StealReference(ParseDefault(Param, InFunc->GetMetaData(*DefaultKey)));
				// When the default cannot be read, Default stays null and the parameter becomes
				// required. Clearing the error keeps a bad default from failing the whole
				// descriptor.
				PyErr_Clear();
			}
			Info->Inputs.push_back(std::move(Input));
		}
		// Tested on its own and not as an alternative to the input test, so a parameter passed
		// both ways is an argument and also a result.
		if (PyGenUtil::IsOutputParameter(Param))
		{
			Info->Outputs.push_back(Param);
		}
	}
	// With a bool return and one output parameter, Outputs holds two entries; the bool moves to
	// SuccessParam and the parameter alone remains. A bool return without output parameters stays
	// an ordinary result, since the size is then 1.
	if (Info->Outputs.size() > 1 && Info->Outputs[0]->HasAnyPropertyFlags(CPF_ReturnParm) && CastField<const FBoolProperty>(Info->Outputs[0]))
	{
		Info->SuccessParam = CastField<const FBoolProperty>(Info->Outputs[0]);
		Info->Outputs.erase(Info->Outputs.begin());
	}
	Info->Doc = FPyObjectPtr::StealReference(BuildDoc(*Info, InFunc));
	if (!Info->Name || !Info->Doc)
	{
		return nullptr;
	}

	FPyGenFunction* Self = PyObject_New(FPyGenFunction, &FunctionType);
	if (!Self)
	{
		return nullptr;
	}
	// Ownership passes to the Python object here, after the last step that can fail; Dealloc
	// deletes it.
	Self->Info = Info.release();
	return reinterpret_cast<PyObject*>(Self);
}
}

PyObject* Create(const UClass* InClass, const UFunction* InFunc, const FString& InOwnerTypeName)
{
	return CreateDescriptor(InClass, InFunc, nullptr, PyGenUtil::GetFunctionPythonName(InFunc), InOwnerTypeName);
}

// Gives the struct type that a static function extends as a method, or null if it does not
// qualify. The function must carry the ScriptMethod metadata, be exported, and have a struct as
// its first property that is a parameter and not the return value.
const UScriptStruct* GetScriptMethodStruct(const UFunction* InFunc)
{
	if (!InFunc->HasAnyFunctionFlags(FUNC_Static) || !InFunc->HasMetaData(TEXT("ScriptMethod")) || !PyGenUtil::ShouldExportFunction(InFunc))
	{
		return nullptr;
	}
	TFieldIterator<FProperty> It(InFunc);
	const FStructProperty* First = It && It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm) ? CastField<const FStructProperty>(*It) : nullptr;
	return First ? First->Struct : nullptr;
}

// The counterpart for functions whose first parameter is an object. CreateScriptMethod does not
// use it and accepts struct methods only.
const UClass* GetScriptMethodClass(const UFunction* InFunc)
{
	if (!InFunc->HasAnyFunctionFlags(FUNC_Static) || !InFunc->HasMetaData(TEXT("ScriptMethod")) || !PyGenUtil::ShouldExportFunction(InFunc))
	{
		return nullptr;
	}
	TFieldIterator<FProperty> It(InFunc);
	const FObjectProperty* First = It && It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm) ? CastField<const FObjectProperty>(*It) : nullptr;
	// A class property is also an object property, but its value is a class and not an instance to
	// call a method on, so it is excluded.
	return First && !CastField<const FClassProperty>(First) ? First->PropertyClass : nullptr;
}

// The ScriptMethod metadata may carry the method's name, which is converted to Python's lower-case
// form. If it is present but empty, the function's usual Python name is used.
FString GetScriptMethodPythonName(const UFunction* InFunc)
{
	const FString& MethodName = InFunc->GetMetaData(TEXT("ScriptMethod"));
	return MethodName.IsEmpty() ? PyGenUtil::GetFunctionPythonName(InFunc) : PyGenUtil::PythonizeName(MethodName, PyGenUtil::EPythonizeNameCase::Lower);
}

PyObject* CreateScriptMethod(const UClass* InClass, const UFunction* InFunc, const FString& InOwnerTypeName)
{
	const UScriptStruct* SelfStruct = GetScriptMethodStruct(InFunc);
	// The struct is looked up again here, so a function that does not qualify ends in a TypeError
	// instead of a descriptor without a self parameter.
	if (!SelfStruct)
	{
		PyErr_Format(PyExc_TypeError, "%s: not a script method", PyGenUtil::ToUtf8(InFunc->GetName()).c_str());
		return nullptr;
	}
	return CreateDescriptor(InClass, InFunc, SelfStruct, GetScriptMethodPythonName(InFunc), InOwnerTypeName);
}
}
