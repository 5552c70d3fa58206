/*
 * Implements reflected array, map and set values whose element types are known only at run time.
 * Each property passes container work to a table of type-specific operations and element work to
 * the inner properties it owns, which AddCppProperty has to attach before values are compared or
 * converted to text. The script helpers wrap the address of one container and give indexed access
 * to it. The map and set helpers cache element addresses and drop that cache after each change
 * they make. Text import runs through ImportList, which handles brackets and commas while the
 * property supplies the reader for one element.
 */
#include "UObject/UnrealType.h"
#include "UObject/UObjectArray.h"
#include "UObject/PropertyText.h"

#include <new>

using namespace UE::CoreUObject::Private;

namespace UE::CoreUObject::Private
{
	/** A value of a property in its own memory, destroyed with the scope. */
	struct FScopedPropertyValue
	{
		// Alignment is raised to at least that of a pointer: a one-byte property with alignment 1
		// gets 8 on a 64-bit platform.
		explicit FScopedPropertyValue(const FProperty* InProperty)
			: Property(InProperty)
			, Alignment(FMath::Max(InProperty->GetMinAlignment(), (int32)alignof(void*)))
		{
			// At least one byte is requested, even for a property that reports size 0.
			// InitializeValue then makes the raw memory a live value, which the destructor relies
			// on.
			Memory = ::operator new((size_t)FMath::Max(Property->GetSize(), 1), std::align_val_t((size_t)Alignment));
			Property->InitializeValue(Memory);
		}
		~FScopedPropertyValue()
		{
			Property->DestroyValue(Memory);
			::operator delete(Memory, std::align_val_t((size_t)Alignment));
		}
		// A copy would destroy the value and free the memory twice. Code that needs a list of
		// these values therefore stores pointers to them.
		FScopedPropertyValue(const FScopedPropertyValue&) = delete;
		FScopedPropertyValue& operator=(const FScopedPropertyValue&) = delete;

		const FProperty* Property;
		// Kept because the aligned delete has to be given the same alignment as the allocation.
		int32 Alignment;
		void* Memory;
	};

	/** Reads "(" Elements ")" where each element is read by ReadElement; null on failure. */
	template<typename ReadElementType>
	static const TCHAR* ImportList(const FProperty* Property, const TCHAR* Buffer, FOutputDevice* ErrorText, ReadElementType&& ReadElement)
	{
		// On success the result points just behind the closing bracket, so nested lists can
		// continue from there. For "(1,2)" the reader runs at "1" and at "2", and the result
		// points to the end of the text.
		const TCHAR* Cursor = SkipWhitespace(Buffer);
		if (*Cursor != TEXT('('))
		{
			if (ErrorText)
			{
				ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: value must start with '(' in '%s'"), *Property->GetName(), Buffer);
			}
			return nullptr;
		}
		Cursor = SkipWhitespace(Cursor + 1);
		// "()" skips the loop and gives an empty container. The bracket is tested again after each
		// comma, so "(1,2,)" also reads two elements.
		while (*Cursor && *Cursor != TEXT(')'))
		{
			Cursor = ReadElement(Cursor);
			// The reader reports its own errors, so nothing is logged here. Elements read before
			// the failure stay in the container.
			if (!Cursor)
			{
				return nullptr;
			}
			Cursor = SkipWhitespace(Cursor);
			if (*Cursor == TEXT(','))
			{
				Cursor = SkipWhitespace(Cursor + 1);
			}
			else if (*Cursor != TEXT(')'))
			{
				if (ErrorText)
				{
					ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: expected ',' or ')' in '%s'"), *Property->GetName(), Buffer);
				}
				return nullptr;
			}
		}
		// Reached without a bracket when the text ends right after "(" or after a comma, as in
		// "(1,". Text ending after an element, as in "(1", has already failed in the loop.
		if (*Cursor != TEXT(')'))
		{
			if (ErrorText)
			{
				ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: missing ')' in '%s'"), *Property->GetName(), Buffer);
			}
			return nullptr;
		}
		return Cursor + 1;
	}
}

