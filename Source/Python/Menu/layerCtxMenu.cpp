// Copyright 青石鹤. All Rights Reserved.

// layerCtxMenu: registers the plug-in's entries of the Layers panel's context menu with the
// editor module's registry when imported.

#include "ZelPythonModule.h"

#include <string>

namespace py = pybind11;

namespace
{
	// RegisterMenu reads these keys back with get and an empty default, so a misspelt key would
	// register an empty text instead of raising an error.
	py::dict MakeEntry(const char* Label, const char* PythonCommand, const char* ToolTip)
	{
		py::dict Entry;
		Entry["label"] = Label;
		Entry["python_command"] = PythonCommand;
		Entry["tool_tip"] = ToolTip;
		Entry["icon_name"] = "zelToolsUe.Common";
		Entry["submenu"] = "图层操作";
		return Entry;
	}

	py::list MakeMenuEntries()
	{
		py::list Entries;
		Entries.append(MakeEntry("删除空图层", "zelActor.DeleteAllEmptyLayers()",
			"删除当前关卡中所有没有任何 Actor 的图层"));
		Entries.append(MakeEntry("选中 Actor 移出所有图层", "zelActor.RemoveSelectedActorsFromAllLayers()",
			"把视口中选中的 Actor 从它所属的全部图层中移除（不删除图层本身）"));
		Entries.append(MakeEntry("按图层导出FBX", "zelActor.LoopExportSelectedLayersFbx()",
			"按图层面板选中项批量导出 FBX，以图层名为文件名"));
		return Entries;
	}

	// Takes the library and the entries from the module's globals on each call, so Python code can
	// change MENU_ENTRIES and call register_menu() to apply it.
	void RegisterMenu(const py::module_& Module)
	{
		const py::object Library = Module.attr("_lib");
		// Clearing first keeps a repeated call from registering the same entries twice.
		Library.attr("clear_layer_ctx_menu_entries")();

		const py::object Entries = Module.attr("MENU_ENTRIES");
		for (const py::handle Entry : Entries)
		{
			const py::object Get = Entry.attr("get");
			py::object Label = Get("label", "");
			py::object PythonCommand = Get("python_command", "");
			py::object ToolTip = Get("tool_tip", "");
			py::object IconName = Get("icon_name", "");
			// The dictionary key is "submenu", but the library's parameter is sub_menu.
			py::object SubMenu = Get("submenu", "");
			Library.attr("register_layer_ctx_menu_entry")(
				py::arg("label") = Label,
				py::arg("python_command") = PythonCommand,
				py::arg("tool_tip") = ToolTip,
				py::arg("icon_name") = IconName,
				py::arg("sub_menu") = SubMenu);
		}

		const std::string Line = "[zelTools] 图层右键菜单已注册 " + std::to_string(py::len(Entries)) + " 个 Python 条目";
		Module.attr("unreal").attr("log")(Line);
	}

	void ModuleBody(py::module_& Module)
	{
		const py::module_ Unreal = py::module_::import("unreal");
		Module.attr("unreal") = Unreal;
		Module.attr("_lib") = Unreal.attr("ZelLayerCtxMenuLibrary");
		Module.attr("MENU_ENTRIES") = MakeMenuEntries();
		// The lambda captures its own reference to the module, so later calls from Python still
		// reach the current globals.
		Module.def("register_menu", [Module]() { RegisterMenu(Module); },
			"Clears the Layers context-menu registry and registers this module's entries again.");
		// Has to come last, since it reads _lib, MENU_ENTRIES and unreal.
		Module.attr("register_menu")();
	}
}

ZEL_PYTHON_MODULE(layerCtxMenu, ModuleBody)
