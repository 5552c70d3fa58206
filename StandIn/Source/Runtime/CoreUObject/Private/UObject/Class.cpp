/*
 * Implements the runtime description of types: fields with metadata, structs with their
 * properties, functions, and classes with a default object. Properties and functions are appended
 * to linked lists; Link then threads a type's own properties in front of its super's, and the code
 * that initialises, destroys, copies, compares and hashes values follows those chains. A super
 * type therefore has to be set and linked before the types derived from it. Sizes and offsets are
 * read by Link, not worked out there. Script structs hand the work to their C++ operations where
 * these exist and otherwise go property by property.
 */
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/Stack.h"
#include "UObject/UObjectArray.h"

#include <cstring>
#include <new>

/*-----------------------------------------------------------------------------
	UField
-----------------------------------------------------------------------------*/

UField::UField(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
}

// The search starts at the field itself, so a class returns itself; without a class in the outer
// chain the result is null. UFunction has its own version that looks at the direct outer alone.
UClass* UField::GetOwnerClass() const
{
	for (const UObject* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UClass::StaticClass()))
		{
			return (UClass*)Obj;
		}
	}
	return nullptr;
}

// Also starts at the field itself, so a function, being a struct, is its own owner struct.
UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UStruct::StaticClass()))
		{
			return (UStruct*)Obj;
		}
	}
	return nullptr;
}

// A plain field has no property list, so reaching this version is a programming error and fails
// the check. UStruct supplies the working one.
void UField::AddCppProperty(FProperty* Property)
{
	checkf(false, TEXT("%s cannot hold properties"), *GetFullName());
}

#if WITH_EDITORONLY_DATA
FText UField::GetDisplayNameText() const
{
	if (const FString* DisplayName = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*DisplayName);
	}
	return FText::FromString(GetName());
}

// Falls back step by step: the ShortToolTip if a short text is wanted, then the ToolTip, then the
// display name.
FText UField::GetToolTipText(bool bShortTooltip) const
{
	if (bShortTooltip)
	{
		if (const FString* ShortToolTip = FindMetaData(TEXT("ShortToolTip")))
		{
			return FText::FromString(*ShortToolTip);
		}
	}
	if (const FString* ToolTip = FindMetaData(TEXT("ToolTip")))
	{
		FString Result = *ToolTip;
		if (bShortTooltip)
		{
			// Without a ShortToolTip, the short form is the first paragraph of the long one: "Does
			// X.\n\nDetails" is cut to "Does X.".
			int32 ParagraphEnd = Result.Find(TEXT("\n\n"));
			if (ParagraphEnd != INDEX_NONE)
			{
				Result.LeftInline(ParagraphEnd);
			}
		}
		return FText::FromString(Result);
	}
	return GetDisplayNameText();
}

// Returns null for a missing key. The pointer leads into the map, so do not keep it across a
// change to the metadata.
const FString* UField::FindMetaData(const TCHAR* Key) const
{
	return MetaDataMap.Find(FName(Key));
}

const FString* UField::FindMetaData(const FName& Key) const
{
	return MetaDataMap.Find(Key);
}

const FString& UField::GetMetaData(const TCHAR* Key) const
{
	return GetMetaData(FName(Key));
}

// A missing key gives a reference to a static empty string. Use FindMetaData where a missing key
// and an empty value must be told apart.
const FString& UField::GetMetaData(const FName& Key) const
{
	static const FString Empty;
	const FString* Found = MetaDataMap.Find(Key);
	return Found ? *Found : Empty;
}

// Setting a key that is already there replaces its value.
void UField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	MetaDataMap.Add(FName(Key), FString(InValue));
}

void UField::SetMetaData(const FName& Key, const TCHAR* InValue)
{
	MetaDataMap.Add(Key, FString(InValue));
}

void UField::RemoveMetaData(const TCHAR* Key)
{
	MetaDataMap.Remove(FName(Key));
}

