// Copyright 青石鹤. All Rights Reserved.

// What the header tool made of the editor module's declarations: categories, CallInEditor, and
// the documentation comments that become tooltips in Blueprints and docstrings in Python.

#include "ZelDirectoryDialog.h"
#include "zelToolsUeLayerCtxMenu.h"
#include "zelToolsUeSlateDialog.h"
#include "zelToolsUeSlateLayers.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	// Checks the metadata that reflection holds for the editor module's functions, classes and
	// structure fields. Tables pair each declaration with its expected category and the start of
	// its tooltip, and loops look each one up by name and compare. Text is turned into UTF-8
	// first, so that the Chinese wording can be compared with plain string literals and printed
	// when a check fails. Rewording a documented comment in the module's headers therefore means
	// changing the tables here too.
	std::string ToUtf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	// One expected function; ToolTipStart need only be the beginning of the tooltip, so later
	// lines of a comment can change freely.
	struct FFunctionCase
	{
		// A function pointer rather than a class pointer, so the class is fetched only when the
		// loop calls it.
		UClass* (*Class)();
		const TCHAR* Function;
		const char* Category;
		bool bCallInEditor;
		const char* ToolTipStart;
	};

	// Gives every class the same plain function signature, so that its address fits the Class
	// field of the table.
	template <typename T>
	UClass* ClassOf()
	{
		return T::StaticClass();
	}
}

TEST(ReflectedDocumentation, FunctionsCarryTheirCategoryCallInEditorAndComment)
{
	const FFunctionCase Cases[] = {
		{&ClassOf<UZelDirectoryDialog>, TEXT("OpenDirectoryDialog"), "zelToolsUe|FileDialog", true, "打开引擎原生的目录选择窗口；返回选中的目录（/ 分隔），用户取消则返回空字符串。"},
		{&ClassOf<UZelLayerCtxMenuLibrary>, TEXT("ClearLayerCtxMenuEntries"), "zelToolsUe|LayerCtxMenu", false, "清空所有 Python 注册的条目"},
		{&ClassOf<UZelLayerCtxMenuLibrary>, TEXT("RegisterLayerCtxMenuEntry"), "zelToolsUe|LayerCtxMenu", false, "注册 / 覆盖一条图层右键菜单项。"},
		{&ClassOf<UZelSlateDialogLibrary>, TEXT("ShowFbxExportSettingsDialog"), "zelToolsUe|Slate", false, "弹出「FBX 导出设置」Slate 模态窗口，阻塞到用户关闭为止。"},
		{&ClassOf<UZelSlateLayersLibrary>, TEXT("DumpLayersPanelWidgetTree"), "zelToolsUe|Layers", false, "排查用："},
		{&ClassOf<UZelSlateLayersLibrary>, TEXT("GetSelectedLayerName"), "zelToolsUe|Layers", false, "面板里当前选中的第一个图层名；没选中返回 None。"},
		{&ClassOf<UZelSlateLayersLibrary>, TEXT("GetSelectedLayerNames"), "zelToolsUe|Layers", false, "面板里当前选中的图层名（多选时按面板内部顺序）"},
		{&ClassOf<UZelSlateLayersLibrary>, TEXT("IsLayersPanelOpen"), "zelToolsUe|Layers", false, "图层面板当前是否已经打开。"},
		{&ClassOf<UZelSlateLayersLibrary>, TEXT("OpenLayersPanel"), "zelToolsUe|Layers", false, "打开（或激活）LevelEditor 的 Layers 面板"},
		{&ClassOf<UZelSlateLayersLibrary>, TEXT("SelectLayerInPanel"), "zelToolsUe|Layers", false, "让面板选中指定图层（等价于在面板里点这一行）"},
	};
	for (const FFunctionCase& Case : Cases)
	{
		// Adds the function's name to each failure message, since all rows share the same checks.
		SCOPED_TRACE(ToUtf8(Case.Function));
		const UFunction* Function = Case.Class()->FindFunctionByName(Case.Function);
		// A fatal failure leaves the whole test, so the rows after a missing function are not
		// checked; going on would dereference null.
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("Category"))), Case.Category);
		// Compares presence only, in both directions: a function whose row says false must not
		// carry the key at all.
		EXPECT_EQ(Function->HasMetaData(TEXT("CallInEditor")), Case.bCallInEditor);
		// Searching backwards from position 0 can match only at position 0, so this is a
		// starts-with test: it gives 0 when the tooltip begins with the text and npos otherwise.
		EXPECT_EQ(ToUtf8(Function->GetMetaData(TEXT("ToolTip"))).rfind(Case.ToolTipStart, 0), 0u);
	}
}

