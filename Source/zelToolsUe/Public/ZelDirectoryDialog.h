// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "ZelDirectoryDialog.generated.h"

/**
 * 把引擎原生的文件夹选择窗口暴露给蓝图 / Python。
 * 底层就是 IDesktopPlatform::OpenDirectoryDialog（Windows 上是新式 IFileOpenDialog），
 * 也就是引擎自己弹的选目录窗口，例如 FBX 导入时的目标目录浏览。
 *
 * Python 用法：
 *     folder = unreal.ZelDirectoryDialog.open_directory_dialog("选择目标文件夹", "D:/Export")
 */
UCLASS()
class ZELTOOLSUE_API UZelDirectoryDialog : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** 打开引擎原生的目录选择窗口；返回选中的目录（/ 分隔），用户取消则返回空字符串。 */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "zelToolsUe|FileDialog")
	static FString OpenDirectoryDialog(const FString& Title, const FString& DefaultPath);
};
