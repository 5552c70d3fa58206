// The registration the header tool writes for reflected enums and structs, for Core's message-box
// enums (Misc/MessageDialog.h) and math structures (Math/Vector2D.h, Math/Color.h). Written out
// here because their declarations are Core's.
#include "UObject/NoExportTypes.h"

#include "UObject/GeneratedCppIncludes.h"

// Describes three message-box enums and two math structs to the reflection system. Each type has a
// construct function that passes a singleton pointer, names and a build callback to a shared
// helper in UECodeGen_Private; enums add parallel name and value arrays, structs an operations
// factory. StaticEnum and TBaseStructure::Get call these functions directly, while the static
// registration object at the end lists them for the module start-up to process.
PRAGMA_DISABLE_DEPRECATION_WARNINGS

namespace
{
	// One slot per enum, passed by reference to ConstructUEnum, so that repeated calls can share
	// one UEnum.
	UEnum* Z_Registration_Info_UEnum_EAppMsgType = nullptr;
	UEnum* Z_Registration_Info_UEnum_EAppReturnType = nullptr;
	UEnum* Z_Registration_Info_UEnum_EAppMsgCategory = nullptr;

	// Callback for ConstructUEnum. It attaches metadata only; the entries come from the arrays in
	// the construct function.
	void BuildEAppMsgType(UEnum* Enum)
	{
		UECodeGen_Private::SetMetaData(Enum, TEXT("BlueprintType"), TEXT("true"));
		UECodeGen_Private::SetMetaData(Enum, TEXT("ToolTip"), TEXT("The buttons of a message box."));
	}

	void BuildEAppReturnType(UEnum* Enum)
	{
		UECodeGen_Private::SetMetaData(Enum, TEXT("BlueprintType"), TEXT("true"));
		UECodeGen_Private::SetMetaData(Enum, TEXT("ToolTip"), TEXT("The button of a message box that was chosen."));
	}

	void BuildEAppMsgCategory(UEnum* Enum)
	{
		UECodeGen_Private::SetMetaData(Enum, TEXT("BlueprintType"), TEXT("true"));
		UECodeGen_Private::SetMetaData(Enum, TEXT("ToolTip"), TEXT("What a message box is about, which sets its icon."));
	}
}

UEnum* Z_Construct_UEnum_CoreUObject_EAppMsgType()
{
	// Names[i] labels Values[i], so both arrays must keep the same order and length. Only Names is
	// counted in the call below, so a name added without a value would make the reader run past
	// the end of Values.
	static const TCHAR* const Names[] = {
		TEXT("EAppMsgType::Ok"), TEXT("EAppMsgType::YesNo"), TEXT("EAppMsgType::OkCancel"), TEXT("EAppMsgType::YesNoCancel"),
		TEXT("EAppMsgType::CancelRetryContinue"), TEXT("EAppMsgType::YesNoYesAllNoAll"), TEXT("EAppMsgType::YesNoYesAllNoAllCancel"), TEXT("EAppMsgType::YesNoYesAll") };
	// Taken from the C++ enumerators, so the numbers follow any change to the enum. The strings
	// above do not, and a renamed enumerator must be changed there by hand.
	static const int64 Values[] = {
		(int64)EAppMsgType::Ok, (int64)EAppMsgType::YesNo, (int64)EAppMsgType::OkCancel, (int64)EAppMsgType::YesNoCancel,
		(int64)EAppMsgType::CancelRetryContinue, (int64)EAppMsgType::YesNoYesAllNoAll, (int64)EAppMsgType::YesNoYesAllNoAllCancel, (int64)EAppMsgType::YesNoYesAll };
	// The enum is called Type inside a namespace, hence the Namespaced form and two different
	// names: EAppMsgType for reflection and EAppMsgType::Type for the C++ type.
	return UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EAppMsgType, TEXT("/Script/CoreUObject"), TEXT("EAppMsgType"), TEXT("EAppMsgType::Type"),
		UEnum::ECppForm::Namespaced, EEnumFlags::None, Names, Values, UE_ARRAY_COUNT(Names), &BuildEAppMsgType);
}

