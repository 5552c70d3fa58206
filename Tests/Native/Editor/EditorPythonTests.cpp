// Copyright 青石鹤. All Rights Reserved.

#include "zelToolsUeLayerCtxMenu.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace
{
	// Checks the layer menu entries that Python registers, and how ExecutePython runs commands and
	// reports their errors. Entries are copied into this plain UTF-8 form so that whole lists can
	// be compared, order included. The entry list and the Python interpreter are shared by all
	// tests, so order matters: the first three start from the three start-up entries, while the
	// namespace test clears the list and leaves one entry of its own.
	struct FEntryText
	{
		std::string Label;
		std::string PythonCommand;
		std::string ToolTip;
		std::string IconName;
		std::string SubMenu;
		// Compares every member, so a field added later is covered without a change here.
		bool operator==(const FEntryText&) const = default;
	};

	std::vector<FEntryText> RegisteredEntries()
	{
		std::vector<FEntryText> Result;
		for (const FZelLayerCtxMenuEntry& Entry : UZelLayerCtxMenuLibrary::GetRegisteredEntries())
		{
			Result.push_back({ToUtf8(Entry.Label), ToUtf8(Entry.PythonCommand), ToUtf8(Entry.ToolTip), ToUtf8(Entry.IconName), ToUtf8(Entry.SubMenu)});
		}
		return Result;
	}

	// In registration order, since the vectors are compared element by element.
	const std::vector<FEntryText> LayerPanelEntries = {
		{"删除空图层", "zelActor.DeleteAllEmptyLayers()", "删除当前关卡中所有没有任何 Actor 的图层", "zelToolsUe.Common", "图层操作"},
		{"选中 Actor 移出所有图层", "zelActor.RemoveSelectedActorsFromAllLayers()", "把视口中选中的 Actor 从它所属的全部图层中移除（不删除图层本身）", "zelToolsUe.Common", "图层操作"},
		{"按图层导出FBX", "zelActor.LoopExportSelectedLayersFbx()", "按图层面板选中项批量导出 FBX，以图层名为文件名", "zelToolsUe.Common", "图层操作"},
	};

	// The 3 in this text must match the size of LayerPanelEntries.
	const char* const RegisteredLine = "[zelTools] 图层右键菜单已注册 3 个 Python 条目";

	// Counts exact matches whatever their verbosity, so that a line logged twice is noticed.
	size_t CountPythonLines(const FLogCapture& Log, const std::string& Text)
	{
		size_t Count = 0;
		for (const FLogCapture::FLine& Line : Log.Lines)
		{
			Count += (Line.Category == "LogPython" && Line.Text == Text) ? 1 : 0;
		}
		return Count;
	}
}

TEST(EditorPython, StartUpScriptRegistersTheThreeLayerEntries)
{
	EXPECT_EQ(RegisteredEntries(), LayerPanelEntries);
}

TEST(EditorPython, ImportingLayerMenuAgainRegistersNothingNew)
{
	FLogCapture Log;
	// Removing the module from sys.modules makes the import run its body again; the plain import
	// after it only takes the cached module.
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT("import sys; sys.modules.pop('layerCtxMenu'); import layerCtxMenu"));
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT("import layerCtxMenu"));
	EXPECT_EQ(CountPythonLines(Log, RegisteredLine), 0u);
	EXPECT_TRUE(Log.Texts("LogTemp", ELogVerbosity::Warning).empty());
	EXPECT_EQ(RegisteredEntries(), LayerPanelEntries);
}

TEST(EditorPython, RegisterMenuAgainClearsOtherEntriesAndLogsAgain)
{
	// Leaves out sub_menu, which is then stored as an empty string. With the three start-up
	// entries the list holds four.
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT(
		"import unreal\n"
		"unreal.ZelLayerCtxMenuLibrary.register_layer_ctx_menu_entry(label='别的脚本', python_command='x()', tool_tip='', icon_name='')\n"));
	// Must be an ASSERT, because back() below needs a list that is not empty.
	ASSERT_EQ(RegisteredEntries().size(), 4u);
	EXPECT_EQ(RegisteredEntries().back(), (FEntryText{"别的脚本", "x()", "", "", ""}));

	FLogCapture Log;
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT("import layerCtxMenu; layerCtxMenu.register_menu()"));
	EXPECT_EQ(CountPythonLines(Log, RegisteredLine), 1u);
	EXPECT_EQ(RegisteredEntries(), LayerPanelEntries);
}

TEST(EditorPython, CommandsRunInTheMainNamespace)
{
	UZelLayerCtxMenuLibrary::ClearLayerCtxMenuEntries();
	// Sets a variable in one call that the next call reads, which works only if both run in the
	// same namespace.
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT("probe_label = '探针'"));
	UZelLayerCtxMenuLibrary::ExecutePython(TEXT(
		"import unreal; unreal.ZelLayerCtxMenuLibrary.register_layer_ctx_menu_entry(probe_label, 'zelEditor.ZhOnOff()', '提示', 'zelToolsUe.Common', sub_menu='组')"));
	EXPECT_EQ(RegisteredEntries(), (std::vector<FEntryText>{{"探针", "zelEditor.ZhOnOff()", "提示", "zelToolsUe.Common", "组"}}));
}

TEST(EditorPython, RaisingCommandLogsCommandNewlineAndTraceback)
{
	FLogCapture Log;
	const TCHAR* Command = TEXT("raise ValueError('坏命令')");
	UZelLayerCtxMenuLibrary::ExecutePython(Command);

	const std::vector<std::string> Warnings = Log.Texts("LogTemp", ELogVerbosity::Warning);
	ASSERT_EQ(Warnings.size(), 1u);
	// The warning must begin with the command and a newline. The traceback after them is only
	// searched for known parts, as its details may vary.
	const std::string Prefix = "zelToolsUe: Python 执行失败: raise ValueError('坏命令')\n";
	EXPECT_EQ(Warnings[0].rfind(Prefix, 0), 0u) << Warnings[0];
	EXPECT_NE(Warnings[0].find("Traceback"), std::string::npos) << Warnings[0];
	EXPECT_NE(Warnings[0].find("ValueError: 坏命令"), std::string::npos) << Warnings[0];
}
