// Copyright 青石鹤. All Rights Reserved.

// HeadMenu: the plug-in's tool tree "青石鹤" in the level editor's main menu, built when the
// module is imported. Every entry carries a Python command string that the editor runs in the
// interpreter's global namespace.

#include "ZelPythonModule.h"

#include <string>

namespace py = pybind11;

namespace
{
	// Full name of the tool tree: the main menu's name plus the "zelTools" that ModuleBody passes
	// to add_sub_menu. Cleanup and both texture submenus use it, so these names have to change
	// together.
	const char* const ToolsMenuName = "LevelEditor.MainMenu.zelTools";

	struct FEntryText
	{
		const char* Name;
		const char* Label;
		const char* ToolTip; // nullptr: no tooltip
		const char* Command;
	};

	// Reads the globals "unreal" and "typ", so ModuleBody has to bind both before the first call.
	// The entry comes back finished but not yet attached to a menu.
	py::object BuildEntry(py::module_& Module, const std::string& Name, const std::string& Label, const char* ToolTip, const std::string& Command)
	{
		const py::object Unreal = Module.attr("unreal");
		py::object Entry = Unreal.attr("ToolMenuEntry")(
			py::arg("name") = Name,
			py::arg("type") = Unreal.attr("MultiBlockType").attr("MENU_ENTRY"));
		Entry.attr("set_label")(Label);
		Entry.attr("set_icon")("zelToolsUeStyle", "zelToolsUe.Common");
		if (ToolTip)
		{
			Entry.attr("set_tool_tip")(ToolTip);
		}
		// The command is only stored as text here. Names in it such as zelTex are looked up when
		// the entry is clicked, so this module does not import them.
		Entry.attr("set_string_command")(Module.attr("typ"), Unreal.attr("Name")(""), py::arg("string") = Command);
		return Entry;
	}

	/** Builds an entry into the module global, then adds it to a section of a menu. */
	void AddEntry(py::module_& Module, const char* Global, const char* MenuGlobal, const char* Section, const FEntryText& Text)
	{
		// MenuGlobal names a module global that must already hold a menu. Reusing a Global, as the
		// power-of-two loop does with "e", rebinds it to the newest entry.
		Module.attr(Global) = BuildEntry(Module, Text.Name, Text.Label, Text.ToolTip, Text.Command);
		Module.attr(MenuGlobal).attr("add_menu_entry")(Section, Module.attr(Global));
	}

	void AddTextureSubMenus(py::module_& Module)
	{
		const py::object ScriptMenu = Module.attr("script_menu");
		Module.attr("filterTexMenu") = ScriptMenu.attr("add_sub_menu")(ToolsMenuName, "Texture", "filterTex", "二次幂纹理");
		Module.attr("filterTexBySizeMenu") = ScriptMenu.attr("add_sub_menu")(ToolsMenuName, "Texture", "filterTexBySize", "根据尺寸过滤纹理");
	}

	/** Removes the tree of an earlier run; any failure is reported once and the build goes on. */
	void CleanUpEarlierTree(const py::object& Unreal)
	{
		// One failing call skips the remaining ones and goes to the handler, which swallows the
		// Python error so that ModuleBody can still build the menu.
		try
		{
			const py::object ToolMenus = Unreal.attr("ToolMenus");
			ToolMenus.attr("get")().attr("remove_menu")(ToolsMenuName);
			// The submenus are removed under their own full names, which are ToolsMenuName plus
			// the names given in AddTextureSubMenus. Renaming a submenu there means changing its
			// line here too.
			ToolMenus.attr("get")().attr("remove_menu")("LevelEditor.MainMenu.zelTools.filterTex");
			ToolMenus.attr("get")().attr("remove_menu")("LevelEditor.MainMenu.zelTools.filterTexBySize");
			ToolMenus.attr("get")().attr("refresh_all_widgets")();
		}
		catch (py::error_already_set&)
		{
			Unreal.attr("log_error")("青石鹤自定义菜单栏初始化失败，请联系技术人员");
			return;
		}
		Unreal.attr("log")("青石鹤自定义菜单栏初始化完成");
	}

