// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "ZelSettingsConfigLibrary.generated.h"

class UDeveloperSettings;

/**
 * 把设置对象的当前值写进配置文件（与「项目设置」窗口保存的方式相同），
 * 因为编辑器的 Python 接口没有保存设置的方法。
 *
 * Python 用法：
 *     unreal.ZelSettingsConfigLibrary.save_settings_config(unreal.get_default_object(unreal.PythonScriptPluginSettings))
 */
UCLASS()
class ZELTOOLSUE_API UZelSettingsConfigLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** 保存设置对象的配置：defaultconfig 类写入项目的 Config/Default<Config>.ini，其余写入 Saved 下的配置；成功返回 true。 */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "zelToolsUe|Settings")
	static bool SaveSettingsConfig(UDeveloperSettings* Settings);
};
