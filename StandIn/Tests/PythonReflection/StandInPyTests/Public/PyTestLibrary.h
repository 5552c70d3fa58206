// A static function library over the reflected test types.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PyTestTypes.h"
#include "PyTestLibrary.generated.h"

/**
 * 测试用的函数库。
 * 第二行。
 */
UCLASS()
class STANDINPYTESTS_API UPyTestLibrary : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * 注册 / 覆盖一条条目。
	 * @param Label 菜单文字
	 * @param PythonCommand 点击后执行的 Python 代码
	 * @param ToolTip 鼠标悬停提示
	 * @param IconName 图标名
	 * @param SubMenu 子菜单名
	 */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static void RegisterContextMenuEntry(const FString& Label, const FString& PythonCommand, const FString& ToolTip, const FString& IconName, const FString& SubMenu = TEXT(""));

	/** The arguments of the last registration joined with '|'. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static FString GetLastRegistration();

	/** Stores a copy of the record, changes the copy it returns. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static FPyTestRecord StoreRecord(const FPyTestRecord& InArgs);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static FPyTestRecord GetStoredRecord();

	/** Splits at the first separator; false when there is none. */
	UFUNCTION(BlueprintCallable, Category = "Test")
	static bool SplitName(const FString& FullName, FString& OutLeft, FString& OutRight, const FString& Separator = TEXT("."));

	UFUNCTION(BlueprintCallable, Category = "Test")
	static int32 CountOptions(const TMap<FString, bool>& Options);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static bool GetOption(const TMap<FString, bool>& Options, const FString& Key);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static FString DescribeDefaults(int32 Count = 3, float Scale = 1.5f, bool bEnabled = true, EPyTestColor Color = EPyTestColor::AutoCompletion, FName Tag = NAME_None, const FString& Text = TEXT("默认"));

	UFUNCTION(BlueprintCallable, Category = "Test")
	static TArray<FName> GetLayerNames();

	UFUNCTION(BlueprintCallable, Category = "Test")
	static FString JoinStrings(const TArray<FString>& Items, const FString& Separator);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static uint8 EchoByte(uint8 Value);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static EPyTestColor NextColor(EPyTestColor Color);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static FString GetObjectName(UObject* Object);

	UFUNCTION(BlueprintCallable, Category = "Test")
	static UPyTestObject* GetSharedObject();

	/** Not reflected: invisible to scripts. */
	static int32 NotReflected();
};
