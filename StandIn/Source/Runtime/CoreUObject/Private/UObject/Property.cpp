/*
 * Implements reflected properties, which describe a value by offset, element size and array length
 * and can compare, copy, hash, print and parse it in raw memory. The base class does the
 * addressing and supplies byte-wise defaults; types that need more override them. Import runs from
 * ImportText_Direct into the type's ImportValueText, which returns the position after the value,
 * or null on failure. Struct values recurse into their members with PPF_Delimited set, so nested
 * strings are quoted on export and end at their own token on import. The token readers at the top
 * serve these parsers.
 */
#include "UObject/UnrealType.h"
#include "UObject/EnumProperty.h"
#include "UObject/TextProperty.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include "UObject/PropertyText.h"

#include <cstring>
#include <new>

using namespace UE::CoreUObject::Private;

/*-----------------------------------------------------------------------------
	Token reading
-----------------------------------------------------------------------------*/

namespace UE::CoreUObject::Private
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		// The terminating zero is not whitespace, so the loop cannot run past the end of the text.
		while (*Buffer == TEXT(' ') || *Buffer == TEXT('\t') || *Buffer == TEXT('\r') || *Buffer == TEXT('\n'))
		{
			++Buffer;
		}
		return Buffer;
	}

	// Reads one quoted or bare token and returns the position after it, or null. An empty quoted
	// string succeeds with an empty token, while an empty bare token is a failure; callers that
	// accept a missing value rely on that difference.
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& OutToken, bool bDottedNames)
	{
		OutToken.Reset();
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT('"'))
		{
			++Buffer;
			while (*Buffer && *Buffer != TEXT('"'))
			{
				// The look at Buffer[1] keeps a backslash at the very end from stepping over the
				// terminating zero.
				if (*Buffer == TEXT('\\') && Buffer[1])
				{
					++Buffer;
					switch (*Buffer)
					{
					case TEXT('n'): OutToken.AppendChar(TEXT('\n')); break;
					case TEXT('t'): OutToken.AppendChar(TEXT('\t')); break;
					case TEXT('r'): OutToken.AppendChar(TEXT('\r')); break;
					// An escaped quote or backslash stands for itself, which undoes what
					// AppendQuoted writes.
					default: OutToken.AppendChar(*Buffer); break;
					}
				}
				else
				{
					OutToken.AppendChar(*Buffer);
				}
				++Buffer;
			}
			// The text ended before the closing quote, so the token is incomplete and is refused.
			if (*Buffer != TEXT('"'))
			{
				return nullptr;
			}
			return Buffer + 1;
		}
		while (*Buffer)
		{
			const TCHAR Ch = *Buffer;
			// Commas, brackets, equals signs and spaces are not word characters, which is how a
			// bare value inside a struct ends. Characters above 0x7F are accepted so that names in
			// other scripts stay whole.
			const bool bWordChar = (Ch >= TEXT('a') && Ch <= TEXT('z')) || (Ch >= TEXT('A') && Ch <= TEXT('Z')) || (Ch >= TEXT('0') && Ch <= TEXT('9'))
				|| Ch == TEXT('_') || Ch == TEXT('-') || Ch == TEXT('+') || Ch > 0x7F;
			// Keeps an object path such as "/Script/Game.MyActor:Health" or a scoped enumerator
			// such as "E::A" in one token. Without the flag, "E::A" would end after "E".
			const bool bDottedChar = bDottedNames && (Ch == TEXT('.') || Ch == TEXT('/') || Ch == TEXT(':') || Ch == TEXT('\''));
			if (!bWordChar && !bDottedChar)
			{
				break;
			}
			OutToken.AppendChar(Ch);
			++Buffer;
		}
		return OutToken.IsEmpty() ? nullptr : Buffer;
	}

	// Writes the quoted form that ReadToken reads back: the value a"b becomes "a\"b", so its inner
	// quote does not end the token early.
	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out.AppendChar(TEXT('"'));
		for (TCHAR Ch : Value)
		{
			switch (Ch)
			{
			case TEXT('"'): Out += TEXT("\\\""); break;
			case TEXT('\\'): Out += TEXT("\\\\"); break;
			case TEXT('\n'): Out += TEXT("\\n"); break;
			case TEXT('\t'): Out += TEXT("\\t"); break;
			case TEXT('\r'): Out += TEXT("\\r"); break;
			default: Out.AppendChar(Ch); break;
			}
		}
		Out.AppendChar(TEXT('"'));
	}
}

