// Reflection markup, object/class/property/function flags and the class declaration macros.
#pragma once

#include "CoreTypes.h"
#include "Misc/EnumClassFlags.h"
#include "UObject/ReflectedTypeAccessors.h"

#ifndef COREUOBJECT_API
	#define COREUOBJECT_API
#endif

#define NO_API

// Defines the vocabulary shared by the header tool, the code it generates and the object system.
// Markup macros vanish for the compiler, while the body macros turn into the name of a generated
// macro that holds the real class declaration. That declaration is built on DECLARE_CLASS, which
// fixes a class's flags, super class and package at compile time and routes StaticClass to
// GetPrivateStaticClass. The constructor-call macros add __DefaultConstructor, through which
// InternalConstructor builds an object in memory that already exists. The enums between them are
// independent bit sets, so a bit has a meaning only together with its own enum.
class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UPackage;
// The incomplete type is enough here because the macros below are plain text. A class that uses
// one of the constructor-call macros gets an inline body that calls X.GetObj(), so the full
// definition must be visible where that class is declared.
class FObjectInitializer;
struct FFrame;

/*-----------------------------------------------------------------------------
	Markup read by the header tool; empty for the compiler.
-----------------------------------------------------------------------------*/

#define UPROPERTY(...)
// The preprocessor drops the whole argument list, so specifiers inside the parentheses need not be
// declared C++ names. Parentheses must still balance.
#define UFUNCTION(...)
#define USTRUCT(...)
#define UMETA(...)
// Expands to nothing as well, which lets it stand inside a parameter list in front of a
// parameter's type.
#define UPARAM(...)
#define UENUM(...)
#define UDELEGATE(...)
#define UCLASS(...)
#define UINTERFACE(...)
#define RIGVM_METHOD(...)

// Joins its arguments exactly as received, because operands of ## are not macro-expanded first. It
// therefore has to be reached through BODY_MACRO_COMBINE.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

// The header tool writes one macro per GENERATED_BODY line, named after CURRENT_FILE_ID
// (defined by the header's .generated.h) and the line number.
#define GENERATED_BODY_LEGACY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY);
// The name depends on the line of the macro's use. Adding or removing a line above it in a header
// changes the name that is looked up, so the header tool has to run again before the header
// compiles.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY);
// Forwarding does not disturb the line number: __LINE__ gives the line of the outermost use, so
// both spellings find the same generated macro.
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
// This and the two interface forms below select the _GENERATED_BODY_LEGACY suffix. The generated
// header must define that name for the line, as a plain _GENERATED_BODY macro would not be found.
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY_LEGACY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY_LEGACY()
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY_LEGACY()

/*-----------------------------------------------------------------------------
	Object flags.
-----------------------------------------------------------------------------*/

enum EObjectFlags
{
	// Apart from this zero value, each enumerator is one separate bit, so flags combine with | and
	// are tested with &. The bits 0x04000000 and 0x20000000 are not assigned here. No underlying
	// type is fixed, unlike in the other flag enums below, so this enum cannot be forward
	// declared.
	RF_NoFlags                      = 0x00000000,
	RF_Public                       = 0x00000001,
	RF_Standalone                   = 0x00000002,
	// Together with RF_Public and RF_Transient this forms UECodeGen_Private::CompiledInFlags: 0x01
	// | 0x40 | 0x04 = 0x45.
	RF_MarkAsNative                 = 0x00000004,
	RF_Transactional                = 0x00000008,
	RF_ClassDefaultObject           = 0x00000010,
	RF_ArchetypeObject              = 0x00000020,
	RF_Transient                    = 0x00000040,
	RF_MarkAsRootSet                = 0x00000080,
	RF_TagGarbageTemp               = 0x00000100,
	RF_NeedInitialization           = 0x00000200,
	RF_NeedLoad                     = 0x00000400,
	RF_KeepForCooker                = 0x00000800,
	RF_NeedPostLoad                 = 0x00001000,
	RF_NeedPostLoadSubobjects       = 0x00002000,
	RF_NewerVersionExists           = 0x00004000,
	// UObject::HasBegunDestroy tests this bit. The end of destruction has its own bit,
	// RF_FinishDestroyed, so the two stages can be told apart.
	RF_BeginDestroyed               = 0x00008000,
	RF_FinishDestroyed              = 0x00010000,
	RF_BeingRegenerated             = 0x00020000,
	RF_DefaultSubObject             = 0x00040000,
	RF_WasLoaded                    = 0x00080000,
	RF_TextExportTransient          = 0x00100000,
	RF_LoadCompleted                = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient           = 0x00800000,
	RF_StrongRefOnFrame             = 0x01000000,
	RF_NonPIEDuplicateTransient     = 0x02000000,
	RF_WillBeLoaded                 = 0x08000000,
	RF_HasExternalPackage           = 0x10000000,
	RF_MirroredGarbage              = 0x40000000,
	RF_AllocatedInSharedPage        = 0x80000000,
};
// Supplies the bitwise operators for the enum, so that combining two flags yields EObjectFlags
// again. Without them the built-in operators would yield an integer, which does not convert back
// without a cast.
ENUM_CLASS_FLAGS(EObjectFlags);

