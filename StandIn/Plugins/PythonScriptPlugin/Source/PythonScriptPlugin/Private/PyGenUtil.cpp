/*
 * Holds the shared rules by which reflected types, functions, properties and enums appear in
 * Python, plus the string and memory helpers around them. Naming takes ScriptName metadata where
 * present, otherwise the native name; function, property and enum entry names then pass through
 * PythonizeName, while type and enum names keep their case. The export and parameter tests read
 * only flags, metadata and names. Strings cross to Python as UTF-16 code units, which relies on
 * TCHAR being 16 bits wide. Value memory must be released by the matching function here, because
 * its alignment is stored in front of it.
 */
#include "PyGenUtil.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <cstring>
#include <new>

namespace PyGenUtil
{
namespace
{
	// These tests cover ASCII only, so any other letter counts as neither case: it is copied
	// unchanged and never starts a new word.
	bool IsUpperChar(const TCHAR C) { return C >= TCHAR('A') && C <= TCHAR('Z'); }
	bool IsLowerChar(const TCHAR C) { return C >= TCHAR('a') && C <= TCHAR('z'); }
	bool IsDigitChar(const TCHAR C) { return C >= TCHAR('0') && C <= TCHAR('9'); }

	TCHAR ToCase(const TCHAR C, const EPythonizeNameCase InNameCase)
	{
		if (InNameCase == EPythonizeNameCase::Lower && IsUpperChar(C))
		{
			return TCHAR(C - TCHAR('A') + TCHAR('a'));
		}
		if (InNameCase == EPythonizeNameCase::Upper && IsLowerChar(C))
		{
			return TCHAR(C - TCHAR('a') + TCHAR('A'));
		}
		return C;
	}

	// The comparison is case-sensitive and runs on the converted name, so "Class" in lower case
	// matches "class", while an enum entry "CLASS" does not.
	bool IsReservedName(const std::u16string& InName)
	{
		static const char16_t* const ReservedNames[] = {
			u"False", u"None", u"True", u"and", u"as", u"assert", u"async", u"await", u"break", u"class",
			u"continue", u"def", u"del", u"elif", u"else", u"except", u"finally", u"for", u"from", u"global",
			u"if", u"import", u"in", u"is", u"lambda", u"nonlocal", u"not", u"or", u"pass", u"raise",
			u"return", u"try", u"while", u"with", u"yield", u"property",
		};
		for (const char16_t* Reserved : ReservedNames)
		{
			if (InName == Reserved)
			{
				return true;
			}
		}
		return false;
	}

	FString MakeString(const std::u16string& InText)
	{
		return FString(static_cast<int32>(InText.size()), reinterpret_cast<const TCHAR*>(InText.data()));
	}

