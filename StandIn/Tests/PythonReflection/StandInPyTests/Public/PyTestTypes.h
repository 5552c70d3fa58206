// Reflected types that exercise the generation of `unreal`: names, defaults, out parameters,
// containers, enums and nested structs.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PyTestTypes.generated.h"

/** 测试用的颜色。 */
UENUM(BlueprintType)
enum class EPyTestColor : uint8
{
	Red,
	AutoCompletion,
	OK_CANCEL,
	RTF_RGBA8,
	HiResSourceModel,
};

/** Inner value of a record. */
USTRUCT(BlueprintType)
struct STANDINPYTESTS_API FPyTestInner
{
	GENERATED_BODY()

	/** How many. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	int32 Count = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	FString Note;
};

/**
 * 一条测试记录。
 * 第二行说明。
 */
USTRUCT(BlueprintType)
struct STANDINPYTESTS_API FPyTestRecord
{
	GENERATED_BODY()

	/** true = 接受；false = 取消。 */
	UPROPERTY(BlueprintReadWrite, Category = "Test")
	bool bAccepted = false;

	/** 菜单文字。 */
	UPROPERTY(BlueprintReadWrite, Category = "Test")
	FString Label;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	TArray<FString> OptionKeys;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	TMap<FString, bool> OptionValues;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	EPyTestColor Color = EPyTestColor::Red;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	FPyTestInner Inner;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	FName LayerName;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	int32 LayerCount = 0;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	uint8 SmallValue = 0;

	UPROPERTY(BlueprintReadWrite, Category = "Test")
	float Ratio = 0.5f;

	/** Set natively only. */
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	int32 ReadOnlyCount = 7;

	/** Not visible to scripts. */
	UPROPERTY()
	int32 HiddenValue = 3;
};

/** 测试用的对象。 */
UCLASS(BlueprintType)
class STANDINPYTESTS_API UPyTestObject : public UObject
{
	GENERATED_BODY()

public:
	/** The running total. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	int32 Counter = 0;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Test")
	FString Tag = TEXT("fixed");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Test")
	TArray<FString> Items;

	/** Adds to the counter and returns the new total. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	int32 AddToCounter(int32 Delta = 1);

	UFUNCTION(BlueprintCallable, Category = "Test")
	UPyTestObject* GetSelf();
};

UCLASS(BlueprintType)
class STANDINPYTESTS_API UPyTestDerivedObject : public UPyTestObject
{
	GENERATED_BODY()
};

UCLASS(BlueprintType, meta = (ScriptName = "PyTestRenamedForScript"))
class STANDINPYTESTS_API UPyTestScriptNamedObject : public UObject
{
	GENERATED_BODY()
};