// Includes the unassigned bits too, so it serves as a full mask and not as a list of the flags
// that exist.
#define RF_AllFlags ((EObjectFlags)0xffffffff)
// Equals 0x02D4003B. It leaves out RF_Transient and progress bits such as RF_NeedLoad,
// RF_NeedPostLoad and RF_BeginDestroyed, so masking with it drops them. A new object flag stays
// outside this mask until it is added by hand.
#define RF_Load ((EObjectFlags)(RF_Public | RF_Standalone | RF_Transactional | RF_ClassDefaultObject | RF_ArchetypeObject | RF_DefaultSubObject | RF_TextExportTransient | RF_InheritableComponentTemplate | RF_DuplicateTransient | RF_NonPIEDuplicateTransient))
// Equals 0x69. An object with RF_Public, RF_Standalone and RF_Transactional (0x0B) passes on 0x0B
// & 0x69 = 0x09, so RF_Standalone stays behind.
#define RF_PropagateToSubObjects ((EObjectFlags)(RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient))

/*-----------------------------------------------------------------------------
	Package flags.
-----------------------------------------------------------------------------*/

enum EPackageFlags : uint32
{
	// The bits have gaps, such as 0x00000008 and 0x00001000, so a flag's position cannot be
	// derived from its place in the list.
	PKG_None                          = 0x00000000,
	PKG_NewlyCreated                  = 0x00000001,
	PKG_ClientOptional                = 0x00000002,
	PKG_ServerSideOnly                = 0x00000004,
	PKG_CompiledIn                    = 0x00000010,
	PKG_ForDiffing                    = 0x00000020,
	PKG_EditorOnly                    = 0x00000040,
	PKG_Developer                     = 0x00000080,
	PKG_UncookedOnly                  = 0x00000100,
	PKG_Cooked                        = 0x00000200,
	PKG_ContainsNoAsset               = 0x00000400,
	PKG_NotExternallyReferenceable    = 0x00000800,
	PKG_UnversionedProperties         = 0x00002000,
	// A separate bit from PKG_ContainsMap; testing one says nothing about the other.
	PKG_ContainsMapData               = 0x00004000,
	PKG_IsSaving                      = 0x00008000,
	PKG_Compiling                     = 0x00010000,
	PKG_ContainsMap                   = 0x00020000,
	PKG_RequiresLocalizationGather    = 0x00040000,
	PKG_PlayInEditor                  = 0x00100000,
	PKG_ContainsScript                = 0x00200000,
	PKG_DisallowExport                = 0x00400000,
	PKG_CookGenerated                 = 0x08000000,
	PKG_DynamicImports                = 0x10000000,
	PKG_RuntimeGenerated              = 0x20000000,
	PKG_ReloadingForCooker            = 0x40000000,
	// Uses the top bit of the 32, which fits because the enum is fixed to uint32.
	PKG_FilterEditorOnly              = 0x80000000,
};
ENUM_CLASS_FLAGS(EPackageFlags);

/*-----------------------------------------------------------------------------
	Class flags.
-----------------------------------------------------------------------------*/