/*-----------------------------------------------------------------------------
	FArrayProperty
-----------------------------------------------------------------------------*/

FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

// The operations table is required, because size, alignment and the lifetime functions below are
// all taken from it.
FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, const FScriptArrayOps* InArrayOps)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, ArrayOps(InArrayOps)
{
	checkf(ArrayOps, TEXT("Array property %s needs the operations of its array type"), *InName.ToString());
	// This is the size of one container object, not of an element in it. It is the step between
	// the entries when the property is a fixed-size C++ array of containers.
	ElementSize = ArrayOps->GetSize();
}

// The property owns the inner property given to AddCppProperty. Deleting null is fine if none was
// attached.
FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

void FArrayProperty::AddCppProperty(FProperty* Property)
{
	checkf(!Inner, TEXT("%s already has an inner property"), *GetName());
	Inner = Property;
}

// The name comes back in two parts. For an array of int32 the result is TArray and
// ExtendedTypeText becomes <int32>. Nested containers work the same way, as the inner name and its
// own extension are joined inside the brackets.
FString FArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText)
	{
		FString InnerExtended;
		FString InnerType = Inner->GetCPPType(&InnerExtended, CPPExportFlags);
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), *InnerType, *InnerExtended);
	}
	return TEXT("TArray");
}

// Arrays are equal if they have the same length and equal elements at the same positions, so order
// counts, unlike for maps and sets.
bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper HelperA(this, A);
	const int32 NumA = HelperA.Num();
	// A missing B stands for an empty array, so A matches only if it has no elements.
	if (!B)
	{
		return NumA == 0;
	}
	FScriptArrayHelper HelperB(this, B);
	if (NumA != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < NumA; ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

bool FArrayProperty::SameType(const FProperty* Other) const
{
	// The base check has to come first: it confirms that Other is of the same property class,
	// which the cast relies on.
	return FProperty::SameType(Other) && Inner && Inner->SameType(static_cast<const FArrayProperty*>(Other)->Inner);
}

int32 FArrayProperty::GetMinAlignment() const
{
	return ArrayOps->GetAlignment();
}

// Handles ArrayDim containers, not the elements of one. With ArrayDim 3 and ElementSize 16 the
// containers are constructed at offsets 0, 16 and 32.
void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ArrayOps->Construct((uint8*)Dest + Index * ElementSize);
	}
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		ArrayOps->Destruct((uint8*)Dest + Index * ElementSize);
	}
}

// Removes the elements but leaves the container constructed, so it can be used again, unlike after
// DestroyValueInternal.
void FArrayProperty::ClearValueInternal(void* Data) const
{
	ArrayOps->Empty(Data, 0);
}

// Assigns rather than constructs, so Dest has to hold live arrays already. Count is the number of
// containers, not of elements.
void FArrayProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		ArrayOps->Assign((uint8*)Dest + Index * ElementSize, (const uint8*)Src + Index * ElementSize);
	}
}

// Writes three integers as (1,2,3) and an empty array as (), the form ImportValueText reads back.
void FArrayProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		// PPF_Delimited makes strings come out quoted, so a comma inside a string is not taken for
		// a separator on import. The null default means elements are not compared with a default
		// value.
		Inner->ExportTextItem_Direct(ValueStr, Helper.GetRawPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FArrayProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	// The old content goes before parsing starts, so a failed import does not restore it.
	Helper.EmptyValues();
	return ImportList(this, Buffer, ErrorText, [&](const TCHAR* Cursor) -> const TCHAR*
	{
		// The element is added first and read in place. If reading fails, the new element stays in
		// the array with whatever was read into it.
		const int32 Index = Helper.AddValue();
		// The address is fetched after AddValue, because growing the array can move its storage.
		return Inner->ImportText_Direct(Cursor, Helper.GetRawPtr(Index), OwnerObject, PortFlags | PPF_Delimited, ErrorText);
	});
}