	// A Python error raised here fails the import, and TOnceModule then runs the whole body again
	// on the next import. Entries added before the error may still be in the editor at that point,
	// which is why the body starts with the cleanup.
	void ModuleBody(py::module_& Module)
	{
		const py::module_ Unreal = py::module_::import("unreal");
		Module.attr("unreal") = Unreal;

		CleanUpEarlierTree(Unreal);

		Module.attr("CustomMenus") = Unreal.attr("ToolMenus").attr("get")();
		Module.attr("main_menu") = Module.attr("CustomMenus").attr("find_menu")("LevelEditor.MainMenu");
		const py::object MainMenu = Module.attr("main_menu");
		Module.attr("script_menu") = MainMenu.attr("add_sub_menu")(MainMenu.attr("get_name")(), "PythonTools", "zelTools", "青石鹤");

		const py::object ScriptMenu = Module.attr("script_menu");
		// Each pair is the section's internal name and its visible label. The Section argument of
		// AddEntry and the section given to the texture submenus have to match the internal name,
		// not the label.
		const char* const Sections[][2] = {
			{"Project", "项目设置"}, {"Texture", "纹理"}, {"Materials", "材质"}, {"Static", "静态网格体"},
			{"LevelActor", "Actor"}, {"TaTools", "开发工具"}, {"asPlugings", "关于程序"},
		};
		for (const auto& Section : Sections)
		{
			ScriptMenu.attr("add_section")(Section[0], Section[1]);
		}

		AddTextureSubMenus(Module);
		// BuildEntry reads this global, so it has to be bound before the first AddEntry.
		Module.attr("typ") = Unreal.attr("ToolMenuStringCommandType").attr("PYTHON");

		AddEntry(Module, "CreateSetDir_entry", "script_menu", "Project", {"CreateSetDir", "创建资产目录",
			"根据资产小组设置不同的目录，有场景目录/Game/Assets/Env、道具目录/Game/Assets/Pro、/Game/Assets/Chr",
			"zelEditor.openCreateSetDirDialog()"});

		AddTextureSubMenus(Module);
		Module.attr("filterTexMenu").attr("add_section")("PowTex");
		// All three entries call the same tool and differ in the mode number: by their labels, 0
		// selects virtual textures, 1 power-of-two ones and 2 the others.
		const FEntryText PowerOfTwoEntries[] = {
			{"selVtTex", "选择虚拟纹理", nullptr, "zelTex.selectPowTex(0)"},
			{"selPowTex", "选择二次幂纹理", nullptr, "zelTex.selectPowTex(1)"},
			{"selNonPowTex", "选择非二次幂纹理", nullptr, "zelTex.selectPowTex(2)"},
		};
		for (const FEntryText& Text : PowerOfTwoEntries)
		{
			// After the loop these globals hold the texts of the last entry, selNonPowTex.
			Module.attr("entry_name") = Text.Name;
			Module.attr("label") = Text.Label;
			Module.attr("cmd") = Text.Command;
			AddEntry(Module, "e", "filterTexMenu", "PowTex", Text);
		}

		Module.attr("filterTexBySizeMenu").attr("add_section")("TexSize");
		for (const int Size : {512, 1024, 2048, 4096, 8192})
		{
			Module.attr("size") = Size;
			const std::string SizeText = std::to_string(Size);
			// The texts are assembled at run time, so they go straight to BuildEntry as strings
			// instead of through the literal pointers of FEntryText. Size 1024 gives the name
			// filterTexBySize1024 and the command zelTex.filterTexBySize(1024,8192); the second
			// argument stays 8192 for every size.
			Module.attr("e") = BuildEntry(Module, "filterTexBySize" + SizeText, "大于" + SizeText + "的纹理", nullptr,
				"zelTex.filterTexBySize(" + SizeText + ",8192)");
			Module.attr("filterTexBySizeMenu").attr("add_menu_entry")("TexSize", Module.attr("e"));
		}

		AddEntry(Module, "autoOnOffRGBA_entry", "script_menu", "Texture", {"autoOnOffRGBA", "自动设置纹理srgb",
			"根据纹理资产名字内包含的关键字设置纹理srgb开关的闭合", "zelTex.autoOnOffRGBA()"});

		Module.attr("CustomMenus").attr("refresh_all_widgets")();

		AddEntry(Module, "CopyParMat_entry", "script_menu", "Materials", {"CopyParMat_entry", "初始化通用材质", nullptr, "zelMat.CopyParentMaterial()"});
		AddEntry(Module, "BatchHarvestInstances_entry", "script_menu", "LevelActor", {"BatchHarvestInstances", "批量转换Actor为HISM实例",
			"将选中的actor内部的静态网格体提取转换为instanceActor,多个单一静态网格体Actor的情况下请使用建模工具的提取转换实例工具",
			"zelActor.BatchHarvestInstances()"});
		AddEntry(Module, "OpenEditMenu_entry", "script_menu", "TaTools", {"OpenEditMenu", "开启菜单编辑", nullptr,
			"unreal.SystemLibrary.execute_console_command(None, \"ToolMenus.Edit\")"});
		AddEntry(Module, "zelUeVersionInfo_entry", "script_menu", "asPlugings", {"zelUeVersionInfo", "zelUe信息", nullptr, "zelEditor.zelUeVersionInfo()"});
		AddEntry(Module, "zelUeVersionUpdate_entry", "script_menu", "asPlugings", {"zelUeVersionUpdate", "zelUe更新", nullptr, "zelEditor.zelUeVersionUpdate()"});
		AddEntry(Module, "zelPlugingHelp_entry", "script_menu", "asPlugings", {"zelPlugingHelp", "帮助", nullptr, "zelEditor.zelPlugingHelp()"});
	}
}

// Expands to PyInit_HeadMenu, the symbol Python looks for when importing HeadMenu, so the built
// module's file name has to agree with it.
ZEL_PYTHON_MODULE(HeadMenu, ModuleBody)