enum EClassFlags : uint32
{
	// The u suffix keeps the values unsigned, matching the uint32 base of the enum, also where
	// they are combined inside macros.
	CLASS_None                       = 0x00000000u,
	// Set by UObject and UInterface, and absent from CLASS_Inherit. A concrete subclass therefore
	// does not become abstract through that mask.
	CLASS_Abstract                   = 0x00000001u,
	CLASS_DefaultConfig              = 0x00000002u,
	CLASS_Config                     = 0x00000004u,
	CLASS_Transient                  = 0x00000008u,
	CLASS_Optional                   = 0x00000010u,
	CLASS_MatchedSerializers         = 0x00000020u,
	CLASS_ProjectUserConfig          = 0x00000040u,
	CLASS_Native                     = 0x00000080u,
	CLASS_NotPlaceable               = 0x00000200u,
	CLASS_PerObjectConfig            = 0x00000400u,
	CLASS_ReplicationDataIsSetUp     = 0x00000800u,
	CLASS_EditInlineNew              = 0x00001000u,
	CLASS_CollapseCategories         = 0x00002000u,
	// Set by UInterface in its class declaration. It is also absent from CLASS_Inherit, so a child
	// interface has to state it itself.
	CLASS_Interface                  = 0x00004000u,
	CLASS_Const                      = 0x00010000u,
	CLASS_NeedsDeferredDependencyLoading = 0x00020000u,
	CLASS_CompiledFromBlueprint      = 0x00040000u,
	CLASS_MinimalAPI                 = 0x00080000u,
	CLASS_RequiredAPI                = 0x00100000u,
	CLASS_DefaultToInstanced         = 0x00200000u,
	CLASS_TokenStreamAssembled       = 0x00400000u,
	CLASS_HasInstancedReference      = 0x00800000u,
	CLASS_Hidden                     = 0x01000000u,
	CLASS_Deprecated                 = 0x02000000u,
	CLASS_HideDropDown               = 0x04000000u,
	CLASS_GlobalUserConfig           = 0x08000000u,
	// The intrinsic declaration macros at the end add this bit by themselves. UInterface passes
	// CLASS_Interface | CLASS_Abstract (0x4001) and ends up with StaticClassFlags of 0x10004001.
	CLASS_Intrinsic                  = 0x10000000u,
	CLASS_Constructed                = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults   = 0x40000000u,
	// Objects and structs have flags of similar name with other values, RF_NewerVersionExists at
	// 0x00004000 and STRUCT_NewerVersionExists at 0x01000000. Here 0x00004000 is CLASS_Interface,
	// so raw values must not be moved between the enums.
	CLASS_NewerVersionExists         = 0x80000000u,
};
ENUM_CLASS_FLAGS(EClassFlags);

/** Flags a class passes on to its children. */
#define CLASS_Inherit ((EClassFlags)(CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig | CLASS_NeedsDeferredDependencyLoading))
// Extends CLASS_Inherit by two bits. For a parent with CLASS_Abstract, CLASS_Config and
// CLASS_EditInlineNew (0x1005), CLASS_Inherit keeps 0x0004 and this mask keeps 0x1004.
#define CLASS_ScriptInherit ((EClassFlags)(CLASS_Inherit | CLASS_EditInlineNew | CLASS_CollapseCategories))
// Sets all 32 bits, including 0x00000100 and 0x00008000, which have no name above.
#define CLASS_AllFlags ((EClassFlags)0xFFFFFFFFu)

/*-----------------------------------------------------------------------------
	Cast flags: one bit per engine type that Cast<> and CastField<> test quickly.
-----------------------------------------------------------------------------*/

