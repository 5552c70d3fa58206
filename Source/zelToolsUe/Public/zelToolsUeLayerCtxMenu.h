// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "zelToolsUeLayerCtxMenu.generated.h"

/**
 * 一条由 Python 注册到「图层面板右键菜单」的条目。
 *
 * 图层面板的右键菜单（SLayersCommandsMenu）是引擎在 C++ 里用 FMenuBuilder 现场拼出来的 Slate 菜单，
 * 没有 ToolMenus 菜单名，unreal.ToolMenus 完全碰不到它，所以这里做一层桥：
 * Python 只负责注册「文字 + 要执行的 Python 代码」，C++ 侧负责把条目画进菜单。
 */
USTRUCT(BlueprintType)
struct ZELTOOLSUE_API FZelLayerCtxMenuEntry
{
	GENERATED_BODY()

	/** 菜单文字。Label 相同的条目会被覆盖，所以脚本重复执行不会叠加。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|LayerCtxMenu")
	FString Label;

	/** 鼠标悬停提示。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|LayerCtxMenu")
	FString ToolTip;

	/** 点击后执行的 Python 代码（是代码，不是文件路径），建议写成 "import xxx; xxx.func()"。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|LayerCtxMenu")
	FString PythonCommand;

	/** 图标名，取自 zelToolsUe 的样式集（如 zelToolsUe.Common）；留空则用默认图标。 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|LayerCtxMenu")
	FString IconName;

	/**
	 * 子菜单名。留空 = 直接平铺在「青石鹤」section 里；
	 * 非空 = 归到同名的子菜单下（子菜单按第一次出现的顺序创建，比如「图层操作」）。
	 */
	UPROPERTY(BlueprintReadWrite, Category = "zelToolsUe|LayerCtxMenu")
	FString SubMenu;
};

UCLASS()
class ZELTOOLSUE_API UZelLayerCtxMenuLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** 清空所有 Python 注册的条目（重新注册前调用，避免脚本改过之后残留旧条目）。 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|LayerCtxMenu")
	static void ClearLayerCtxMenuEntries();

	/**
	 * 注册 / 覆盖一条图层右键菜单项。菜单每次右键都会重新构建，所以注册后立刻生效，不需要重编译或刷新。
	 * @param Label          菜单文字
	 * @param PythonCommand  点击后执行的 Python 代码，例如 "import zelActor_def; zelActor_def.foo()"
	 * @param ToolTip        鼠标悬停提示
	 * @param IconName       图标名（zelToolsUe 样式集里的名字），留空用默认图标
	 * @param SubMenu        子菜单名，留空则平铺在「青石鹤」section 里；填了就会收进同名子菜单
	 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|LayerCtxMenu")
	static void RegisterLayerCtxMenuEntry(
		const FString& Label,
		const FString& PythonCommand,
		const FString& ToolTip,
		const FString& IconName,
		const FString& SubMenu = TEXT(""));

	/** The registered entries in registration order; the Layers-panel section reads them on every right-click. */
	static const TArray<FZelLayerCtxMenuEntry>& GetRegisteredEntries();

	/** Runs Python code through the Python plug-in; failures are logged, never reported to the caller. */
	static void ExecutePython(const FString& Command);
};