// Copies a number's characters into OutToken and returns the position after them. "-12)" gives
// "-12" and stops at the bracket; "1.5e-3f" gives "1.5e-3" and steps over the suffix. Only the
// presence of a digit is checked, and conversion is left to the caller.
const TCHAR* ReadNumericToken(const TCHAR* Buffer, bool bAllowFloat, FString& OutToken)
{
	OutToken.Reset();
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor == TEXT('+') || *Cursor == TEXT('-'))
	{
		OutToken.AppendChar(*Cursor++);
	}
	bool bDigits = false;
	// Past the leading sign, a plus or minus belongs to the number only right after an exponent
	// letter, so "1e-3" is read whole but "1-3" stops after "1". A sign met here has at least one
	// consumed character before it, so Cursor[-1] stays inside the buffer.
	while ((*Cursor >= TEXT('0') && *Cursor <= TEXT('9')) || (bAllowFloat && (*Cursor == TEXT('.') || *Cursor == TEXT('e') || *Cursor == TEXT('E')
		|| ((*Cursor == TEXT('-') || *Cursor == TEXT('+')) && (Cursor[-1] == TEXT('e') || Cursor[-1] == TEXT('E'))))))
	{
		bDigits = bDigits || (*Cursor >= TEXT('0') && *Cursor <= TEXT('9'));
		OutToken.AppendChar(*Cursor++);
	}
	if (bAllowFloat && (*Cursor == TEXT('f') || *Cursor == TEXT('F')))
	{
		++Cursor;
	}
	// A lone sign, dot or exponent letter has no digit and is no number.
	return bDigits ? Cursor : nullptr;
}

/*-----------------------------------------------------------------------------
	Field classes
-----------------------------------------------------------------------------*/

IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)
IMPLEMENT_FIELD(FByteProperty)
IMPLEMENT_FIELD(FBoolProperty)
IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FTextProperty)
IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FStructProperty)
IMPLEMENT_FIELD(FEnumProperty)
IMPLEMENT_FIELD(FArrayProperty)
IMPLEMENT_FIELD(FMapProperty)
IMPLEMENT_FIELD(FSetProperty)

/*-----------------------------------------------------------------------------
	FProperty
-----------------------------------------------------------------------------*/

FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FField(InOwner, InName, InObjectFlags)
{
}

FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
	: FField(InOwner, InName, InObjectFlags)
	, PropertyFlags(InFlags)
	, Offset_Internal(InOffset)
{
	// Registers the property with its owner while only the base part is constructed.
	// AddCppProperty implementations may therefore keep the pointer, but must not rely on the
	// derived type or its fields yet. The constructor without an offset does not register at all.
	if (InOwner.IsUObject())
	{
		UField* OwnerField = Cast<UField>(InOwner.ToUObject());
		checkf(OwnerField, TEXT("Property %s must belong to a struct"), *InName.ToString());
		OwnerField->AddCppProperty(this);
	}
	else if (FField* OwnerField = InOwner.ToField())
	{
		OwnerField->AddCppProperty(this);
	}
}

// Turns a container address into the address of one array element. With an offset of 16 and
// elements of 4 bytes, index 2 lies at 16 + 4 * 2 = 24 bytes from the start.
void* FProperty::ContainerVoidPtrToValuePtrInternal(void* ContainerPtr, int32 ArrayIndex) const
{
	checkf(ArrayIndex >= 0 && ArrayIndex < ArrayDim, TEXT("%s: array index %d out of range (%d)"), *GetName(), ArrayIndex, ArrayDim);
	checkf(ContainerPtr, TEXT("%s: null container"), *GetName());
	// For a property of a class the container has to be the object itself, so its type can be
	// checked. For structs and functions the memory carries no type, and the caller must pass the
	// right block.
	if (UClass* OwnerClass = Cast<UClass>(Owner.ToUObject()))
	{
		UObject* ContainerObject = (UObject*)ContainerPtr;
		checkf(ContainerObject->IsA(OwnerClass), TEXT("%s: the container is not an object of class %s"), *GetFullName(), *OwnerClass->GetName());
	}
	return (uint8*)ContainerPtr + Offset_Internal + ElementSize * ArrayIndex;
}

void* FProperty::ContainerUObjectPtrToValuePtrInternal(UObject* ContainerPtr, int32 ArrayIndex) const
{
	return ContainerVoidPtrToValuePtrInternal(ContainerPtr, ArrayIndex);
}