TEST(ReflectedDocumentation, LibraryCommentsAreTheClassesToolTips)
{
	const std::string D1 = ToUtf8(UZelDirectoryDialog::StaticClass()->GetMetaData(TEXT("ToolTip")));
	// The opening sentence must stand at the very start, while the passages below may stand
	// anywhere in the tooltip. Together they show that more than the first line of the comment is
	// kept.
	EXPECT_EQ(D1.rfind("把引擎原生的文件夹选择窗口暴露给蓝图 / Python。", 0), 0u);
	EXPECT_NE(D1.find("底层就是 IDesktopPlatform::OpenDirectoryDialog（Windows 上是新式 IFileOpenDialog），"), std::string::npos);
	EXPECT_NE(D1.find("unreal.ZelDirectoryDialog.open_directory_dialog(\"选择目标文件夹\""), std::string::npos);

	const std::string D2 = ToUtf8(UZelSlateLayersLibrary::StaticClass()->GetMetaData(TEXT("ToolTip")));
	EXPECT_EQ(D2.rfind("「图层面板(Layers)里当前选中的图层」的取数接口（给 Python 用）。", 0), 0u);
	EXPECT_NE(D2.find("ULayersSubsystem 只有「选中的 Actor」相关 API，没有「选中的图层」，"), std::string::npos);
	EXPECT_NE(D2.find("引擎大版本升级后若内部改名，接口会返回空并在日志里告警，不会崩。"), std::string::npos);
}

TEST(ReflectedDocumentation, StructureFieldsCarryTheirCategoryAndComment)
{
	struct FFieldCase
	{
		// Holds the structure itself, as StaticStruct is already called while the table is being
		// built.
		UScriptStruct* Struct;
		const TCHAR* Field;
		const char* Category;
		const char* ToolTipStart;
	};
	const FFieldCase Cases[] = {
		{StaticStruct<FZelLayerCtxMenuEntry>(), TEXT("Label"), "zelToolsUe|LayerCtxMenu", "菜单文字。Label 相同的条目会被覆盖，所以脚本重复执行不会叠加。"},
		{StaticStruct<FZelLayerCtxMenuEntry>(), TEXT("SubMenu"), "zelToolsUe|LayerCtxMenu", "子菜单名。留空 = 直接平铺在「青石鹤」section 里；"},
		{StaticStruct<FZelFbxExportDialogArgs>(), TEXT("LayerCount"), "zelToolsUe|Slate", "保留字段：早期用来拼界面上的「将导出 N 个图层」提示文字，"},
		{StaticStruct<FZelFbxExportDialogArgs>(), TEXT("DefaultOptionValues"), "zelToolsUe|Slate", "「恢复默认」用的复选框状态。"},
		{StaticStruct<FZelFbxExportDialogResult>(), TEXT("bAccepted"), "zelToolsUe|Slate", "true = 点了「开始导出」；false = 点了「取消」/直接关窗。"},
		{StaticStruct<FZelFbxExportDialogResult>(), TEXT("ExportDir"), "zelToolsUe|Slate", "用户确认后的输出目录（已去掉首尾引号，目录已确保存在）。"},
	};
	for (const FFieldCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8(Case.Field));
		// Looked up by the exact C++ field name, including the b prefix of bAccepted, so renaming
		// a field makes the assertion below fail.
		const FProperty* Property = FindFProperty<FProperty>(Case.Struct, Case.Field);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("Category"))), Case.Category);
		EXPECT_EQ(ToUtf8(Property->GetMetaData(TEXT("ToolTip"))).rfind(Case.ToolTipStart, 0), 0u);
	}
}