	std::u16string MakeStd(const FString& InText)
	{
		return std::u16string(reinterpret_cast<const char16_t*>(*InText), static_cast<size_t>(InText.Len()));
	}
}

// Splits a native name into words joined by single underscores, in the requested case. "HLODLayer"
// becomes "hlod_layer": the L of "Layer" follows a capital and precedes a lower-case letter.
// "UV2D" becomes "uv2d", because no lower-case letter follows the D. An empty name, or one made
// only of underscores, gives an empty result.
FString PythonizeName(const FString& InName, const EPythonizeNameCase InNameCase)
{
	const std::u16string Name = MakeStd(InName);
	std::u16string Result;
	Result.reserve(Name.size() + 8);

	const size_t NameLen = Name.size();
	for (size_t Index = 0; Index < NameLen; ++Index)
	{
		const TCHAR Cur = Name[Index];
		if (Cur == TCHAR('_'))
		{
			// Leading underscores are dropped and runs collapse to one, so "__Foo__Bar" gives
			// "foo_bar"; a trailing run still leaves one underscore.
			if (!Result.empty() && Result.back() != u'_')
			{
				Result.push_back(u'_');
			}
			continue;
		}

		if (Index > 0 && IsUpperChar(Cur) && !Result.empty() && Result.back() != u'_')
		{
			const TCHAR Prev = Name[Index - 1];
			const bool bNextIsLower = Index + 1 < NameLen && IsLowerChar(Name[Index + 1]);
			// A new word starts after a lower-case letter, and at the last capital of an
			// acronym or digit run when a lower-case letter follows ("HLODLayer", "Int32Value").
			if (IsLowerChar(Prev) || ((IsUpperChar(Prev) || IsDigitChar(Prev)) && bNextIsLower))
			{
				Result.push_back(u'_');
			}
		}
		Result.push_back(ToCase(Cur, InNameCase));
	}

	// A Python identifier cannot start with a digit, so "2DView" becomes "_2d_view".
	if (!Result.empty() && IsDigitChar(Result.front()))
	{
		Result.insert(Result.begin(), u'_');
	}
	if (IsReservedName(Result))
	{
		Result.push_back(u'_');
	}
	return MakeString(Result);
}

// Only bool properties lose the "b" prefix, and only before a capital: bool "bIsOpen" gives
// "is_open", while an int "bValue" gives "b_value". A ScriptName is not stripped.
FString GetPropertyPythonName(const FProperty* InProp)
{
	FString Name = InProp->GetName();
	if (InProp->HasMetaData(TEXT("ScriptName")))
	{
		Name = InProp->GetMetaData(TEXT("ScriptName"));
	}
	else if (CastField<const FBoolProperty>(InProp) && Name.Len() >= 2 && Name[0] == TCHAR('b') && IsUpperChar(Name[1]))
	{
		Name = Name.RightChop(1);
	}
	return PythonizeName(Name, EPythonizeNameCase::Lower);
}

FString GetFunctionPythonName(const UFunction* InFunc)
{
	FString Name = InFunc->GetName();
	if (InFunc->HasMetaData(TEXT("ScriptName")))
	{
		Name = InFunc->GetMetaData(TEXT("ScriptName"));
	}
	return PythonizeName(Name, EPythonizeNameCase::Lower);
}

// The name is returned as it stands, without PythonizeName, so type names keep their capitals.
FString GetTypePythonName(const UStruct* InStruct)
{
	if (InStruct->HasMetaData(TEXT("ScriptName")))
	{
		return InStruct->GetMetaData(TEXT("ScriptName"));
	}
	return InStruct->GetName();
}

// Drops the "E" prefix only when a capital follows: "EColorMode" becomes "ColorMode", but "Edge"
// stays. A ScriptName is returned untouched.
FString GetEnumPythonName(const UEnum* InEnum)
{
	if (InEnum->HasMetaData(TEXT("ScriptName")))
	{
		return InEnum->GetMetaData(TEXT("ScriptName"));
	}
	FString Name = InEnum->GetName();
	if (Name.Len() >= 2 && Name[0] == TCHAR('E') && IsUpperChar(Name[1]))
	{
		Name = Name.RightChop(1);
	}
	return Name;
}

// Entry names use upper case, so "WorldStatic" becomes "WORLD_STATIC".
FString GetEnumEntryPythonName(const UEnum* InEnum, const int32 InEntryIndex)
{
	FString Name = InEnum->GetNameStringByIndex(InEntryIndex);
	if (InEnum->HasMetaData(TEXT("ScriptName"), InEntryIndex))
	{
		Name = InEnum->GetMetaData(TEXT("ScriptName"), InEntryIndex);
	}
	return PythonizeName(Name, EPythonizeNameCase::Upper);
}

bool ShouldExportEnumEntry(const UEnum* InEnum, const int32 InEntryIndex)
{
	if (InEnum->HasMetaData(TEXT("Hidden"), InEntryIndex) || InEnum->HasMetaData(TEXT("ScriptNoExport"), InEntryIndex))
	{
		return false;
	}
	// The header tool's implicit last "<Enum>_MAX" entry is not part of the script API.
	if (InEntryIndex == InEnum->NumEnums() - 1)
	{
		const FString Name = InEnum->GetNameStringByIndex(InEntryIndex);
		const std::u16string Text = MakeStd(Name);
		// The suffix test is case-sensitive and applies to the last entry alone: an earlier entry
		// ending in "MAX" or a last one named "Max" is still exported.
		if (Text.size() >= 3 && Text.compare(Text.size() - 3, 3, u"MAX") == 0)
		{
			return false;
		}
	}
	return true;
}

bool ShouldExportFunction(const UFunction* InFunc)
{
	// Either flag is enough, so events that are not callable from Blueprint also pass. The
	// metadata below counts by its presence, whatever its value.
	if (!InFunc->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintEvent))
	{
		return false;
	}
	return !InFunc->HasMetaData(TEXT("ScriptNoExport")) && !InFunc->HasMetaData(TEXT("BlueprintInternalUseOnly"));
}

bool ShouldExportProperty(const FProperty* InProp)
{
	return InProp->HasAnyPropertyFlags(CPF_BlueprintVisible | CPF_Edit) && !InProp->HasMetaData(TEXT("ScriptNoExport"));
}

// The stricter of the two read-only tests: either flag blocks writing. A property with both
// CPF_Edit and CPF_BlueprintReadOnly is read-only here but writable according to
// IsReadOnlyEditorProperty.
bool IsReadOnlyProperty(const FProperty* InProp)
{
	return InProp->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_EditConst);
}