bool FProperty::IsInContainer(const UStruct* ContainerClass) const
{
	UStruct* OwnerStruct = GetOwnerStruct();
	// Inherited properties count too: a container type derived from the owner also holds this
	// property.
	return ContainerClass && OwnerStruct && ContainerClass->IsChildOf(OwnerStruct);
}

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// A null B is handed on as "no value to compare with". Bool, string, text and object
	// properties read it as false, empty or null, whereas struct properties report a difference.
	return Identical(ContainerPtrToValuePtr<uint8>(A, ArrayIndex), B ? ContainerPtrToValuePtr<uint8>(B, ArrayIndex) : nullptr, PortFlags);
}

uint32 FProperty::GetValueTypeHash(const void* Src) const
{
	// The same hash for all values agrees with any notion of equality but does not spread keys;
	// types that need a useful hash override this.
	return 0;
}

bool FProperty::SameType(const FProperty* Other) const
{
	// Compares the exact class. The overrides call this first, and only its success makes their
	// static_cast of Other valid; it also covers a null Other.
	return Other && GetClass() == Other->GetClass();
}

void FProperty::InitializeValueInternal(void* Dest) const
{
	// Clears the full GetSize(), whereas ClearValueInternal resets a single element. Both suit
	// only types for which zero bytes are a valid value; types with constructors must override
	// them.
	std::memset(Dest, 0, (size_t)GetSize());
}

void FProperty::ClearValueInternal(void* Data) const
{
	std::memset(Data, 0, (size_t)ElementSize);
}

void FProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	// A plain byte copy, so it fits only types without ownership, and the two ranges must not
	// overlap.
	std::memcpy(Dest, Src, (size_t)(Count * ElementSize));
}

bool FProperty::ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// A value is written when there is no Delta, when Delta is the same address as Data, or when
	// the two differ. Otherwise ValueStr is untouched and the result is false, which lets a caller
	// tell "same as the default" from a value that exports as empty text.
	if (Data == Delta || !Delta || !Identical(Data, Delta, PortFlags))
	{
		ExportValueText(ValueStr, Data, Delta, Parent, PortFlags, ExportRootScope);
		return true;
	}
	return false;
}

bool FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	return ExportText_Direct(ValueStr, ContainerPtrToValuePtr<uint8>(Data, Index), Delta ? ContainerPtrToValuePtr<uint8>(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
}

bool FProperty::ValidateImportFlags(uint32 PortFlags, FOutputDevice* ErrorHandler) const
{
	// Defaults text may not set configuration properties: those come from the .ini files only.
	if ((PortFlags & PPF_RestrictImportTypes) && HasAnyPropertyFlags(CPF_Config))
	{
		if (ErrorHandler)
		{
			ErrorHandler->Logf(ELogVerbosity::Warning, TEXT("Import failed for '%s': property is config (Check to see if the property is listed in the DefaultProperties.  It should only be listed in the specific .ini file)"), *GetName());
		}
		return false;
	}
	return true;
}

const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (!Buffer || !ValidateImportFlags((uint32)PortFlags, ErrorText))
	{
		return nullptr;
	}
	// Import into a copy, so that a value that cannot be read leaves the property as it was.
	const int32 Alignment = FMath::Max(GetMinAlignment(), (int32)alignof(void*));
	// The alignment may exceed what plain operator new provides, so the aligned form is used; the
	// matching delete has to be given the same alignment.
	void* Scratch = ::operator new((size_t)GetSize(), std::align_val_t((size_t)Alignment));
	// The buffer must hold constructed values before it can be assigned to. Starting from the
	// current value also means that struct text naming only some members, such as "(X=1)", keeps
	// the others.
	InitializeValue(Scratch);
	CopyCompleteValue(Scratch, PropertyPtr);
	const TCHAR* Result = ImportValueText(Buffer, Scratch, OwnerObject, PortFlags | PPF_UseDeprecatedProperties, ErrorText);
	if (Result)
	{
		CopySingleValue(PropertyPtr, Scratch);
	}
	// Runs after success and failure alike, because the scratch value may own memory such as
	// string data.
	DestroyValue(Scratch);
	::operator delete(Scratch, std::align_val_t((size_t)Alignment));
	return Result;
}

const TCHAR* FProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	return ImportText_Direct(Buffer, ContainerPtrToValuePtr<uint8>(Container), OwnerObject, PortFlags, ErrorText);
}

/*-----------------------------------------------------------------------------
	FByteProperty
-----------------------------------------------------------------------------*/

FByteProperty::FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty_Numeric<uint8>(InOwner, InName, InObjectFlags)
{
}

