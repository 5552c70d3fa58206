// Copyright 青石鹤. All Rights Reserved.

// StageToolBar: the language and restart buttons in the plug-in's section of the level editor's
// user toolbar, added when the module is imported.

#include "ZelPythonModule.h"

namespace py = pybind11;

namespace
{
	// Works on the globals unreal, typ, main_toolbar and tool_menus, all of which ModuleBody binds
	// before the first button.
	void AddButton(py::module_& Module, const char* Name, const char* Icon, const char* Label, const char* ToolTip, const char* Command)
	{
		const py::object Unreal = Module.attr("unreal");
		py::object Entry = Unreal.attr("ToolMenuEntry")(
			py::arg("name") = Name,
			py::arg("type") = Unreal.attr("MultiBlockType").attr("TOOL_BAR_BUTTON"));
		// Rebound by each call, so after the import it holds the restart button.
		Module.attr("entry") = Entry;
		Entry.attr("set_icon")("zelToolsUeStyle", Icon);
		Entry.attr("set_label")(Label);
		Entry.attr("set_tool_tip")(ToolTip);
		Entry.attr("set_string_command")(Module.attr("typ"), Unreal.attr("Name")(""), py::arg("string") = Command);
		Module.attr("main_toolbar").attr("add_menu_entry")("zelBarSection", Entry);
		Module.attr("tool_menus").attr("refresh_all_widgets")();
	}

	void ModuleBody(py::module_& Module)
	{
		const py::module_ Unreal = py::module_::import("unreal");
		Module.attr("unreal") = Unreal;

		Module.attr("tool_menus") = Unreal.attr("ToolMenus").attr("get")();
		Module.attr("main_toolbar") = Module.attr("tool_menus").attr("find_menu")("LevelEditor.LevelEditorToolBar.User");
		// AddButton places its buttons by this section name, so the literal has to stay the same
		// in both places; the second argument is only the label.
		Module.attr("section") = Module.attr("main_toolbar").attr("add_section")("zelBarSection", "青石鹤");
		Module.attr("typ") = Unreal.attr("ToolMenuStringCommandType").attr("PYTHON");

		// The icon is looked up by this name in the style set zelToolsUeStyle, while the command
		// text runs only on a click.
		AddButton(Module, "ZhOnOff", "zelToolsUe.ZhOnOff", "中英切换", "中英文切换", "zelEditor.ZhOnOff()");
		AddButton(Module, "ReStartProject", "zelToolsUe.ReStartProject", "重启项目", "重启项目", "zelEditor.ReStartProject()");
	}
}

ZEL_PYTHON_MODULE(StageToolBar, ModuleBody)
