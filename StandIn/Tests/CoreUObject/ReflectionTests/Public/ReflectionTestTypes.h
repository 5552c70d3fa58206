/*
 * Declares enums and structs that cover many kinds of reflected member. The tests compare them
 * with the reflection data, so names, declaration order, default values, comments and specifiers
 * all serve as expected results, and a change here usually needs a matching change in a test.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "ReflectionTestTypes.generated.h"

/** How a test feature is switched. */
UENUM(BlueprintType)
enum class EReflectionTestMode : uint8
{
	Disable UMETA(DisplayName = "Off"),
	Enable,
	/** Chosen by the engine. */
	Auto UMETA(DisplayName = "Automatic"),
};

/* The macro stands on the namespace, so the reflected enum takes the namespace's name instead of
   Type. */
UENUM()
namespace EReflectionTestLegacy
{
	enum Type
	{
		First,
		/* Leaves a gap after 0, so index and value differ: index 1 has value 5. */
		Second = 5,
	};
}

/**
 * A record with one field of each kind.
 *
 * Second paragraph.
 */
USTRUCT(BlueprintType)
struct STANDINREFLECTIONTESTS_API FReflectionTestRecord
{
	GENERATED_BODY()

	/** true = accepted; false = cancelled. */
	UPROPERTY(BlueprintReadWrite, Category = "Test|Record")
	bool bAccepted = false;

	UPROPERTY(BlueprintReadWrite, Category = "Test|Record")
	FString Label;

	UPROPERTY(BlueprintReadOnly, Category = "Test|Record")
	int32 Count = 0;

	UPROPERTY()
	int8 Tiny = 0;

	UPROPERTY()
	int64 Big = 0;

	UPROPERTY()
	uint8 Byte = 0;

	UPROPERTY()
	uint16 Short = 0;

	UPROPERTY()
	uint32 Unsigned = 0;

	UPROPERTY()
	uint64 BigUnsigned = 0;

	UPROPERTY()
	float Ratio = 0.0f;

	UPROPERTY()
	double Precise = 0.0;

	UPROPERTY()
	FName Tag;

	UPROPERTY()
	FText Title;

	UPROPERTY()
	EReflectionTestMode Mode = EReflectionTestMode::Disable;

	UPROPERTY()
	TEnumAsByte<EReflectionTestLegacy::Type> Legacy = EReflectionTestLegacy::First;

	UPROPERTY()
	TArray<FString> Keys;

	UPROPERTY()
	TMap<FString, bool> Options;

	UPROPERTY()
	TSet<FName> Tags;

	UPROPERTY()
	TObjectPtr<UObject> Target;

	/* Reflected as the same kind of property as the TObjectPtr above; only the C++ type text
	   differs. */
	UPROPERTY()
	UObject* RawTarget = nullptr;

	UPROPERTY()
	TSubclassOf<UObject> TargetClass;

#if WITH_EDITORONLY_DATA
	UPROPERTY()
	FString EditorNote;
#endif

	/* Without UPROPERTY this member takes up space in the struct but has no property to find. */
	int32 NotReflected = 0;
};

/** Nests a record. */
USTRUCT()
struct STANDINREFLECTIONTESTS_API FReflectionTestOuterRecord
{
	GENERATED_BODY()

	UPROPERTY()
	FReflectionTestRecord Inner;

	UPROPERTY()
	TArray<FReflectionTestRecord> Records;
};
