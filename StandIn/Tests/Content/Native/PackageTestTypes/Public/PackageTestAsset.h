// A reflected asset class with one property of each kind a package file has to carry.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "PackageTestAsset.generated.h"

UENUM()
enum class EPackageTestMode : uint8
{
	Off,
	Fast,
	Careful,
};

USTRUCT()
struct FPackageTestEntry
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Count = 0;

	UPROPERTY()
	FString Note;
};

UCLASS()
class STANDINPACKAGETESTTYPES_API UPackageTestAsset : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Test")
	FString Title;

	UPROPERTY(EditAnywhere, Category = "Test")
	FText DisplayText;

	UPROPERTY(EditAnywhere, Category = "Test")
	FName Tag;

	UPROPERTY(EditAnywhere, Category = "Test")
	int32 Count = 0;

	UPROPERTY(EditAnywhere, Category = "Test")
	float Ratio = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Test")
	bool bEnabled = false;

	UPROPERTY(EditAnywhere, Category = "Test")
	EPackageTestMode Mode = EPackageTestMode::Off;

	UPROPERTY(EditAnywhere, Category = "Test")
	TArray<FString> Lines;

	UPROPERTY(EditAnywhere, Category = "Test")
	TMap<FString, bool> Options;

	UPROPERTY(EditAnywhere, Category = "Test")
	FPackageTestEntry Entry;

	/** Another object of the same package (or of another one). */
	UPROPERTY(EditAnywhere, Category = "Test")
	TObjectPtr<UObject> Reference;

	UPROPERTY(EditAnywhere, Category = "Test")
	TSubclassOf<UObject> SomeClass;

	/** Never written to a file. */
	UPROPERTY(Transient)
	int32 Scratch = 0;

	int32 PostLoadCalls = 0;

	virtual void PostLoad() override;
};