enum EClassCastFlags : uint64
{
	// Also the value for classes without a bit of their own; DECLARE_CLASS_INTRINSIC_API passes it
	// for every class it declares.
	CASTCLASS_None                          = 0x0000000000000000ull,
	CASTCLASS_UField                        = 0x0000000000000001ull,
	// The order of the bits does not follow the class hierarchy: this property type sits between
	// UField and UEnum. Compare with a bit test, not by magnitude.
	CASTCLASS_FInt8Property                 = 0x0000000000000002ull,
	CASTCLASS_UEnum                         = 0x0000000000000004ull,
	CASTCLASS_UStruct                       = 0x0000000000000008ull,
	CASTCLASS_UScriptStruct                 = 0x0000000000000010ull,
	CASTCLASS_UClass                        = 0x0000000000000020ull,
	CASTCLASS_FByteProperty                 = 0x0000000000000040ull,
	CASTCLASS_FIntProperty                  = 0x0000000000000080ull,
	CASTCLASS_FFloatProperty                = 0x0000000000000100ull,
	CASTCLASS_FUInt64Property               = 0x0000000000000200ull,
	CASTCLASS_FClassProperty                = 0x0000000000000400ull,
	CASTCLASS_FUInt32Property               = 0x0000000000000800ull,
	CASTCLASS_FInterfaceProperty            = 0x0000000000001000ull,
	CASTCLASS_FNameProperty                 = 0x0000000000002000ull,
	CASTCLASS_FStrProperty                  = 0x0000000000004000ull,
	CASTCLASS_FProperty                     = 0x0000000000008000ull,
	CASTCLASS_FObjectProperty               = 0x0000000000010000ull,
	CASTCLASS_FBoolProperty                 = 0x0000000000020000ull,
	CASTCLASS_FUInt16Property               = 0x0000000000040000ull,
	CASTCLASS_UFunction                     = 0x0000000000080000ull,
	CASTCLASS_FStructProperty               = 0x0000000000100000ull,
	CASTCLASS_FArrayProperty                = 0x0000000000200000ull,
	CASTCLASS_FInt64Property                = 0x0000000000400000ull,
	CASTCLASS_FDelegateProperty             = 0x0000000000800000ull,
	// The general numeric type has a bit separate from those of concrete types such as
	// FIntProperty. The value of one bit does not contain the other.
	CASTCLASS_FNumericProperty              = 0x0000000001000000ull,
	CASTCLASS_FMulticastDelegateProperty    = 0x0000000002000000ull,
	CASTCLASS_FObjectPropertyBase           = 0x0000000004000000ull,
	CASTCLASS_FWeakObjectProperty           = 0x0000000008000000ull,
	CASTCLASS_FLazyObjectProperty           = 0x0000000010000000ull,
	CASTCLASS_FSoftObjectProperty           = 0x0000000020000000ull,
	CASTCLASS_FTextProperty                 = 0x0000000040000000ull,
	CASTCLASS_FInt16Property                = 0x0000000080000000ull,
	// From here on the values lie above bit 31. Stored in a uint32, this one would become 0, so
	// cast flags have to be carried in 64 bits throughout.
	CASTCLASS_FDoubleProperty               = 0x0000000100000000ull,
	CASTCLASS_FSoftClassProperty            = 0x0000000200000000ull,
	CASTCLASS_UPackage                      = 0x0000000400000000ull,
	CASTCLASS_ULevel                        = 0x0000000800000000ull,
	// This and the other engine class names are only parts of enumerator names. The enum needs no
	// declaration of those classes, so no engine header has to be included here.
	CASTCLASS_AActor                        = 0x0000001000000000ull,
	CASTCLASS_APlayerController             = 0x0000002000000000ull,
	CASTCLASS_APawn                         = 0x0000004000000000ull,
	CASTCLASS_USceneComponent               = 0x0000008000000000ull,
	CASTCLASS_UPrimitiveComponent           = 0x0000010000000000ull,
	CASTCLASS_USkinnedMeshComponent         = 0x0000020000000000ull,
	CASTCLASS_USkeletalMeshComponent        = 0x0000040000000000ull,
	CASTCLASS_UBlueprint                    = 0x0000080000000000ull,
	CASTCLASS_UDelegateFunction             = 0x0000100000000000ull,
	CASTCLASS_UStaticMeshComponent          = 0x0000200000000000ull,
	CASTCLASS_FMapProperty                  = 0x0000400000000000ull,
	CASTCLASS_FSetProperty                  = 0x0000800000000000ull,
	CASTCLASS_FEnumProperty                 = 0x0001000000000000ull,
	CASTCLASS_USparseDelegateFunction       = 0x0002000000000000ull,
	CASTCLASS_FMulticastInlineDelegateProperty = 0x0004000000000000ull,
	CASTCLASS_FMulticastSparseDelegateProperty = 0x0008000000000000ull,
	CASTCLASS_FFieldPathProperty            = 0x0010000000000000ull,
	// The two bits below this one, 0x0020000000000000 and 0x0040000000000000, are not assigned.
	CASTCLASS_FLargeWorldCoordinatesRealProperty = 0x0080000000000000ull,
	CASTCLASS_FOptionalProperty             = 0x0100000000000000ull,
};
ENUM_CLASS_FLAGS(EClassCastFlags);