UEnum* Z_Construct_UEnum_CoreUObject_EAppReturnType()
{
	// The order is this enum's own, starting with No, and is unrelated to the order of the button
	// sets in EAppMsgType.
	static const TCHAR* const Names[] = {
		TEXT("EAppReturnType::No"), TEXT("EAppReturnType::Yes"), TEXT("EAppReturnType::YesAll"), TEXT("EAppReturnType::NoAll"),
		TEXT("EAppReturnType::Cancel"), TEXT("EAppReturnType::Ok"), TEXT("EAppReturnType::Retry"), TEXT("EAppReturnType::Continue") };
	static const int64 Values[] = {
		(int64)EAppReturnType::No, (int64)EAppReturnType::Yes, (int64)EAppReturnType::YesAll, (int64)EAppReturnType::NoAll,
		(int64)EAppReturnType::Cancel, (int64)EAppReturnType::Ok, (int64)EAppReturnType::Retry, (int64)EAppReturnType::Continue };
	return UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EAppReturnType, TEXT("/Script/CoreUObject"), TEXT("EAppReturnType"), TEXT("EAppReturnType::Type"),
		UEnum::ECppForm::Namespaced, EEnumFlags::None, Names, Values, UE_ARRAY_COUNT(Names), &BuildEAppReturnType);
}

UEnum* Z_Construct_UEnum_CoreUObject_EAppMsgCategory()
{
	static const TCHAR* const Names[] = {
		TEXT("EAppMsgCategory::Warning"), TEXT("EAppMsgCategory::Error"), TEXT("EAppMsgCategory::Success"), TEXT("EAppMsgCategory::Info") };
	static const int64 Values[] = {
		(int64)EAppMsgCategory::Warning, (int64)EAppMsgCategory::Error, (int64)EAppMsgCategory::Success, (int64)EAppMsgCategory::Info };
	// A scoped enum is its own type, so the reflected name and the C++ name are the same, unlike
	// the two namespaced enums above.
	return UECodeGen_Private::ConstructUEnum(Z_Registration_Info_UEnum_EAppMsgCategory, TEXT("/Script/CoreUObject"), TEXT("EAppMsgCategory"), TEXT("EAppMsgCategory"),
		UEnum::ECppForm::EnumClass, EEnumFlags::None, Names, Values, UE_ARRAY_COUNT(Names), &BuildEAppMsgCategory);
}

namespace
{
	UScriptStruct* Z_Registration_Info_UScriptStruct_FVector2D = nullptr;
	UScriptStruct* Z_Registration_Info_UScriptStruct_FLinearColor = nullptr;

	// Supplies the type-specific operations for a struct, such as constructing and copying it; the
	// address of each instantiation is handed to ConstructUScriptStruct.
	template<typename StructType>
	UScriptStruct::ICppStructOps* NewCoreStructOps()
	{
		return new UScriptStruct::TCppStructOps<StructType>();
	}

	// PropertyType must match the C++ type of the member, and nothing here checks that.
	// FDoubleProperty on a four-byte float, for example, would reach into the following member.
	template<typename PropertyType>
	void AddCoreStructMember(UScriptStruct* Struct, const TCHAR* Name, int32 Offset, const TCHAR* ToolTip)
	{
		// The zero-constructor, plain-old-data and no-destructor flags let a value be zeroed,
		// copied as raw bytes and dropped without cleanup. That holds for the float and double
		// members added here, but not for a type that owns memory, such as a string.
		const EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible | CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;
		// The struct is passed as the owner; the pointer is kept only to attach the tooltip.
		FProperty* Property = new PropertyType(Struct, Name, UECodeGen_Private::CompiledInFlags, Offset, Flags);
		UECodeGen_Private::SetMetaData(Property, TEXT("ToolTip"), ToolTip);
	}

	void BuildFVector2D(UScriptStruct* Struct)
	{
		UECodeGen_Private::SetMetaData(Struct, TEXT("BlueprintType"), TEXT("true"));
		UECodeGen_Private::SetMetaData(Struct, TEXT("ToolTip"), TEXT("A vector in 2-D space composed of components (X, Y) with floating point precision."));
		// FVector2D is registered with double components, while FLinearColor below uses float
		// ones.
		AddCoreStructMember<FDoubleProperty>(Struct, TEXT("X"), STRUCT_OFFSET(FVector2D, X), TEXT("Vector's X component."));
		AddCoreStructMember<FDoubleProperty>(Struct, TEXT("Y"), STRUCT_OFFSET(FVector2D, Y), TEXT("Vector's Y component."));
	}