// Just the word "true", in either case, counts; "1", "yes" and a missing key are all false.
bool UField::GetBoolMetaData(const TCHAR* Key) const
{
	return GetMetaData(Key).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

bool UField::GetBoolMetaData(const FName& Key) const
{
	return GetMetaData(Key).Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

// A missing key or text that is not a number gives 0.
int32 UField::GetIntMetaData(const TCHAR* Key) const
{
	return FCString::Atoi(*GetMetaData(Key));
}

float UField::GetFloatMetaData(const TCHAR* Key) const
{
	return (float)FCString::Atod(*GetMetaData(Key));
}
#endif

/*-----------------------------------------------------------------------------
	UStruct
-----------------------------------------------------------------------------*/

UStruct::UStruct(const FObjectInitializer& ObjectInitializer)
	: UField(ObjectInitializer)
{
}

// Stores the pointer and nothing more. Link has to run afterwards for the property chains and
// inherited flags to follow the new super.
void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
}

// A struct counts as a child of itself; a null base gives false.
bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

// Looks in the struct before its supers, so the nearest property of a name is found. It reads the
// child lists instead of the linked chain, and so works before Link.
FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		for (FField* Field = Struct->ChildProperties; Field; Field = Field->Next)
		{
			if (Field->GetFName() == InName)
			{
				return CastField<FProperty>(Field);
			}
		}
	}
	return nullptr;
}

int32 UStruct::GetStructureSize() const
{
	// Rounds the size up to the alignment: size 10 with alignment 4 gives 13 / 4 * 4 = 12. The Max
	// guards against dividing by an alignment of 0. The result is also the distance between
	// elements of an array of structs.
	const int32 Alignment = FMath::Max(MinAlignment, 1);
	return (PropertiesSize + Alignment - 1) / Alignment * Alignment;
}

// Appends at the end to keep the order of declaration. Tail points at the link to fill, so an
// empty list needs no special case. The property joins the linked chains when Link next runs.
void UStruct::AddCppProperty(FProperty* Property)
{
	Property->Next = nullptr;
	FField** Tail = &ChildProperties;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Property;
}

// Builds two chains: all properties, and those whose values need destroying. The last link of each
// leads into the super's chain, which is shared and not copied, so the super must be linked first.
// If a struct has no properties of its own, its chains simply start at the super's.
void UStruct::Link(bool bRelinkExistingProperties)
{
	FProperty** LinkTail = &PropertyLink;
	FProperty** DestructorTail = &DestructorLink;
	*LinkTail = nullptr;
	*DestructorTail = nullptr;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (!Property)
		{
			continue;
		}
		*LinkTail = Property;
		LinkTail = &Property->PropertyLinkNext;
		if (Property->HasDestructor())
		{
			*DestructorTail = Property;
			DestructorTail = &Property->DestructorLinkNext;
		}
	}
	*LinkTail = SuperStruct ? SuperStruct->PropertyLink : nullptr;
	*DestructorTail = SuperStruct ? SuperStruct->DestructorLink : nullptr;
}

void UStruct::InitializeStruct(void* InDest, int32 ArrayDim) const
{
	uint8* Dest = (uint8*)InDest;
	const int32 Stride = GetStructureSize();
	// Clears the whole block first, so the padding between properties is zero as well.
	std::memset(Dest, 0, (size_t)(ArrayDim * Stride));
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			// With a stride of 12 and an offset of 4, the property of element 2 lies at byte 2 *
			// 12 + 4 = 28.
			Property->InitializeValue(Dest + Index * Stride + Property->GetOffset_ForInternal());
		}
	}
}

// Follows the shorter destructor chain, as the other properties need no clean-up. The memory
// itself stays with the caller.
void UStruct::DestroyStruct(void* InDest, int32 ArrayDim) const
{
	uint8* Dest = (uint8*)InDest;
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = DestructorLink; Property; Property = Property->DestructorLinkNext)
		{
			Property->DestroyValue(Dest + Index * Stride + Property->GetOffset_ForInternal());
		}
	}
}

FString UStruct::GetStructCPPName(uint32 CPPExportFlags) const
{
	return FString(GetPrefixCPP()) + GetName();
}

/*-----------------------------------------------------------------------------
	UScriptStruct
-----------------------------------------------------------------------------*/