/*-----------------------------------------------------------------------------
	FScriptArrayHelper
-----------------------------------------------------------------------------*/

FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: Ops(InProperty->ArrayOps)
	, Array(const_cast<void*>(InArray))
	, InnerProperty(InProperty->Inner)
	, ElementSize(InProperty->Inner->ElementSize)
{
}

// Index 0 is accepted on an empty array, so callers can ask for the start of the data without
// checking the count; the result is then null if there is no storage. Otherwise the address is the
// start plus Index times the size of one element, for example 12 bytes in for index 3 of an int32
// array.
uint8* FScriptArrayHelper::GetRawPtr(int32 Index)
{
	const int32 Count = Num();
	checkf(Index >= 0 && (Index < Count || (Index == 0 && Count == 0)), TEXT("Array index %d out of range (%d)"), Index, Count);
	uint8* Data = Ops->GetData(Array);
	return Data ? Data + Index * ElementSize : nullptr;
}

// Returns the index of the new element, which is already default-constructed.
int32 FScriptArrayHelper::AddValue()
{
	return Ops->AddDefaulted(Array, 1);
}

int32 FScriptArrayHelper::AddValues(int32 Count)
{
	checkf(Count >= 0, TEXT("AddValues with a negative count"));
	return Ops->AddDefaulted(Array, Count);
}

void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	// Index may equal Num(), which inserts at the end.
	checkf(Index >= 0 && Index <= Num() && Count >= 0, TEXT("InsertValues out of range"));
	Ops->InsertDefaulted(Array, Index, Count);
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	// The range has to end within the array: with 5 elements, index 3 and count 2 pass, index 3
	// and count 3 do not.
	checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(), TEXT("RemoveValues out of range"));
	Ops->RemoveAt(Array, Index, Count);
}

void FScriptArrayHelper::EmptyValues(int32 Slack)
{
	Ops->Empty(Array, Slack);
}

// Passing Count as slack reserves the room while emptying, so the elements added next need no
// second allocation.
void FScriptArrayHelper::EmptyAndAddValues(int32 Count)
{
	Ops->Empty(Array, Count);
	Ops->AddDefaulted(Array, Count);
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	checkf(NewNum >= 0, TEXT("Resize to a negative size"));
	Ops->SetNum(Array, NewNum);
}

void FScriptArrayHelper::SwapValues(int32 A, int32 B)
{
	checkf(IsValidIndex(A) && IsValidIndex(B), TEXT("SwapValues out of range"));
	Ops->Swap(Array, A, B);
}

// Both addresses have to hold the container type that Ops was made for; nothing here can check it.
void FScriptArrayHelper::MoveAssign(void* InOtherArray)
{
	Ops->MoveAssign(Array, InOtherArray);
}

/*-----------------------------------------------------------------------------
	FMapProperty
-----------------------------------------------------------------------------*/

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

// As for arrays, ElementSize becomes the size of the map object itself, not of a pair.
FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, const FScriptMapOps* InMapOps)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, MapOps(InMapOps)
{
	checkf(MapOps, TEXT("Map property %s needs the operations of its map type"), *InName.ToString());
	ElementSize = MapOps->GetSize();
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

// The order of calls decides the roles: the first property becomes the key, the second the value,
// and a third trips the check. Swapping the calls would make the helpers read keys as values.
void FMapProperty::AddCppProperty(FProperty* Property)
{
	if (!KeyProp)
	{
		KeyProp = Property;
	}
	else
	{
		checkf(!ValueProp, TEXT("%s already has key and value properties"), *GetName());
		ValueProp = Property;
	}
}

// For FName keys and int32 values the result is TMap and ExtendedTypeText becomes <FName,int32>.
FString FMapProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText)
	{
		FString KeyExtended;
		FString ValueExtended;
		const FString KeyType = KeyProp->GetCPPType(&KeyExtended, CPPExportFlags);
		const FString ValueType = ValueProp->GetCPPType(&ValueExtended, CPPExportFlags);
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s,%s%s>"), *KeyType, *KeyExtended, *ValueType, *ValueExtended);
	}
	return TEXT("TMap");
}