	void BuildFLinearColor(UScriptStruct* Struct)
	{
		UECodeGen_Private::SetMetaData(Struct, TEXT("BlueprintType"), TEXT("true"));
		UECodeGen_Private::SetMetaData(Struct, TEXT("ToolTip"), TEXT("A linear, 32-bit/component floating point RGBA color."));
		// STRUCT_OFFSET ties each entry to the real member, so reordering the C++ struct needs no
		// change here.
		AddCoreStructMember<FFloatProperty>(Struct, TEXT("R"), STRUCT_OFFSET(FLinearColor, R), TEXT("Red component."));
		AddCoreStructMember<FFloatProperty>(Struct, TEXT("G"), STRUCT_OFFSET(FLinearColor, G), TEXT("Green component."));
		AddCoreStructMember<FFloatProperty>(Struct, TEXT("B"), STRUCT_OFFSET(FLinearColor, B), TEXT("Blue component."));
		AddCoreStructMember<FFloatProperty>(Struct, TEXT("A"), STRUCT_OFFSET(FLinearColor, A), TEXT("Alpha component."));
	}
}

UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
	// In Unreal, atomic marks a struct that is serialised as a whole, not by changed members, and
	// immutable marks one whose member list is expected to stay fixed. Adding a member to
	// BuildFVector2D therefore affects more than the editor.
	return UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FVector2D, TEXT("/Script/CoreUObject"), TEXT("Vector2D"),
		&NewCoreStructOps<FVector2D>, nullptr, (EStructFlags)(STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable), &BuildFVector2D);
}

UScriptStruct* Z_Construct_UScriptStruct_FLinearColor()
{
	return UECodeGen_Private::ConstructUScriptStruct(Z_Registration_Info_UScriptStruct_FLinearColor, TEXT("/Script/CoreUObject"), TEXT("LinearColor"),
		&NewCoreStructOps<FLinearColor>, nullptr, (EStructFlags)(STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable), &BuildFLinearColor);
}

// Lets code that knows only the C++ type, such as a builder for a struct with an FVector2D member,
// get the reflected struct and construct it if needed.
UScriptStruct* TBaseStructure<FVector2D>::Get()
{
	return Z_Construct_UScriptStruct_FVector2D();
}

UScriptStruct* TBaseStructure<FLinearColor>::Get()
{
	return Z_Construct_UScriptStruct_FLinearColor();
}

// Specialised on the inner Type, because the namespace around it is not a type and cannot be a
// template argument.
template<> COREUOBJECT_API UEnum* StaticEnum<EAppMsgType::Type>()
{
	return Z_Construct_UEnum_CoreUObject_EAppMsgType();
}

template<> COREUOBJECT_API UEnum* StaticEnum<EAppReturnType::Type>()
{
	return Z_Construct_UEnum_CoreUObject_EAppReturnType();
}

// Specialised on the enum class itself, which needs no inner type.
template<> COREUOBJECT_API UEnum* StaticEnum<EAppMsgCategory>()
{
	return Z_Construct_UEnum_CoreUObject_EAppMsgCategory();
}

// Each string must equal the reflected name passed by the matching construct function, without the
// ::Type part.
static const FEnumRegisterCompiledInInfo Z_CompiledInDeferFile_NoExportTypes_FEnumRegisterCompiledInInfo[] = {
	{ &Z_Construct_UEnum_CoreUObject_EAppMsgType, TEXT("EAppMsgType") },
	{ &Z_Construct_UEnum_CoreUObject_EAppReturnType, TEXT("EAppReturnType") },
	{ &Z_Construct_UEnum_CoreUObject_EAppMsgCategory, TEXT("EAppMsgCategory") },
};
// Struct names are listed without the F prefix, as they are passed to ConstructUScriptStruct.
static const FStructRegisterCompiledInInfo Z_CompiledInDeferFile_NoExportTypes_FStructRegisterCompiledInInfo[] = {
	{ &Z_Construct_UScriptStruct_FVector2D, TEXT("Vector2D") },
	{ &Z_Construct_UScriptStruct_FLinearColor, TEXT("LinearColor") },
};
// Takes the struct table before the enum table, the reverse of their order above; the leading null
// and zero mean no classes. Both tables are defined first, so they are ready when this constructor
// runs.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_NoExportTypes(TEXT("/Script/CoreUObject"), nullptr, 0,
	Z_CompiledInDeferFile_NoExportTypes_FStructRegisterCompiledInInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_NoExportTypes_FStructRegisterCompiledInInfo),
	Z_CompiledInDeferFile_NoExportTypes_FEnumRegisterCompiledInInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_NoExportTypes_FEnumRegisterCompiledInInfo));

PRAGMA_ENABLE_DEPRECATION_WARNINGS