UScriptStruct::UScriptStruct(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

// The struct owns its operations object.
UScriptStruct::~UScriptStruct()
{
	delete CppStructOps;
}

// Takes ownership of the operations and deletes those held before. Passing the same pointer again
// keeps it and just refreshes the size, alignment and flags, which come from the C++ type.
void UScriptStruct::SetCppStructOps(ICppStructOps* InCppStructOps)
{
	if (CppStructOps != InCppStructOps)
	{
		delete CppStructOps;
		CppStructOps = InCppStructOps;
	}
	if (CppStructOps)
	{
		PropertiesSize = CppStructOps->GetSize();
		MinAlignment = CppStructOps->GetAlignment();
		StructFlags |= STRUCT_Native;
		if (CppStructOps->HasCopy())
		{
			StructFlags |= STRUCT_CopyNative;
		}
		if (CppStructOps->HasIdentical())
		{
			StructFlags |= STRUCT_IdenticalNative;
		}
		if (!CppStructOps->HasDestructor())
		{
			StructFlags |= STRUCT_NoDestructor;
		}
	}
}

// Adds the super's inheritable flags to the struct's own, so the super's flags must be complete by
// then.
void UScriptStruct::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	if (UScriptStruct* SuperScriptStruct = Cast<UScriptStruct>(GetSuperStruct()))
	{
		StructFlags |= EStructFlags(SuperScriptStruct->StructFlags & STRUCT_Inherit);
	}
}

// With C++ operations the constructor does all the work, one element at a time. The property walk
// is for structs without them.
void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps)
	{
		const int32 Stride = CppStructOps->GetSize();
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Construct((uint8*)Dest + Index * Stride);
		}
		return;
	}
	UStruct::InitializeStruct(Dest, ArrayDim);
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps)
	{
		// A C++ type without a destructor needs nothing done, and the return below still skips the
		// property walk.
		if (CppStructOps->HasDestructor())
		{
			const int32 Stride = CppStructOps->GetSize();
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				CppStructOps->Destruct((uint8*)Dest + Index * Stride);
			}
		}
		return;
	}
	UStruct::DestroyStruct(Dest, ArrayDim);
}

void UScriptStruct::CopyScriptStruct(void* InDest, void const* InSrc, int32 ArrayDim) const
{
	// The native copy may decline by returning false, in which case the properties are copied one
	// by one.
	if (CppStructOps && CppStructOps->HasCopy() && CppStructOps->Copy(InDest, InSrc, ArrayDim))
	{
		return;
	}
	uint8* Dest = (uint8*)InDest;
	const uint8* Src = (const uint8*)InSrc;
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			// Copies all elements of a fixed-size array in one call, so no inner loop over
			// ArrayDim is needed as in CompareScriptStruct.
			Property->CopyCompleteValue(Dest + Index * Stride + Property->GetOffset_ForInternal(), Src + Index * Stride + Property->GetOffset_ForInternal());
		}
	}
}

