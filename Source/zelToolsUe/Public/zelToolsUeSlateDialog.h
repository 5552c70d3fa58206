// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "zelToolsUeSlateDialog.generated.h"

/** 弹窗的输入：当前值、选项列表、以及「恢复默认」要用的默认值。 */
USTRUCT(BlueprintType)
struct ZELTOOLSUE_API FZelFbxExportDialogArgs
{
	GENERATED_BODY()

	/** 输出目录（文本框初始值）。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	FString ExportDir;

	/** 当前选中的 FBX 版本兼容（必须在 CompatOptions 里，否则用列表第一项）。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	FString Compat;

	/** 复选框的键（顺序 = 界面顺序，键同时用于回传结果）。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	TArray<FString> OptionKeys;

	/** 复选框的文字，与 OptionKeys 一一对应；长度取两者最小值。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	TArray<FString> OptionLabels;

	/** 复选框的初始勾选状态，键同 OptionKeys。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	TMap<FString, bool> OptionValues;

	/** FBX 版本兼容下拉框的候选项。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	TArray<FString> CompatOptions;

	/**
	 * 保留字段：早期用来拼界面上的「将导出 N 个图层」提示文字，
	 * 现在弹窗不再显示这行，Python 传了也不影响；留着是为了不破坏已有调用方。
	 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	int32 LayerCount = 0;

	/** 「恢复默认」用的输出目录。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	FString DefaultExportDir;

	/** 「恢复默认」用的版本兼容。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	FString DefaultCompat;

	/** 「恢复默认」用的复选框状态。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	TMap<FString, bool> DefaultOptionValues;
};

/**
 * 弹窗的返回。
 * Python 侧 bool 字段会去掉 b 前缀：bAccepted 在 Python 里叫 accepted。
 */
USTRUCT(BlueprintType)
struct ZELTOOLSUE_API FZelFbxExportDialogResult
{
	GENERATED_BODY()

	/** true = 点了「开始导出」；false = 点了「取消」/直接关窗。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	bool bAccepted = false;

	/** 用户确认后的输出目录（已去掉首尾引号，目录已确保存在）。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	FString ExportDir;

	/** 用户确认后的版本兼容。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	FString FbxExportCompatibility;

	/** 用户确认后的复选框状态。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|Slate")
	TMap<FString, bool> BoolOptions;
};

UCLASS()
class ZELTOOLSUE_API UZelSlateDialogLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * 弹出「FBX 导出设置」Slate 模态窗口，阻塞到用户关闭为止。
	 * 阻塞期间 Slate 照常 tick（走 FSlateApplication::AddModalWindow 的模态循环），编辑器不会假死。
	 * @param InArgs 当前值 + 选项列表 + 默认值
	 * @return 用户选择；accepted 为 false 时其余字段是传入值
	 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Slate")
	static FZelFbxExportDialogResult ShowFbxExportSettingsDialog(const FZelFbxExportDialogArgs& InArgs);
};