FByteProperty::FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum)
	: TProperty_Numeric<uint8>(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, Enum(InEnum)
{
}

FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (Enum)
	{
		// A scoped enum is named directly; the other forms are wrapped, as in
		// "TEnumAsByte<EColor>", since an unscoped enum does not by itself occupy one byte.
		if (Enum->GetCppForm() == UEnum::ECppForm::EnumClass)
		{
			return Enum->CppType;
		}
		return FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->CppType);
	}
	return TEXT("uint8");
}

bool FByteProperty::SameType(const FProperty* Other) const
{
	// The same enum is required as well, so bytes of two different enums do not count as one type.
	return FProperty::SameType(Other) && static_cast<const FByteProperty*>(Other)->Enum == Enum;
}

void FByteProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const uint8 Value = *(const uint8*)PropertyValue;
	if (Enum)
	{
		const FString Name = Enum->GetNameStringByValue(Value);
		// A value without an enumerator is written as a number: 200 becomes "200".
		ValueStr += Name.IsEmpty() ? FString::Printf(TEXT("%d"), (int32)Value) : Name;
		return;
	}
	ValueStr += FString::Printf(TEXT("%d"), (int32)Value);
}

const TCHAR* FByteProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (Enum)
	{
		FString Token;
		// Names are tried first. If the token is no enumerator, the numeric import starts again
		// from the original Buffer, so a number is accepted here even when the enum does not list
		// it.
		if (const TCHAR* End = ReadToken(Buffer, Token, /*bDottedNames*/ true))
		{
			const int32 Index = Enum->GetIndexByNameString(Token);
			if (Index != INDEX_NONE)
			{
				*(uint8*)PropertyValue = (uint8)Enum->GetValueByIndex(Index);
				return End;
			}
		}
	}
	return TProperty_Numeric<uint8>::ImportValueText(Buffer, PropertyValue, OwnerObject, PortFlags, ErrorText);
}

/*-----------------------------------------------------------------------------
	FBoolProperty
-----------------------------------------------------------------------------*/

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ElementSize = sizeof(bool);
}

FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
{
	// Bit fields are refused, so a value is a whole bool and the bit mask is not needed
	// afterwards.
	checkf(bIsNativeBool && InElementSize == sizeof(bool), TEXT("%s: only native bool properties are supported"), *InName.ToString());
	ElementSize = sizeof(bool);
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A missing B compares as false, the value zeroed memory would hold.
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : false);
}

void FBoolProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		((bool*)Dest)[Index] = ((const bool*)Src)[Index];
	}
}

void FBoolProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const bool bValue = GetPropertyValue(PropertyValue);
	// C++ needs the lower-case keywords. Both spellings can be read back, because the import
	// ignores case.
	if (PortFlags & PPF_ExportCpp)
	{
		ValueStr += bValue ? TEXT("true") : TEXT("false");
	}
	else
	{
		ValueStr += bValue ? TEXT("True") : TEXT("False");
	}
}

const TCHAR* FBoolProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (End)
	{
		// The whole token must match, so "10" or "Trueish" is rejected rather than read by its
		// first characters.
		if (Token == TEXT("1") || Token.Equals(TEXT("True"), ESearchCase::IgnoreCase) || Token.Equals(TEXT("Yes"), ESearchCase::IgnoreCase))
		{
			SetPropertyValue(PropertyValue, true);
			return End;
		}
		if (Token == TEXT("0") || Token.Equals(TEXT("False"), ESearchCase::IgnoreCase) || Token.Equals(TEXT("No"), ESearchCase::IgnoreCase))
		{
			SetPropertyValue(PropertyValue, false);
			return End;
		}
	}
	if (ErrorText)
	{
		ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: '%s' is not a valid bool value"), *GetName(), Buffer);
	}
	return nullptr;
}

/*-----------------------------------------------------------------------------
	FStrProperty, FNameProperty, FTextProperty
-----------------------------------------------------------------------------*/

bool FStrProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FString& ValueA = GetPropertyValue(A);
	// With nothing to compare against, the default is the empty string. Otherwise "Abc" and "abc"
	// count as different.
	if (!B)
	{
		return ValueA.IsEmpty();
	}
	return ValueA.Equals(GetPropertyValue(B), ESearchCase::CaseSensitive);
}

void FStrProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString& Value = GetPropertyValue(PropertyValue);
	// Quotes are needed only inside a list. On its own the string is written raw, because the
	// undelimited import takes the entire buffer.
	if (PortFlags & PPF_Delimited)
	{
		AppendQuoted(ValueStr, Value);
	}
	else
	{
		ValueStr += Value;
	}
}