// The old values must be destroyed before new ones are built over them, or whatever they hold
// would leak.
void UScriptStruct::ClearScriptStruct(void* Dest, int32 ArrayDim) const
{
	DestroyStruct(Dest, ArrayDim);
	InitializeStruct(Dest, ArrayDim);
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	if (CppStructOps && CppStructOps->HasIdentical())
	{
		bool bResult = false;
		// The return value says whether the native comparison reached a decision, and bResult
		// holds that decision. If it reached none, the properties are compared instead.
		if (CppStructOps->Identical(A, B, PortFlags, bResult))
		{
			return bResult;
		}
	}
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			if (!Property->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

// Prefers the C++ type's own hash. Otherwise the property hashes are combined in chain order; a
// struct without properties hashes to 0.
uint32 UScriptStruct::GetStructTypeHash(const void* Src) const
{
	if (CppStructOps && CppStructOps->HasGetTypeHash())
	{
		return CppStructOps->GetStructTypeHash(Src);
	}
	uint32 Hash = 0;
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Hash = HashCombine(Hash, Property->GetValueTypeHash((const uint8*)Src + Property->GetOffset_ForInternal()));
	}
	return Hash;
}

/*-----------------------------------------------------------------------------
	UFunction
-----------------------------------------------------------------------------*/

UFunction::UFunction(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

UClass* UFunction::GetOwnerClass() const
{
	return Cast<UClass>(GetOuter());
}

// A function keeps the one it overrides as its super struct.
UFunction* UFunction::GetSuperFunction() const
{
	return Cast<UFunction>(GetSuperStruct());
}

// Reads the child list, so it works before Link. A function that returns nothing gives null.
FProperty* UFunction::GetReturnProperty() const
{
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (Property && Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

void UFunction::Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL)
{
	// Func has to be set before a call; calling through a null pointer would crash without naming
	// the function.
	checkf(Func, TEXT("%s has no native thunk"), *GetPathName());
	(*Func)(Obj, Stack, RESULT_PARAM);
}

// Both values are reset first, so linking again does not count parameters twice. An offset of
// 0xFFFF marks a function without a return value.
void UFunction::Link(bool bRelinkExistingProperties)
{
	UStruct::Link(bRelinkExistingProperties);
	NumParms = 0;
	ReturnValueOffset = 0xFFFF;
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (!Property || !Property->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		// The return value counts as a parameter: two arguments and a result make 3.
		++NumParms;
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValueOffset = (uint16)Property->GetOffset_ForUFunction();
		}
	}
	// Taken from the properties size, which must be set before Link. The field has 16 bits, so the
	// block has to stay below 65536 bytes.
	ParmsSize = (uint16)GetPropertiesSize();
}

// Parms must point to at least ParmsSize bytes. Each block set up here needs a matching
// DestroyParms once the call is over.
void UFunction::InitializeParms(void* Parms) const
{
	std::memset(Parms, 0, (size_t)ParmsSize);
	for (FProperty* Property = PropertyLink; Property; Property = Property->PropertyLinkNext)
	{
		Property->InitializeValue_InContainer(Parms);
	}
}

void UFunction::DestroyParms(void* Parms) const
{
	for (FProperty* Property = DestructorLink; Property; Property = Property->DestructorLinkNext)
	{
		Property->DestroyValue_InContainer(Parms);
	}
}

/*-----------------------------------------------------------------------------
	UClass
-----------------------------------------------------------------------------*/

UClass::UClass(const FObjectInitializer& ObjectInitializer)
	: UStruct(ObjectInitializer)
{
}

// Creates the object on first request, hence the cast in a const method. With bCreateIfNeeded
// false the result can be null.
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject;
	}
	// The super class's default object comes first: this one starts from its values.
	if (UClass* SuperClass = GetSuperClass())
	{
		SuperClass->GetDefaultObject();
	}
	// Tested again because creating the super's default object may already have led to this one.
	if (!ClassDefaultObject)
	{
		// The returned pointer is not used: the method reads ClassDefaultObject afterwards, so
		// construction with RF_ClassDefaultObject has to fill that field.
		NewObject<UObject>(GetOuter(), this, GetDefaultObjectName(), EObjectFlags(RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject));
	}
	return ClassDefaultObject;
}

// Searches from the class upwards, so an override is found before the function it replaces.
// ExcludeSuper stops after the first class.
UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

// Adds the function both to the ordered list and to the map that FindFunctionByName reads. Its
// Next link is overwritten, so it must not be in another class's list.
void UClass::AddFunction(UFunction* Function)
{
	Function->Next = nullptr;
	UField** Tail = &Children;
	while (*Tail)
	{
		Tail = &(*Tail)->Next;
	}
	*Tail = Function;
	AddFunctionToFunctionMap(Function, Function->GetFName());
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	FuncMap.Add(FuncName, Function);
}

const TCHAR* UClass::GetPrefixCPP() const
{
	static const FName NAME_Actor(TEXT("Actor"));
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		// The package is checked along with the name, so an unrelated class called Actor in
		// another module keeps the "U" prefix.
		if (Class->GetFName() == NAME_Actor && Class->GetOutermost() && Class->GetOutermost()->GetFName() == FName(TEXT("/Script/Engine")))
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

// The super's cast flags are taken over whole, its class flags just as far as CLASS_Inherit
// allows. The config name and ClassWithin are filled in if the class set none of its own. As each
// class reads its direct super alone, supers must be linked first for values to pass down several
// levels.
void UClass::Link(bool bRelinkExistingProperties)
{
	if (UClass* SuperClass = GetSuperClass())
	{
		ClassFlags |= EClassFlags(SuperClass->ClassFlags & CLASS_Inherit);
		ClassCastFlags |= SuperClass->ClassCastFlags;
		if (ClassConfigName.IsNone())
		{
			ClassConfigName = SuperClass->ClassConfigName;
		}
		if (!ClassWithin)
		{
			ClassWithin = SuperClass->ClassWithin;
		}
	}
	UStruct::Link(bRelinkExistingProperties);
}