#define CASTCLASS_AllFlags ((EClassCastFlags)0xFFFFFFFFFFFFFFFFull)

/*-----------------------------------------------------------------------------
	Property flags.
-----------------------------------------------------------------------------*/

enum EPropertyFlags : uint64
{
	// The fixed uint64 base holds all values below. The larger hexadecimal literals need no
	// suffix, since the compiler picks a type wide enough for each.
	CPF_None                            = 0,
	// Handed on by CPF_PropagateToMapValue but not by CPF_PropagateToArrayInner.
	CPF_Edit                            = 0x0000000000000001,
	CPF_ConstParm                       = 0x0000000000000002,
	CPF_BlueprintVisible                = 0x0000000000000004,
	CPF_ExportObject                    = 0x0000000000000008,
	CPF_BlueprintReadOnly               = 0x0000000000000010,
	CPF_Net                             = 0x0000000000000020,
	CPF_EditFixedSize                   = 0x0000000000000040,
	CPF_Parm                            = 0x0000000000000080,
	CPF_OutParm                         = 0x0000000000000100,
	// Lies between CPF_OutParm and CPF_ReturnParm but does not describe a parameter. Parameter
	// bits must therefore be selected with CPF_ParmFlags and not by a range of bit positions.
	CPF_ZeroConstructor                 = 0x0000000000000200,
	CPF_ReturnParm                      = 0x0000000000000400,
	CPF_DisableEditOnTemplate           = 0x0000000000000800,
	CPF_NonNullable                     = 0x0000000000001000,
	CPF_Transient                       = 0x0000000000002000,
	CPF_Config                          = 0x0000000000004000,
	CPF_RequiredParm                    = 0x0000000000008000,
	CPF_DisableEditOnInstance           = 0x0000000000010000,
	CPF_EditConst                       = 0x0000000000020000,
	CPF_GlobalConfig                    = 0x0000000000040000,
	CPF_InstancedReference              = 0x0000000000080000,
	CPF_DuplicateTransient              = 0x0000000000200000,
	CPF_SaveGame                        = 0x0000000001000000,
	CPF_NoClear                         = 0x0000000002000000,
	CPF_ReferenceParm                   = 0x0000000008000000,
	CPF_BlueprintAssignable             = 0x0000000010000000,
	CPF_Deprecated                      = 0x0000000020000000,
	// The matching struct flag, STRUCT_IsPlainOldData, is 0x2000, which means CPF_Transient in
	// this enum. Moving such a trait from a struct to a property needs a translation flag by flag.
	CPF_IsPlainOldData                  = 0x0000000040000000,
	CPF_RepSkip                         = 0x0000000080000000,
	CPF_RepNotify                       = 0x0000000100000000,
	CPF_Interp                          = 0x0000000200000000,
	CPF_NonTransactional                = 0x0000000400000000,
	CPF_EditorOnly                      = 0x0000000800000000,
	CPF_NoDestructor                    = 0x0000001000000000,
	CPF_AutoWeak                        = 0x0000004000000000,
	CPF_ContainsInstancedReference      = 0x0000008000000000,
	CPF_AssetRegistrySearchable         = 0x0000010000000000,
	CPF_SimpleDisplay                   = 0x0000020000000000,
	CPF_AdvancedDisplay                 = 0x0000040000000000,
	CPF_Protected                       = 0x0000080000000000,
	CPF_BlueprintCallable               = 0x0000100000000000,
	CPF_BlueprintAuthorityOnly          = 0x0000200000000000,
	CPF_TextExportTransient             = 0x0000400000000000,
	CPF_NonPIEDuplicateTransient        = 0x0000800000000000,
	CPF_ExposeOnSpawn                   = 0x0001000000000000,
	CPF_PersistentInstance              = 0x0002000000000000,
	CPF_UObjectWrapper                  = 0x0004000000000000,
	CPF_HasGetValueTypeHash             = 0x0008000000000000,
	CPF_NativeAccessSpecifierPublic     = 0x0010000000000000,
	CPF_NativeAccessSpecifierProtected  = 0x0020000000000000,
	CPF_NativeAccessSpecifierPrivate    = 0x0040000000000000,
	CPF_SkipSerialization               = 0x0080000000000000,
};
ENUM_CLASS_FLAGS(EPropertyFlags);

