// The registration the header tool writes for reflected structs, for Core's math types
// (Math/Vector.h, Math/Rotator.h, Math/Quat.h, Math/Transform.h, Math/Box.h,
// Math/BoxSphereBounds.h). Written out here
// because their declarations are Core's, which has no header tool run.
#include "UObject/NoExportTypes.h"

#include "UObject/GeneratedCppIncludes.h"

PRAGMA_DISABLE_DEPRECATION_WARNINGS

namespace
{
	// Shared by the double properties and by the box's byte property; struct-typed members use
	// StructFlags instead.
	constexpr EPropertyFlags NumberFlags = (EPropertyFlags)0x0018001040000205ull;
	constexpr EPropertyFlags StructFlags = (EPropertyFlags)0x0010000000000005ull;

	// FTransform keeps its parts private; this mirror has the same members in the same order.
	struct FTransformLayout
	{
		// These members supply the offsets BuildTransform registers, so their order and types have
		// to follow FTransform's own storage.
		FQuat Rotation;
		FVector Translation;
		FVector Scale3D;
	};
	// Compares size and alignment only. Swapping Translation and Scale3D, which share a type,
	// would still compile, so the order has to be kept by hand.
	static_assert(sizeof(FTransformLayout) == sizeof(FTransform) && alignof(FTransformLayout) == alignof(FTransform));

	// Does more than set the tip: it also marks the struct as a BlueprintType, so a builder that
	// skips this call loses both entries.
	void SetTooltip(UField* Field, const TCHAR* Tip)
	{
		UECodeGen_Private::SetMetaData(Field, TEXT("BlueprintType"), TEXT("true"));
		UECodeGen_Private::SetMetaData(Field, TEXT("ToolTip"), Tip);
	}

	// Takes name and byte offset pairs. Each named member must really be a double, because nothing
	// here checks the C++ type behind an offset.
	void AddDoubles(UScriptStruct* Struct, std::initializer_list<TPair<const TCHAR*, int32>> Members)
	{
		for (const TPair<const TCHAR*, int32>& Member : Members)
		{
			// The pointer is not kept here; Struct is passed to the constructor as the property's
			// owner.
			new FDoubleProperty(Struct, Member.Key, UECodeGen_Private::CompiledInFlags, Member.Value, NumberFlags);
		}
	}

	void BuildVector(UScriptStruct* Struct)
	{
		SetTooltip(Struct, TEXT("A vector in 3-D space composed of components (X, Y, Z) with floating point precision."));
		// With three packed doubles the offsets are 0, 8 and 16. STRUCT_OFFSET takes them from the
		// C++ type, so they follow a layout change without edits here.
		AddDoubles(Struct, { { TEXT("X"), STRUCT_OFFSET(FVector, X) }, { TEXT("Y"), STRUCT_OFFSET(FVector, Y) }, { TEXT("Z"), STRUCT_OFFSET(FVector, Z) } });
	}

	void BuildRotator(UScriptStruct* Struct)
	{
		SetTooltip(Struct, TEXT("An orthogonal rotation in 3d space."));
		UECodeGen_Private::SetMetaData(Struct, TEXT("HasNativeMake"), TEXT("Engine.KismetMathLibrary.MakeRotator"));
		AddDoubles(Struct, { { TEXT("Pitch"), STRUCT_OFFSET(FRotator, Pitch) }, { TEXT("Yaw"), STRUCT_OFFSET(FRotator, Yaw) }, { TEXT("Roll"), STRUCT_OFFSET(FRotator, Roll) } });
	}

	void BuildQuat(UScriptStruct* Struct)
	{
		SetTooltip(Struct, TEXT("Quaternion."));
		AddDoubles(Struct, { { TEXT("X"), STRUCT_OFFSET(FQuat, X) }, { TEXT("Y"), STRUCT_OFFSET(FQuat, Y) }, { TEXT("Z"), STRUCT_OFFSET(FQuat, Z) }, { TEXT("W"), STRUCT_OFFSET(FQuat, W) } });
	}

	// Reads offsets from FTransformLayout because the private members of FTransform cannot be
	// named here. The Get calls construct Quat and Vector on demand, so this builder does not
	// depend on their being built earlier.
	void BuildTransform(UScriptStruct* Struct)
	{
		SetTooltip(Struct, TEXT("Transform composed of Quat/Translation/Scale."));
		UECodeGen_Private::SetMetaData(Struct, TEXT("HasNativeMake"), TEXT("Engine.KismetMathLibrary.MakeTransform"));
		new FStructProperty(Struct, TEXT("Rotation"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FTransformLayout, Rotation), StructFlags, TBaseStructure<FQuat>::Get());
		new FStructProperty(Struct, TEXT("Translation"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FTransformLayout, Translation), StructFlags, TBaseStructure<FVector>::Get());
		new FStructProperty(Struct, TEXT("Scale3D"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FTransformLayout, Scale3D), StructFlags, TBaseStructure<FVector>::Get());
	}

	void BuildBox(UScriptStruct* Struct)
	{
		SetTooltip(Struct, TEXT("A rectangular minimum bounding volume."));
		new FStructProperty(Struct, TEXT("Min"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FBox, Min), StructFlags, TBaseStructure<FVector>::Get());
		new FStructProperty(Struct, TEXT("Max"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FBox, Max), StructFlags, TBaseStructure<FVector>::Get());
		// Registered as a byte rather than a bool property, matching a one-byte member that holds
		// a number.
		new FByteProperty(Struct, TEXT("IsValid"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FBox, IsValid), NumberFlags);
	}