const TCHAR* FStrProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (!(PortFlags & PPF_Delimited))
	{
		// Everything up to the end is the value, including spaces and quotes, and the returned
		// position is the terminating zero.
		SetPropertyValue(PropertyValue, FString(Buffer));
		return Buffer + FCString::Strlen(Buffer);
	}
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token, /*bDottedNames*/ true);
	if (!End)
	{
		// An empty bare value inside a list is an empty string.
		const TCHAR* Cursor = SkipWhitespace(Buffer);
		if (IsValueTerminator(*Cursor))
		{
			SetPropertyValue(PropertyValue, FString());
			// The terminator is not consumed, because the enclosing parser still has to see it. A
			// quoted empty string does not come this way, as ReadToken succeeds on it.
			return Cursor;
		}
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing string value in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	SetPropertyValue(PropertyValue, Token);
	return End;
}

void FNameProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString Value = GetPropertyValue(PropertyValue).ToString();
	if (PortFlags & PPF_Delimited)
	{
		AppendQuoted(ValueStr, Value);
	}
	else
	{
		ValueStr += Value;
	}
}

const TCHAR* FNameProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (!(PortFlags & PPF_Delimited))
	{
		SetPropertyValue(PropertyValue, FName(Buffer));
		return Buffer + FCString::Strlen(Buffer);
	}
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token, /*bDottedNames*/ true);
	if (!End)
	{
		// Unlike a string, a name may not be left out: an empty bare value is an error here.
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing name value in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	SetPropertyValue(PropertyValue, FName(*Token));
	return End;
}

bool FTextProperty::Identical_Implementation(const FText& ValueA, const FText& ValueB, uint32 PortFlags)
{
	// Compares the displayed strings only, so two texts with different localisation keys but the
	// same wording are identical.
	return ValueA.ToString().Equals(ValueB.ToString(), ESearchCase::CaseSensitive);
}

bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FText& ValueA = GetPropertyValue(A);
	if (!B)
	{
		return ValueA.IsEmpty();
	}
	return Identical_Implementation(ValueA, GetPropertyValue(B), PortFlags);
}

uint32 FTextProperty::GetValueTypeHash(const void* Src) const
{
	// Hashes the same displayed string that Identical compares, so equal texts get equal hashes.
	// Changing one of the two means changing the other.
	return GetTypeHash(GetPropertyValue(Src).ToString());
}

void FTextProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FString Value = GetPropertyValue(PropertyValue).ToString();
	if (PortFlags & PPF_Delimited)
	{
		AppendQuoted(ValueStr, Value);
	}
	else
	{
		ValueStr += Value;
	}
}

const TCHAR* FTextProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	// INVTEXT("...") is a culture invariant text.
	if (FCString::Strncmp(Cursor, TEXT("INVTEXT("), 8) == 0)
	{
		FString Token;
		// The prefix is 8 characters long, so Cursor + 8 is the start of the argument. This form
		// is looked for before the delimiter flag, so it works both inside a list and as a whole
		// value; plain text that begins with the prefix is parsed as this form too.
		const TCHAR* End = ReadToken(Cursor + 8, Token);
		End = End ? SkipWhitespace(End) : nullptr;
		if (!End || *End != TEXT(')'))
		{
			if (ErrorText)
			{
				ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: malformed INVTEXT in '%s'"), *GetName(), Buffer);
			}
			return nullptr;
		}
		SetPropertyValue(PropertyValue, FText::AsCultureInvariant(Token));
		return End + 1;
	}
	if (!(PortFlags & PPF_Delimited))
	{
		SetPropertyValue(PropertyValue, FText::FromString(FString(Buffer)));
		return Buffer + FCString::Strlen(Buffer);
	}
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token, /*bDottedNames*/ true);
	if (!End)
	{
		// Cursor is already past leading whitespace, so an empty list entry becomes the empty text
		// and the terminator is left for the caller.
		if (IsValueTerminator(*Cursor))
		{
			SetPropertyValue(PropertyValue, FText::GetEmpty());
			return Cursor;
		}
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing text value in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	SetPropertyValue(PropertyValue, FText::FromString(Token));
	return End;
}

/*-----------------------------------------------------------------------------
	Object and class properties
-----------------------------------------------------------------------------*/

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ElementSize = sizeof(UObject*);
}

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UClass* InClass)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, PropertyClass(InClass)
{
	ElementSize = sizeof(UObject*);
}