// Selects the access bits as a group, for reading them or for clearing the old one before another
// is set.
#define CPF_NativeAccessSpecifiers ((EPropertyFlags)(CPF_NativeAccessSpecifierPublic | CPF_NativeAccessSpecifierProtected | CPF_NativeAccessSpecifierPrivate))
// Equals 0x08008582. A property with CPF_Edit, CPF_ConstParm and CPF_Parm (0x83) masks to 0x82:
// the parameter bits stay and the editing bit goes.
#define CPF_ParmFlags ((EPropertyFlags)(CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_RequiredParm | CPF_ReferenceParm | CPF_ConstParm))
// Bits that an array property shares with its element property. CPF_GlobalConfig is not among
// them, although CPF_Config is.
#define CPF_PropagateToArrayInner ((EPropertyFlags)(CPF_ExportObject | CPF_PersistentInstance | CPF_InstancedReference | CPF_ContainsInstancedReference | CPF_Config | CPF_EditConst | CPF_Deprecated | CPF_EditorOnly | CPF_AutoWeak | CPF_UObjectWrapper))
// Holds the array mask plus CPF_Edit. A container with CPF_Edit | CPF_ExportObject (0x9) gives 0x8
// through the array mask and 0x9 through this one. The two lists are written out separately, so a
// new shared flag has to be added to both.
#define CPF_PropagateToMapValue ((EPropertyFlags)(CPF_ExportObject | CPF_PersistentInstance | CPF_InstancedReference | CPF_ContainsInstancedReference | CPF_Config | CPF_EditConst | CPF_Deprecated | CPF_EditorOnly | CPF_AutoWeak | CPF_UObjectWrapper | CPF_Edit))
// An alias, as is the set mask below: a change to CPF_PropagateToMapValue reaches map keys and set
// elements as well.
#define CPF_PropagateToMapKey CPF_PropagateToMapValue
#define CPF_PropagateToSetElement CPF_PropagateToMapValue
#define CPF_AllFlags ((EPropertyFlags)0xFFFFFFFFFFFFFFFFull)

/*-----------------------------------------------------------------------------
	Function flags.
-----------------------------------------------------------------------------*/

enum EFunctionFlags : uint32
{
	FUNC_None                   = 0x00000000,
	FUNC_Final                  = 0x00000001,
	FUNC_RequiredAPI            = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic      = 0x00000008,
	FUNC_Net                    = 0x00000040,
	FUNC_NetReliable            = 0x00000080,
	FUNC_NetRequest             = 0x00000100,
	FUNC_Exec                   = 0x00000200,
	FUNC_Native                 = 0x00000400,
	FUNC_Event                  = 0x00000800,
	FUNC_NetResponse            = 0x00001000,
	// A static function has no object of its own to run on; ProcessEvent is documented to use the
	// class default object for it.
	FUNC_Static                 = 0x00002000,
	FUNC_NetMulticast           = 0x00004000,
	FUNC_UbergraphFunction      = 0x00008000,
	FUNC_MulticastDelegate      = 0x00010000,
	FUNC_Public                 = 0x00020000,
	FUNC_Private                = 0x00040000,
	FUNC_Protected              = 0x00080000,
	FUNC_Delegate               = 0x00100000,
	FUNC_NetServer              = 0x00200000,
	// Describes the function as a whole. The single parameter is marked by CPF_OutParm in its
	// property flags.
	FUNC_HasOutParms            = 0x00400000,
	FUNC_HasDefaults            = 0x00800000,
	FUNC_NetClient              = 0x01000000,
	FUNC_DLLImport              = 0x02000000,
	FUNC_BlueprintCallable      = 0x04000000,
	FUNC_BlueprintEvent         = 0x08000000,
	FUNC_BlueprintPure          = 0x10000000,
	FUNC_EditorOnly             = 0x20000000,
	FUNC_Const                  = 0x40000000,
	FUNC_NetValidate            = 0x80000000,
	// An enumerator here, where the class, cast and property enums use a macro for the same
	// purpose. It already has the type EFunctionFlags and needs no cast.
	FUNC_AllFlags               = 0xFFFFFFFF,
};
ENUM_CLASS_FLAGS(EFunctionFlags);

