// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "zelToolsUeSlateLayers.generated.h"

/**
 * 「图层面板(Layers)里当前选中的图层」的取数接口（给 Python 用）。
 *
 * ULayersSubsystem 只有「选中的 Actor」相关 API，没有「选中的图层」，
 * 面板选中项只存在于 Slate 内部（SLayersView 里的 SListView< TSharedPtr< FLayerViewModel > >）。
 * 所以这里硬抓控件树：LevelEditor 的 Layers 页签拿不到时，退化为扫所有顶层窗口。
 *
 * 依赖引擎 Editor/Layers 模块的私有实现（FLayerViewModel、SLayersView），Build.cs 里已把它的 Private 目录加进包含路径。
 * 引擎大版本升级后若内部改名，接口会返回空并在日志里告警，不会崩。
 */
UCLASS()
class ZELTOOLSUE_API UZelSlateLayersLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** 面板里当前选中的图层名（多选时按面板内部顺序）；面板没开或没选中返回空数组。 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Layers")
	static TArray<FName> GetSelectedLayerNames();

	/** 面板里当前选中的第一个图层名；没选中返回 None。 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Layers")
	static FName GetSelectedLayerName();

	/** 图层面板当前是否已经打开。 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Layers")
	static bool IsLayersPanelOpen();

	/** 打开（或激活）LevelEditor 的 Layers 面板；拿不到页签管理器时返回 false。 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Layers")
	static bool OpenLayersPanel();

	/** 让面板选中指定图层（等价于在面板里点这一行）；面板没开或图层不在列表里返回 false。 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Layers")
	static bool SelectLayerInPanel(const FName& LayerName);

	/**
	 * 排查用：把定位过程的关键结论、面板列表内容、祖先链和控件树打成字符串。
	 * 抓不到时先 print("\n".join(...)) 看这里。
	 */
	UFUNCTION(BlueprintCallable, Category = "zelToolsUe|Layers")
	static TArray<FString> DumpLayersPanelWidgetTree();
};