bool FObjectPropertyBase::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Compares references, not contents: two equal-looking objects differ. A missing B stands for
	// a null reference.
	return GetObjectPropertyValue(A) == (B ? GetObjectPropertyValue(B) : nullptr);
}

bool FObjectPropertyBase::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FObjectPropertyBase*>(Other)->PropertyClass == PropertyClass;
}

bool FObjectPropertyBase::AllowObjectValue(UObject* Value) const
{
	// Null can be stored in any object property, and without a PropertyClass there is no
	// restriction.
	return !Value || !PropertyClass || Value->IsA(PropertyClass);
}

void FObjectPropertyBase::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	UObject* Value = GetObjectPropertyValue(PropertyValue);
	// Writes the path that the import looks up again; a null reference becomes "None", which the
	// import turns back into null.
	ValueStr += Value ? Value->GetPathName() : FString(TEXT("None"));
}

const TCHAR* FObjectPropertyBase::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token, /*bDottedNames*/ true);
	if (!End)
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing object path in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	// Tested before the look-up, so that clearing a reference is not mistaken for an object that
	// cannot be found.
	if (Token.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		SetObjectPropertyValue(PropertyValue, nullptr);
		return End;
	}
	// Searches objects already in memory and loads nothing, so a valid path to an unloaded object
	// fails here.
	UObject* Found = StaticFindObject(nullptr, nullptr, *Token);
	if (!Found || !AllowObjectValue(Found))
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: no suitable object '%s'"), *GetName(), *Token);
		}
		return nullptr;
	}
	SetObjectPropertyValue(PropertyValue, Found);
	return End;
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TProperty<UObject*, FObjectPropertyBase>(InOwner, InName, InObjectFlags)
{
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UClass* InClass)
	: TProperty<UObject*, FObjectPropertyBase>(InOwner, InName, InObjectFlags, InOffset, InFlags)
{
	// Assigned in the body because the field belongs to FObjectPropertyBase and the TProperty
	// constructor used above takes no class.
	PropertyClass = InClass;
}

FString FObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	const FString ClassName = PropertyClass ? PropertyClass->GetStructCPPName() : FString(TEXT("UObject"));
	// The flag decides the spelling: for AActor the result is "TObjectPtr<AActor>" with it and
	// "AActor*" without.
	if (HasAllPropertyFlags(CPF_TObjectPtr))
	{
		return FString::Printf(TEXT("TObjectPtr<%s>"), *ClassName);
	}
	return ClassName + TEXT("*");
}

FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FObjectProperty(InOwner, InName, InObjectFlags)
{
}

// Two classes are in play. PropertyClass is the type of the referenced object, UClass unless
// given; MetaClass limits which classes may be stored. For TSubclassOf<AActor> they are UClass and
// AActor.
FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UClass* InMetaClass, UClass* InClassType)
	: FObjectProperty(InOwner, InName, InObjectFlags, InOffset, InFlags, InClassType ? InClassType : UClass::StaticClass())
	, MetaClass(InMetaClass)
{
}

FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (HasAnyPropertyFlags(CPF_UObjectWrapper) && MetaClass)
	{
		return FString::Printf(TEXT("TSubclassOf<%s>"), *MetaClass->GetStructCPPName());
	}
	return FObjectProperty::GetCPPType(ExtendedTypeText, CPPExportFlags);
}

bool FClassProperty::SameType(const FProperty* Other) const
{
	return FObjectPropertyBase::SameType(Other) && static_cast<const FClassProperty*>(Other)->MetaClass == MetaClass;
}

bool FClassProperty::AllowObjectValue(UObject* Value) const
{
	if (!Value)
	{
		return true;
	}
	// The value must itself be a class, and if MetaClass is set it must be that class or one
	// derived from it.
	UClass* AsClass = Cast<UClass>(Value);
	return AsClass && (!MetaClass || AsClass->IsChildOf(MetaClass));
}

/*-----------------------------------------------------------------------------
	FStructProperty
-----------------------------------------------------------------------------*/

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, Struct(InStruct)
{
	checkf(Struct, TEXT("Struct property %s without a struct"), *InName.ToString());
	// The size is read once, so the struct has to know its final size before a property of its
	// type is created.
	ElementSize = Struct->GetStructureSize();
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Struct->GetStructCPPName();
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Structs have no built-in default to compare with, so a missing B counts as different.
	if (!B)
	{
		return false;
	}
	return Struct->CompareScriptStruct(A, B, PortFlags);
}