// Leaves out what belongs to one implementation, such as FUNC_Native, FUNC_Static and the access
// bits. A parent with FUNC_Native, FUNC_Event, FUNC_Public and FUNC_BlueprintCallable (0x04020C00)
// passes on 0x04000800.
#define FUNC_FuncInherit ((EFunctionFlags)(FUNC_Exec | FUNC_Event | FUNC_BlueprintCallable | FUNC_BlueprintEvent | FUNC_BlueprintAuthorityOnly | FUNC_BlueprintCosmetic | FUNC_Const))
// Equals 0x012040C0. FUNC_NetRequest, FUNC_NetResponse and FUNC_NetValidate are not covered, so
// code that clears or copies networking bits with this mask leaves those three alone.
#define FUNC_NetFuncFlags ((EFunctionFlags)(FUNC_Net | FUNC_NetReliable | FUNC_NetServer | FUNC_NetClient | FUNC_NetMulticast))
// Equals 0x000E0000, the three adjacent access bits.
#define FUNC_AccessSpecifiers ((EFunctionFlags)(FUNC_Public | FUNC_Private | FUNC_Protected))

/*-----------------------------------------------------------------------------
	Struct flags.
-----------------------------------------------------------------------------*/

enum EStructFlags : int32
{
	// The base type is signed here, and the highest flag in use is 0x02000000. A flag at
	// 0x80000000 would not fit into int32 and would fail to compile.
	STRUCT_NoFlags                   = 0x00000000,
	STRUCT_Native                    = 0x00000001,
	STRUCT_IdenticalNative           = 0x00000002,
	STRUCT_HasInstancedReference     = 0x00000004,
	STRUCT_NoExport                  = 0x00000008,
	STRUCT_Atomic                    = 0x00000010,
	STRUCT_Immutable                 = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	STRUCT_RequiredAPI               = 0x00000200,
	STRUCT_NetSerializeNative        = 0x00000400,
	STRUCT_SerializeNative           = 0x00000800,
	STRUCT_CopyNative                = 0x00001000,
	STRUCT_IsPlainOldData            = 0x00002000,
	STRUCT_NoDestructor              = 0x00004000,
	// This and the two flags above have counterparts in EPropertyFlags under other values: 0x8000
	// is CPF_RequiredParm there.
	STRUCT_ZeroConstructor           = 0x00008000,
	STRUCT_ExportTextItemNative      = 0x00010000,
	STRUCT_ImportTextItemNative      = 0x00020000,
	STRUCT_PostSerializeNative       = 0x00040000,
	STRUCT_SerializeFromMismatchedTag = 0x00080000,
	STRUCT_NetDeltaSerializeNative   = 0x00100000,
	STRUCT_PostScriptConstruct       = 0x00200000,
	STRUCT_NetSharedSerialization    = 0x00400000,
	STRUCT_Trashed                   = 0x00800000,
	STRUCT_NewerVersionExists        = 0x01000000,
	STRUCT_CanEditChange             = 0x02000000,
};
ENUM_CLASS_FLAGS(EStructFlags);