	void BuildBoxSphereBounds(UScriptStruct* Struct)
	{
		SetTooltip(Struct, TEXT("A bounding box and bounding sphere with the same origin."));
		new FStructProperty(Struct, TEXT("Origin"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FBoxSphereBounds, Origin), StructFlags, TBaseStructure<FVector>::Get());
		new FStructProperty(Struct, TEXT("BoxExtent"), UECodeGen_Private::CompiledInFlags, STRUCT_OFFSET(FBoxSphereBounds, BoxExtent), StructFlags, TBaseStructure<FVector>::Get());
		// A list of one pair, so the radius gets the same property type and flags as the vector
		// components.
		AddDoubles(Struct, { { TEXT("SphereRadius"), STRUCT_OFFSET(FBoxSphereBounds, SphereRadius) } });
	}

	// Gives each C++ type a plain function whose address can be passed to Construct, so the
	// operations object is allocated only when that function is called. The script struct that
	// receives the object through SetCppStructOps owns it.
	template<typename T>
	UScriptStruct::ICppStructOps* NewOps()
	{
		return new UScriptStruct::TCppStructOps<T>();
	}

	// One slot per struct, handed to Construct by reference so that repeated calls share it. Null
	// is a constant initializer, so the slots are already set before any dynamic initialization
	// runs, including calls made from other source files during start-up.
	UScriptStruct* VectorStruct = nullptr;
	UScriptStruct* RotatorStruct = nullptr;
	UScriptStruct* QuatStruct = nullptr;
	UScriptStruct* TransformStruct = nullptr;
	UScriptStruct* BoxStruct = nullptr;
	UScriptStruct* BoxSphereBoundsStruct = nullptr;

	// Common path for the six structs: it fixes the package and the empty struct flags, and leaves
	// the name, operations and property builder to the caller. Build is passed as a callback
	// rather than run here. Builders may request other structs, but dependencies run one way, from
	// Transform, Box and BoxSphereBounds to Vector and Quat.
	UScriptStruct* Construct(UScriptStruct*& Singleton, const TCHAR* Name, UScriptStruct::ICppStructOps* (*Ops)(), void (*Build)(UScriptStruct*))
	{
		return UECodeGen_Private::ConstructUScriptStruct(Singleton, TEXT("/Script/CoreUObject"), Name, Ops, nullptr, (EStructFlags)0x00000000, Build);
	}

	UScriptStruct* ConstructVector() { return Construct(VectorStruct, TEXT("Vector"), &NewOps<FVector>, &BuildVector); }
	UScriptStruct* ConstructRotator() { return Construct(RotatorStruct, TEXT("Rotator"), &NewOps<FRotator>, &BuildRotator); }
	UScriptStruct* ConstructQuat() { return Construct(QuatStruct, TEXT("Quat"), &NewOps<FQuat>, &BuildQuat); }
	UScriptStruct* ConstructTransform() { return Construct(TransformStruct, TEXT("Transform"), &NewOps<FTransform>, &BuildTransform); }
	UScriptStruct* ConstructBox() { return Construct(BoxStruct, TEXT("Box"), &NewOps<FBox>, &BuildBox); }
	UScriptStruct* ConstructBoxSphereBounds() { return Construct(BoxSphereBoundsStruct, TEXT("BoxSphereBounds"), &NewOps<FBoxSphereBounds>, &BuildBoxSphereBounds); }
}

// These specializations replace the general TBaseStructure, which would call T::StaticStruct(), a
// function the math types do not declare. They go through the same Construct functions as the
// registration table, so both routes share one slot per struct.
UScriptStruct* TBaseStructure<FVector>::Get() { return ConstructVector(); }
UScriptStruct* TBaseStructure<FRotator>::Get() { return ConstructRotator(); }
UScriptStruct* TBaseStructure<FQuat>::Get() { return ConstructQuat(); }
UScriptStruct* TBaseStructure<FTransform>::Get() { return ConstructTransform(); }
UScriptStruct* TBaseStructure<FBox>::Get() { return ConstructBox(); }
UScriptStruct* TBaseStructure<FBoxSphereBounds>::Get() { return ConstructBoxSphereBounds(); }

// Each name has to match the one its Construct function passes on. A new struct needs a row here
// as well as its slot, builder and Get.
static const FStructRegisterCompiledInInfo Z_CompiledInDeferFile_MathTypes_StructInfo[] = {
	{ &ConstructVector, TEXT("Vector") },
	{ &ConstructRotator, TEXT("Rotator") },
	{ &ConstructQuat, TEXT("Quat") },
	{ &ConstructTransform, TEXT("Transform") },
	{ &ConstructBox, TEXT("Box") },
	{ &ConstructBoxSphereBounds, TEXT("BoxSphereBounds") },
};
// A static object, so registration happens as a side effect of its constructor during static
// initialization. The package path must equal the one in Construct. The two null and zero pairs
// are empty tables, and the struct count is taken from the array, so an added row is picked up by
// itself.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_MathTypes(TEXT("/Script/CoreUObject"), nullptr, 0,
	Z_CompiledInDeferFile_MathTypes_StructInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_MathTypes_StructInfo), nullptr, 0);

PRAGMA_ENABLE_DEPRECATION_WARNINGS