bool FStructProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FStructProperty*>(Other)->Struct == Struct;
}

bool FStructProperty::HasDestructor() const
{
	// The native operations know whether the C++ type has a destructor. Without them the answer
	// comes from the struct's chain of properties that need destruction.
	UScriptStruct::ICppStructOps* Ops = Struct->GetCppStructOps();
	return Ops ? Ops->HasDestructor() : Struct->DestructorLink != nullptr;
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct->GetMinAlignment();
}

uint32 FStructProperty::GetValueTypeHash(const void* Src) const
{
	return Struct->GetStructTypeHash(Src);
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	// Initialising and destroying cover the whole static array through ArrayDim, while
	// ClearValueInternal handles one element.
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::ClearValueInternal(void* Data) const
{
	Struct->ClearScriptStruct(Data, 1);
}

void FStructProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	Struct->CopyScriptStruct(Dest, Src, Count);
}

void FStructProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// Produces text such as (X=1,Name="A",Slots[0]=5,Slots[1]=7). Only members with more than one
	// element get an index, and the import accepts the same form.
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (FProperty* Inner = Struct->PropertyLink; Inner; Inner = Inner->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Inner->ArrayDim; ++Index)
		{
			if (!bFirst)
			{
				ValueStr += TEXT(",");
			}
			bFirst = false;
			ValueStr += Inner->GetName();
			if (Inner->ArrayDim > 1)
			{
				ValueStr += FString::Printf(TEXT("[%d]"), Index);
			}
			ValueStr += TEXT("=");
			// A null default is passed for each member, so members are written in full whether or
			// not they hold default values. PPF_Delimited makes strings quoted; without it a comma
			// inside one would end the value on import.
			Inner->ExportTextItem_Direct(ValueStr, (const uint8*)PropertyValue + Inner->GetOffset_ForInternal() + Index * Inner->ElementSize, nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		}
	}
	ValueStr += TEXT(")");
}

const TCHAR* FStructProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	if (*Cursor != TEXT('('))
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: struct value must start with '(' in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	Cursor = SkipWhitespace(Cursor + 1);
	while (*Cursor && *Cursor != TEXT(')'))
	{
		FString MemberName;
		// Dotted names are off, and a bracket or equals sign ends the token, so "Slots[1]=7"
		// yields "Slots" with AfterName at the bracket.
		const TCHAR* AfterName = ReadToken(Cursor, MemberName);
		int32 Index = 0;
		if (AfterName && *AfterName == TEXT('['))
		{
			// For "Slots[1]=7" Atoi reads 1 and stops at the bracket; the loop then moves
			// AfterName on to the equals sign. A missing closing bracket sets AfterName to null,
			// which the check below reports.
			Index = FCString::Atoi(AfterName + 1);
			while (*AfterName && *AfterName != TEXT(']'))
			{
				++AfterName;
			}
			AfterName = *AfterName ? AfterName + 1 : nullptr;
		}
		AfterName = AfterName ? SkipWhitespace(AfterName) : nullptr;
		if (!AfterName || *AfterName != TEXT('='))
		{
			if (ErrorText)
			{
				ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: expected Member=Value in '%s'"), *GetName(), Buffer);
			}
			return nullptr;
		}
		FProperty* Member = Struct->FindPropertyByName(FName(*MemberName));
		// The index comes from the text and feeds the address computed below, so it must be within
		// the member's array. An unknown member fails the whole struct instead of being skipped.
		if (!Member || Index < 0 || Index >= Member->ArrayDim)
		{
			if (ErrorText)
			{
				ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: struct %s has no member %s"), *GetName(), *Struct->GetName(), *MemberName);
			}
			return nullptr;
		}
		// PPF_Delimited makes a string member stop at its own token instead of taking the rest of
		// the buffer. Members read before a failure have already been written to PropertyValue;
		// ImportText_Direct hides that by working on a scratch copy, but a direct caller of
		// ImportValueText would see them.
		Cursor = Member->ImportText_Direct(AfterName + 1, (uint8*)PropertyValue + Member->GetOffset_ForInternal() + Index * Member->ElementSize, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		if (!Cursor)
		{
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor);
		// The comma is optional and may also trail, so "(X=1 Y=2)" and "(X=1,)" are both read.
		if (*Cursor == TEXT(','))
		{
			Cursor = SkipWhitespace(Cursor + 1);
		}
	}
	// The loop also stops at the end of the text, so a missing bracket means the value was cut
	// short.
	if (*Cursor != TEXT(')'))
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing ')' in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	return Cursor + 1;
}