// Ignores the order of pairs, so {1:A, 2:B} equals {2:B, 1:A}. The counts are equal and keys are
// unique, so finding each key of A in B with an equal value is enough; B need not be walked as
// well.
bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptMapHelper HelperA(this, A);
	const int32 NumA = HelperA.Num();
	if (!B)
	{
		return NumA == 0;
	}
	FScriptMapHelper HelperB(this, B);
	if (NumA != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < NumA; ++Index)
	{
		const uint8* ValueB = HelperB.FindValueFromHash(HelperA.GetKeyPtr(Index));
		if (!ValueB || !ValueProp->Identical(HelperA.GetValuePtr(Index), ValueB, PortFlags))
		{
			return false;
		}
	}
	return true;
}

bool FMapProperty::SameType(const FProperty* Other) const
{
	const FMapProperty* OtherMap = static_cast<const FMapProperty*>(Other);
	// OtherMap is dereferenced only after the base check has passed, so the early cast does no
	// harm to a property of another class.
	return FProperty::SameType(Other) && KeyProp->SameType(OtherMap->KeyProp) && ValueProp->SameType(OtherMap->ValueProp);
}

int32 FMapProperty::GetMinAlignment() const
{
	return MapOps->GetAlignment();
}

void FMapProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		MapOps->Construct((uint8*)Dest + Index * ElementSize);
	}
}

void FMapProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		MapOps->Destruct((uint8*)Dest + Index * ElementSize);
	}
}

void FMapProperty::ClearValueInternal(void* Data) const
{
	MapOps->Empty(Data, 0);
}

// Dest has to hold constructed maps, as these are assignments. Count is the number of map objects.
void FMapProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		MapOps->Assign((uint8*)Dest + Index * ElementSize, (const uint8*)Src + Index * ElementSize);
	}
}