bool IsReadOnlyEditorProperty(const FProperty* InProp)
{
	return InProp->HasAnyPropertyFlags(CPF_EditConst)
		|| (InProp->HasAnyPropertyFlags(CPF_BlueprintReadOnly) && !InProp->HasAnyPropertyFlags(CPF_Edit));
}

// Together with IsOutputParameter this sorts parameters by flags, and one parameter may be both. A
// plain `T&` has only CPF_OutParm and is output only; with CPF_ReferenceParm added it is input and
// output; with CPF_ConstParm it is input only. The return value is output only.
bool IsInputParameter(const FProperty* InParam)
{
	if (InParam->HasAnyPropertyFlags(CPF_ReturnParm))
	{
		return false;
	}
	return !InParam->HasAnyPropertyFlags(CPF_OutParm) || InParam->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ConstParm);
}

bool IsOutputParameter(const FProperty* InParam)
{
	if (InParam->HasAnyPropertyFlags(CPF_ReturnParm))
	{
		return true;
	}
	return InParam->HasAnyPropertyFlags(CPF_OutParm) && !InParam->HasAnyPropertyFlags(CPF_ConstParm);
}

FString GetFieldTooltip(const UField* InField)
{
	return InField->HasMetaData(TEXT("ToolTip")) ? InField->GetMetaData(TEXT("ToolTip")) : FString();
}

FString GetPropertyTooltip(const FProperty* InProp)
{
	return InProp->HasMetaData(TEXT("ToolTip")) ? InProp->GetMetaData(TEXT("ToolTip")) : FString();
}

// Builds the type name shown in docstrings, recursing into containers, for example "Map[str,
// Array[int32]]". Integers of every width read "int32", both floating-point widths read "float",
// and unhandled kinds read "object".
FString GetPropertyTypePythonName(const FProperty* InProp)
{
	if (CastField<const FBoolProperty>(InProp))
	{
		return TEXT("bool");
	}
	if (const FEnumProperty* EnumProp = CastField<const FEnumProperty>(InProp))
	{
		return GetEnumPythonName(EnumProp->GetEnum());
	}
	// This must come before the numeric test: a byte property is numeric too, and an enum stored
	// in one would otherwise be reported as "int32".
	if (const FByteProperty* ByteProp = CastField<const FByteProperty>(InProp); ByteProp && ByteProp->Enum)
	{
		return GetEnumPythonName(ByteProp->Enum);
	}
	if (const FNumericProperty* NumProp = CastField<const FNumericProperty>(InProp))
	{
		return NumProp->IsFloatingPoint() ? FString(TEXT("float")) : FString(TEXT("int32"));
	}
	if (CastField<const FStrProperty>(InProp))
	{
		return TEXT("str");
	}
	if (CastField<const FNameProperty>(InProp))
	{
		return TEXT("Name");
	}
	if (CastField<const FTextProperty>(InProp))
	{
		return TEXT("Text");
	}
	if (const FStructProperty* StructProp = CastField<const FStructProperty>(InProp))
	{
		return GetTypePythonName(StructProp->Struct);
	}
	if (const FObjectPropertyBase* ObjProp = CastField<const FObjectPropertyBase>(InProp))
	{
		return GetTypePythonName(ObjProp->PropertyClass);
	}
	if (const FArrayProperty* ArrayProp = CastField<const FArrayProperty>(InProp))
	{
		return FString(TEXT("Array[")) + GetPropertyTypePythonName(ArrayProp->Inner) + TEXT("]");
	}
	if (const FSetProperty* SetProp = CastField<const FSetProperty>(InProp))
	{
		return FString(TEXT("Set[")) + GetPropertyTypePythonName(SetProp->ElementProp) + TEXT("]");
	}
	if (const FMapProperty* MapProp = CastField<const FMapProperty>(InProp))
	{
		return FString(TEXT("Map[")) + GetPropertyTypePythonName(MapProp->KeyProp) + TEXT(", ")
			+ GetPropertyTypePythonName(MapProp->ValueProp) + TEXT("]");
	}
	return TEXT("object");
}

PyObject* ToPyString(const FString& InString)
{
	// -1 selects little-endian and turns off byte order mark detection, so a leading U+FEFF stays
	// part of the text. "surrogatepass" lets unpaired surrogates through instead of raising an
	// error.
	int ByteOrder = -1;
	return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(*InString), InString.Len() * sizeof(TCHAR), "surrogatepass", &ByteOrder);
}

PyObject* ToPyString(const TCHAR* InString)
{
	return ToPyString(FString(InString));
}