/*-----------------------------------------------------------------------------
	FEnumProperty
-----------------------------------------------------------------------------*/

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, UEnum* InEnum)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, Enum(InEnum)
{
}

FEnumProperty::~FEnumProperty()
{
	// The inner property registered through AddCppProperty belongs to this one. It is null if none
	// was added, which delete accepts, but comparing, hashing and text conversion need it to be
	// there.
	delete UnderlyingProp;
}

void FEnumProperty::AddCppProperty(FProperty* Inner)
{
	// Called from the inner property's constructor: its type is not complete yet, so it is
	// taken as it is, and the element size is set by whoever creates it.
	checkf(!UnderlyingProp, TEXT("%s already has an underlying property"), *GetName());
	UnderlyingProp = static_cast<FNumericProperty*>(Inner);
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? Enum->CppType : FString(TEXT("uint8"));
}

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return UnderlyingProp->Identical(A, B, PortFlags);
}

bool FEnumProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FEnumProperty*>(Other)->Enum == Enum;
}

int32 FEnumProperty::GetMinAlignment() const
{
	return UnderlyingProp->GetMinAlignment();
}

uint32 FEnumProperty::GetValueTypeHash(const void* Src) const
{
	return UnderlyingProp->GetValueTypeHash(Src);
}

void FEnumProperty::InitializeValueInternal(void* Dest) const
{
	std::memset(Dest, 0, (size_t)GetSize());
}

void FEnumProperty::ClearValueInternal(void* Data) const
{
	// Uses this property's own ElementSize, which has to agree with the underlying property,
	// because both work on the same bytes.
	std::memset(Data, 0, (size_t)ElementSize);
}

void FEnumProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	std::memcpy(Dest, Src, (size_t)(Count * ElementSize));
}

void FEnumProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const int64 Value = UnderlyingProp->GetSignedIntPropertyValue(PropertyValue);
	const FString Name = Enum ? Enum->GetNameStringByValue(Value) : FString();
	// A value that matches no enumerator is written as a plain number.
	ValueStr += Name.IsEmpty() ? FString::Printf(TEXT("%lld"), (long long)Value) : Name;
}

const TCHAR* FEnumProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token, /*bDottedNames*/ true);
	if (!End || !Enum)
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing enum value in '%s'"), *GetName(), Buffer);
		}
		return nullptr;
	}
	int32 EnumIndex = Enum->GetIndexByNameString(Token);
	// A number is accepted only if an enumerator has that value: with A = 0 and B = 5, "5" selects
	// B and "3" is rejected. Tokens with a dot are excluded because Atoi64 would cut "5.9" down to
	// 5.
	if (EnumIndex == INDEX_NONE && Token.IsNumeric() && !Token.Contains(TEXT(".")))
	{
		EnumIndex = Enum->GetIndexByValue(FCString::Atoi64(*Token));
	}
	if (EnumIndex == INDEX_NONE)
	{
		if (ErrorText)
		{
			ErrorText->Logf(ELogVerbosity::Warning, TEXT("In asset '%s', there is an enum property of type '%s' with an invalid value of '%s'"),
				OwnerObject ? *OwnerObject->GetPathName() : TEXT("None"), *Enum->GetName(), *Token);
		}
		return nullptr;
	}
	// The enum supplies a 64-bit value, and the underlying property stores it in its own width.
	UnderlyingProp->SetIntPropertyValue(PropertyValue, Enum->GetValueByIndex(EnumIndex));
	return End;
}

/*-----------------------------------------------------------------------------
	Path look-up
-----------------------------------------------------------------------------*/

FProperty* FindFPropertyByPath(const TCHAR* InFieldPath)
{
	if (!InFieldPath)
	{
		return nullptr;
	}
	const FString Path(InFieldPath);
	int32 Delimiter = INDEX_NONE;
	// Splits at the last delimiter: "/Script/Game.MyActor:Health" gives the owner
	// "/Script/Game.MyActor" and the property "Health". A path without a delimiter names no
	// property.
	if (!Path.FindLastChar(SUBOBJECT_DELIMITER_CHAR, Delimiter))
	{
		return nullptr;
	}
	// Finds only a struct or class already in memory; if there is none, the result is null.
	UStruct* Owner = FindObject<UStruct>(nullptr, *Path.Left(Delimiter));
	return Owner ? Owner->FindPropertyByName(FName(*Path.Mid(Delimiter + 1))) : nullptr;
}