// Two pairs come out as ((1, 2),(3, 4)): comma and space inside a pair, a bare comma between
// pairs.
void FMapProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptMapHelper Helper(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		ValueStr += TEXT("(");
		KeyProp->ExportTextItem_Direct(ValueStr, Helper.GetKeyPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(", ");
		ValueProp->ExportTextItem_Direct(ValueStr, Helper.GetValuePtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(")");
	}
	ValueStr += TEXT(")");
}

const TCHAR* FMapProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FScriptMapHelper Helper(this, PropertyValue);
	Helper.EmptyValues();
	return ImportList(this, Buffer, ErrorText, [&](const TCHAR* Cursor) -> const TCHAR*
	{
		// ImportList has already skipped the whitespace before an element, so the bracket has to
		// be right here.
		if (*Cursor != TEXT('('))
		{
			if (ErrorText)
			{
				ErrorText->Logf(ELogVerbosity::Warning, TEXT("%s: a map pair must be written (Key, Value)"), *GetName());
			}
			return nullptr;
		}
		// Key and value are read into temporaries because the place of a pair depends on its
		// finished key. They are destroyed on each way out of the lambda, including the failing
		// ones.
		FScopedPropertyValue Key(KeyProp);
		FScopedPropertyValue Value(ValueProp);
		const TCHAR* Next = KeyProp->ImportText_Direct(Cursor + 1, Key.Memory, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		Next = Next ? SkipWhitespace(Next) : nullptr;
		if (!Next || *Next != TEXT(','))
		{
			return nullptr;
		}
		Next = ValueProp->ImportText_Direct(Next + 1, Value.Memory, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		Next = Next ? SkipWhitespace(Next) : nullptr;
		if (!Next || *Next != TEXT(')'))
		{
			return nullptr;
		}
		// The pair is added only after its closing bracket was seen, so a half-read pair does not
		// get into the map. Pairs added earlier stay.
		Helper.AddPair(Key.Memory, Value.Memory);
		return Next + 1;
	});
}

/*-----------------------------------------------------------------------------
	FScriptMapHelper
-----------------------------------------------------------------------------*/

FScriptMapHelper::FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
	: Ops(InProperty->MapOps)
	, Map(const_cast<void*>(InMap))
	, KeyProp(InProperty->KeyProp)
	, ValueProp(InProperty->ValueProp)
{
}

// Fills the list of key and value addresses on first use after a change. The addresses point into
// the map, so a map changed other than through this helper leaves the list stale without notice.
void FScriptMapHelper::Refresh() const
{
	if (!bPairsValid)
	{
		Ops->GetPairs(Map, Pairs);
		bPairsValid = true;
	}
}

// Asks the map itself rather than the cached list, so the count is right even while the cache is
// invalid.
int32 FScriptMapHelper::Num() const
{
	return Ops->Num(Map);
}

bool FScriptMapHelper::IsValidIndex(int32 Index) const
{
	return Index >= 0 && Index < Num();
}

// An index is a position in the cached list. It has no lasting meaning: after the map changes, the
// same index can stand for another pair.
uint8* FScriptMapHelper::GetKeyPtr(int32 Index)
{
	Refresh();
	checkf(Pairs.IsValidIndex(Index), TEXT("Map index %d out of range (%d)"), Index, Pairs.Num());
	return (uint8*)Pairs[Index].Key;
}

uint8* FScriptMapHelper::GetValuePtr(int32 Index)
{
	Refresh();
	checkf(Pairs.IsValidIndex(Index), TEXT("Map index %d out of range (%d)"), Index, Pairs.Num());
	return (uint8*)Pairs[Index].Value;
}

void FScriptMapHelper::AddPair(const void* KeyPtr, const void* ValuePtr)
{
	Ops->AddPair(Map, KeyPtr, ValuePtr);
	// Adding can move the storage, so the cached addresses are dropped and rebuilt by the next
	// Refresh.
	Invalidate();
}

// Invalidates even if the key was already there, since the call does not tell whether it added a
// pair. The returned address is subject to the same rule: the next change to the map can make it
// invalid.
uint8* FScriptMapHelper::FindOrAdd(const void* KeyPtr)
{
	uint8* Result = (uint8*)Ops->FindOrAdd(Map, KeyPtr);
	Invalidate();
	return Result;
}

// Looks the key up in the map directly and needs no cached list. Null means the key is absent.
uint8* FScriptMapHelper::FindValueFromHash(const void* KeyPtr) const
{
	return (uint8*)Ops->FindValue(Map, KeyPtr);
}

int32 FScriptMapHelper::FindMapIndexWithKey(const void* KeyPtr, int32 IndexHint) const
{
	void* StoredKey = Ops->FindKey(Map, KeyPtr);
	if (!StoredKey)
	{
		return INDEX_NONE;
	}
	Refresh();
	// The map finds its stored key first; its address is then searched for in the list to get the
	// index. Comparing addresses avoids comparing key values again, but the scan still grows with
	// the number of pairs.
	for (int32 Index = 0; Index < Pairs.Num(); ++Index)
	{
		if (Pairs[Index].Key == StoredKey)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

uint8* FScriptMapHelper::FindMapPairPtrWithKey(const void* KeyPtr, int32 IndexHint)
{
	// The address of the stored key serves as the address of the pair.
	return (uint8*)Ops->FindKey(Map, KeyPtr);
}

bool FScriptMapHelper::RemovePair(const void* KeyPtr)
{
	const bool bRemoved = Ops->Remove(Map, KeyPtr);
	Invalidate();
	return bRemoved;
}

// Works in two passes: copy the keys at the given positions, then remove by key. For index 1 and
// count 2 the keys at positions 1 and 2 are saved before the first removal changes what those
// positions mean.
void FScriptMapHelper::RemoveAt(int32 Index, int32 Count)
{
	checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(), TEXT("RemoveAt out of range"));
	// Removing changes the order of the remaining pairs, so the keys are copied first.
	TArray<FScopedPropertyValue*> Keys;
	for (int32 Offset = 0; Offset < Count; ++Offset)
	{
		FScopedPropertyValue* Key = new FScopedPropertyValue(KeyProp);
		// A full copy is needed, as GetKeyPtr returns an address inside the map that a removal can
		// invalidate.
		KeyProp->CopySingleValue(Key->Memory, GetKeyPtr(Index + Offset));
		Keys.Add(Key);
	}
	for (FScopedPropertyValue* Key : Keys)
	{
		Ops->Remove(Map, Key->Memory);
		delete Key;
	}
	// One call after the loop is enough, because the removals use the copied keys and not the
	// cached list.
	Invalidate();
}

void FScriptMapHelper::EmptyValues(int32 Slack)
{
	Ops->Empty(Map, Slack);
	Invalidate();
}

// Rehashing can move or reorder pairs, so indices and addresses obtained before it must not be
// used afterwards.
void FScriptMapHelper::Rehash()
{
	Ops->Rehash(Map);
	Invalidate();
}

/*-----------------------------------------------------------------------------
	FSetProperty
-----------------------------------------------------------------------------*/

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags, const FScriptSetOps* InSetOps)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, SetOps(InSetOps)
{
	checkf(SetOps, TEXT("Set property %s needs the operations of its set type"), *InName.ToString());
	ElementSize = SetOps->GetSize();
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

// A set has a single inner property, so a second call is an error, unlike for a map.
void FSetProperty::AddCppProperty(FProperty* Property)
{
	checkf(!ElementProp, TEXT("%s already has an element property"), *GetName());
	ElementProp = Property;
}

FString FSetProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText)
	{
		FString ElementExtended;
		const FString ElementType = ElementProp->GetCPPType(&ElementExtended, CPPExportFlags);
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), *ElementType, *ElementExtended);
	}
	return TEXT("TSet");
}