// Equals 0x14. Traits of the C++ type are left out because a derived struct can add members that
// break them. A base with STRUCT_IsPlainOldData | STRUCT_Atomic (0x2010) passes on only 0x10.
#define STRUCT_Inherit ((EStructFlags)(STRUCT_HasInstancedReference | STRUCT_Atomic))

/*-----------------------------------------------------------------------------
	Misc.
-----------------------------------------------------------------------------*/

/** Placement marker for constructing objects in memory allocated by the object system. */
enum EInternal { EC_InternalUseOnlyConstructor };
// A type with a single value, as is ECppProperty below. As a parameter it can select an overload
// by its type, while the value itself carries no information.
enum EStaticConstructor { EC_StaticConstructor };
enum ECppProperty { EC_CppProperty };

namespace EIncludeSuperFlag
{
	// An unscoped enum inside a namespace: the values are written EIncludeSuperFlag::IncludeSuper,
	// yet still convert implicitly to an integer or bool.
	enum Type
	{
		// Is 0, and IncludeSuper is 1, so a value used as a condition reads as whether to include
		// the super class. Swapping the two would invert such conditions.
		ExcludeSuper,
		IncludeSuper
	};
}

/** Path delimiter between an object in a package and its sub-objects: "/Game/A.A:Sub". */
#define SUBOBJECT_DELIMITER TEXT(":")
// The single-character form, for comparing or searching characters; the string form above serves
// for joining paths. Both must name the same character, or paths would be written with one
// delimiter and split at another.
#define SUBOBJECT_DELIMITER_CHAR TEXT(':')

/*-----------------------------------------------------------------------------
	Class declaration, as written by the header tool into the generated body.
-----------------------------------------------------------------------------*/

#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI) \
private: \
	TClass& operator=(TClass&&); \
	TClass& operator=(const TClass&); \
	TRequiredAPI static UClass* GetPrivateStaticClass(); \
public: \
	/** Bitwise union of the class flags of this class. */ \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags); \
	/** The class this class derives from. */ \
	typedef TSuperClass Super; \
	/** This class. */ \
	typedef TClass ThisClass; \
	/** The reflected class of this C++ class. */ \
	inline static UClass* StaticClass() \
	{ \
		return GetPrivateStaticClass(); \
	} \
	/** The script package this class lives in. */ \
	inline static const TCHAR* StaticPackage() \
	{ \
		return TPackage; \
	} \
	/** The cast flags of this class. */ \
	inline static EClassCastFlags StaticClassCastFlags() \
	{ \
		return TStaticCastFlags; \
	} \
	/** Placement form used by the object system to construct an object in its own memory. */ \
	inline void* operator new(const size_t InSize, EInternal* InMem) \
	{ \
		return (void*)InMem; \
	} \
	inline void operator delete(void* InMem) \
	{ \
		::operator delete(InMem); \
	}

/** Hands the object system a way to construct this class without arguments. */
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new((EInternal*)X.GetObj()) TClass; }

/** Hands the object system a way to construct this class with an object initializer. */
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass) \
	static void __DefaultConstructor(const FObjectInitializer& X) { new((EInternal*)X.GetObj()) TClass(X); }

/** Class declaration for the intrinsic classes of the object system itself (no header tool). */
#define DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(TClass, TSuperClass, TStaticFlags, TPackage, TStaticCastFlags, TRequiredAPI) \
	DECLARE_CLASS(TClass, TSuperClass, TStaticFlags | CLASS_Intrinsic, TStaticCastFlags, TPackage, TRequiredAPI) \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)

// Intrinsic declaration for classes without a cast bit. The package comes before the cast flags in
// this macro family, while DECLARE_CLASS takes them the other way round; the casted form swaps
// them when it forwards. The expansion ends with public access, so members that follow it, such as
// the UInterface constructor, are public unless another specifier is written.
#define DECLARE_CLASS_INTRINSIC_API(TClass, TSuperClass, TStaticFlags, TPackage, TRequiredAPI) \
	DECLARE_CASTED_CLASS_INTRINSIC_WITH_API(TClass, TSuperClass, TStaticFlags, TPackage, CASTCLASS_None, TRequiredAPI)