// Reverse of ToPyString. On failure it returns false with the Python error still set and leaves
// OutString unchanged.
bool FromPyString(PyObject* InString, FString& OutString)
{
	// Naming the byte order explicitly keeps the encoder from putting a byte order mark in front,
	// which would become an extra first character.
	FPyObjectPtr Bytes = FPyObjectPtr::StealReference(PyUnicode_AsEncodedString(InString, "utf-16-le", "surrogatepass"));
	if (!Bytes)
	{
		return false;
	}
	// Counts UTF-16 code units, not characters: one outside the basic plane counts as two.
	const Py_ssize_t NumChars = PyBytes_GET_SIZE(Bytes.Get()) / static_cast<Py_ssize_t>(sizeof(TCHAR));
	OutString = FString(static_cast<int32>(NumChars), reinterpret_cast<const TCHAR*>(PyBytes_AS_STRING(Bytes.Get())));
	return true;
}

// Encodes by hand without calling Python, so it leaves any pending Python error alone.
std::string ToUtf8(const FString& InString)
{
	std::string Result;
	Result.reserve(InString.Len());
	const std::u16string Text = MakeStd(InString);
	for (size_t Index = 0; Index < Text.size(); ++Index)
	{
		uint32 CodePoint = Text[Index];
		// Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
		// 0x200 = 0x1F600, which is then written as the four bytes F0 9F 98 80. The extra
		// increment skips the second half.
		if (CodePoint >= 0xD800 && CodePoint < 0xDC00 && Index + 1 < Text.size() && Text[Index + 1] >= 0xDC00 && Text[Index + 1] < 0xE000)
		{
			CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Text[Index + 1] - 0xDC00);
			++Index;
		}
		if (CodePoint < 0x80)
		{
			Result.push_back(static_cast<char>(CodePoint));
		}
		else if (CodePoint < 0x800)
		{
			Result.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
			Result.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else if (CodePoint < 0x10000)
		{
			Result.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
			Result.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Result.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
		else
		{
			Result.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
			Result.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
			Result.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
			Result.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
		}
	}
	return Result;
}

// Never reports failure: malformed bytes turn into replacement characters, and any Python error is
// cleared and gives an empty string. InText must not be null, since its length is measured with
// strlen.
FString FromUtf8(const char* InText)
{
	FString Result;
	FPyObjectPtr Text = FPyObjectPtr::StealReference(PyUnicode_DecodeUTF8(InText, static_cast<Py_ssize_t>(strlen(InText)), "replace"));
	if (!Text || !FromPyString(Text.Get(), Result))
	{
		PyErr_Clear();
	}
	return Result;
}

namespace
{
	/** Kept in front of each block so that the alignment is known when it is freed. */
	struct alignas(16) FValueMemoryHeader
	{
		size_t Alignment;
	};
}

// Returns zeroed memory for one value, with at least 16-byte alignment and at least one byte of
// size. A whole alignment unit is reserved in front, so the value stays aligned and the header
// fits just before it. Size 100 with alignment 64 allocates 164 bytes, with the header at offset
// 48 and the value at 64.
void* AllocateValueMemory(const int32 InSize, const int32 InAlignment)
{
	const size_t Alignment = static_cast<size_t>(InAlignment > 16 ? InAlignment : 16);
	const size_t Size = static_cast<size_t>(InSize > 0 ? InSize : 1);
	uint8* Block = static_cast<uint8*>(::operator new(Alignment + Size, std::align_val_t(Alignment)));
	std::memset(Block, 0, Alignment + Size);
	reinterpret_cast<FValueMemoryHeader*>(Block + Alignment - sizeof(FValueMemoryHeader))->Alignment = Alignment;
	return Block + Alignment;
}

// Accepts null, or a pointer exactly as AllocateValueMemory returned it. It releases bytes only,
// so a value that needs destruction must be destroyed before this call.
void FreeValueMemory(void* InMemory)
{
	if (InMemory)
	{
		uint8* Data = static_cast<uint8*>(InMemory);
		// The stored alignment serves twice: it is the distance back to the block's start, and the
		// aligned delete must receive the same alignment as the allocation.
		const size_t Alignment = reinterpret_cast<FValueMemoryHeader*>(Data - sizeof(FValueMemoryHeader))->Alignment;
		::operator delete(Data - Alignment, std::align_val_t(Alignment));
	}
}

// Reports None as "None" instead of its type name "NoneType". The returned text belongs to the
// type, so the caller must not free it.
const char* GetPyTypeName(PyObject* InObject)
{
	return InObject == Py_None ? "None" : Py_TYPE(InObject)->tp_name;
}
}