// Order does not matter: with equal counts and unique elements, finding each element of A in B is
// enough. The set's own lookup decides equality here, not ElementProp. Each hit also scans the
// helper's list for its index, so two equal sets of 1000 elements take about 500,000 address
// comparisons.
bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptSetHelper HelperA(this, A);
	const int32 NumA = HelperA.Num();
	if (!B)
	{
		return NumA == 0;
	}
	FScriptSetHelper HelperB(this, B);
	if (NumA != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < NumA; ++Index)
	{
		if (HelperB.FindElementIndex(HelperA.GetElementPtr(Index)) == INDEX_NONE)
		{
			return false;
		}
	}
	return true;
}

bool FSetProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ElementProp->SameType(static_cast<const FSetProperty*>(Other)->ElementProp);
}

int32 FSetProperty::GetMinAlignment() const
{
	return SetOps->GetAlignment();
}

void FSetProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetOps->Construct((uint8*)Dest + Index * ElementSize);
	}
}

void FSetProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetOps->Destruct((uint8*)Dest + Index * ElementSize);
	}
}

void FSetProperty::ClearValueInternal(void* Data) const
{
	SetOps->Empty(Data, 0);
}

// Dest has to hold constructed sets; Count is the number of set objects.
void FSetProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetOps->Assign((uint8*)Dest + Index * ElementSize, (const uint8*)Src + Index * ElementSize);
	}
}

void FSetProperty::ExportValueText(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptSetHelper Helper(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		ElementProp->ExportTextItem_Direct(ValueStr, Helper.GetElementPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FSetProperty::ImportValueText(const TCHAR* Buffer, void* PropertyValue, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	FScriptSetHelper Helper(this, PropertyValue);
	Helper.EmptyElements();
	return ImportList(this, Buffer, ErrorText, [&](const TCHAR* Cursor) -> const TCHAR*
	{
		// Unlike an array element, a set element cannot be read in place: its position depends on
		// its value, so it is completed in a temporary and then added.
		FScopedPropertyValue Element(ElementProp);
		const TCHAR* Next = ElementProp->ImportText_Direct(Cursor, Element.Memory, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		// A failed element is not added, and the null result makes ImportList stop. Elements added
		// before it remain.
		if (Next)
		{
			Helper.AddElement(Element.Memory);
		}
		return Next;
	});
}

/*-----------------------------------------------------------------------------
	FScriptSetHelper
-----------------------------------------------------------------------------*/

FScriptSetHelper::FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
	: Ops(InProperty->SetOps)
	, Set(const_cast<void*>(InSet))
	, ElementProp(InProperty->ElementProp)
{
}

// Same scheme as in the map helper: the list holds addresses inside the set and is rebuilt on
// demand, and changes made elsewhere are not noticed.
void FScriptSetHelper::Refresh() const
{
	if (!bElementsValid)
	{
		Ops->GetElements(Set, Elements);
		bElementsValid = true;
	}
}

int32 FScriptSetHelper::Num() const
{
	return Ops->Num(Set);
}

bool FScriptSetHelper::IsValidIndex(int32 Index) const
{
	return Index >= 0 && Index < Num();
}

// Refreshes first, so the index always refers to a current list as far as changes through this
// helper go. The pointer is good until the next change to the set.
uint8* FScriptSetHelper::GetElementPtr(int32 Index)
{
	Refresh();
	checkf(Elements.IsValidIndex(Index), TEXT("Set index %d out of range (%d)"), Index, Elements.Num());
	return (uint8*)Elements[Index];
}

void FScriptSetHelper::AddElement(const void* ElementToAdd)
{
	Ops->Add(Set, ElementToAdd);
	Invalidate();
}

// The set looks the element up by value, then its stored address is located in the list.
// INDEX_NONE means that no such element exists.
int32 FScriptSetHelper::FindElementIndex(const void* ElementToFind, int32 IndexHint) const
{
	void* Stored = Ops->Find(Set, ElementToFind);
	if (!Stored)
	{
		return INDEX_NONE;
	}
	Refresh();
	for (int32 Index = 0; Index < Elements.Num(); ++Index)
	{
		if (Elements[Index] == Stored)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// The cache is dropped even if nothing was removed, which costs at most one rebuild.
bool FScriptSetHelper::RemoveElement(const void* ElementToRemove)
{
	const bool bRemoved = Ops->Remove(Set, ElementToRemove);
	Invalidate();
	return bRemoved;
}

// Copies the elements first and then removes them by value, because a removal can change which
// element the later positions refer to. The range has to lie within the set; a count of 0 removes
// nothing.
void FScriptSetHelper::RemoveAt(int32 Index, int32 Count)
{
	checkf(Count >= 0 && Index >= 0 && Index + Count <= Num(), TEXT("RemoveAt out of range"));
	TArray<FScopedPropertyValue*> Removed;
	for (int32 Offset = 0; Offset < Count; ++Offset)
	{
		FScopedPropertyValue* Element = new FScopedPropertyValue(ElementProp);
		ElementProp->CopySingleValue(Element->Memory, GetElementPtr(Index + Offset));
		Removed.Add(Element);
	}
	for (FScopedPropertyValue* Element : Removed)
	{
		Ops->Remove(Set, Element->Memory);
		// Deleting the holder also destroys the copied value, so this loop releases everything the
		// first one allocated.
		delete Element;
	}
	Invalidate();
}

void FScriptSetHelper::EmptyElements(int32 Slack)
{
	Ops->Empty(Set, Slack);
	Invalidate();
}

void FScriptSetHelper::Rehash()
{
	Ops->Rehash(Set);
	// The elements can sit elsewhere after rehashing, so the list of addresses has to be rebuilt.
	Invalidate();
}
