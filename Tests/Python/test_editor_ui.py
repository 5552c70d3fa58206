"""The plug-in's editor UI: Window-menu entry, main-menu tree, toolbar section, Layers-panel
context menu, style set and package link, read and clicked as a user would."""

import importlib
import sys

import pytest

WINDOW_MENU = "LevelEditor.MainMenu.Window"
TOOLBAR = "LevelEditor.LevelEditorToolBar.User"
TOOLS_MENU = "LevelEditor.MainMenu.zelTools"


def _section(menu, name):
    return next(section for section in menu["sections"] if section["name"] == name)


def _entries(section):
    return [(e["name"], e["label"], e["tool_tip"], tuple(e["icon"]) if e["icon"] else None,
             (e["string_command"] or {}).get("string")) for e in section["entries"]]


def test_window_menu_entry_shows_the_command(editor):
    entry = next(e for e in _section(editor.menu(WINDOW_MENU), "WindowLayout")["entries"] if e["label"] == "zelToolsUe")
    assert entry["tool_tip"] == "Execute zelToolsUe action"
    assert tuple(entry["icon"]) == ("zelToolsUeStyle", "zelToolsUe.PluginAction")
    assert not entry["input_text"]


def test_toolbar_section_is_labelled_and_holds_the_two_buttons(editor):
    section = _section(editor.menu(TOOLBAR), "zelBarSection")
    assert section["label"] == "青石鹤"
    assert _entries(section) == [
        ("ZhOnOff", "中英切换", "中英文切换", ("zelToolsUeStyle", "zelToolsUe.ZhOnOff"), "zelEditor.ZhOnOff()"),
        ("ReStartProject", "重启项目", "重启项目", ("zelToolsUeStyle", "zelToolsUe.ReStartProject"), "zelEditor.ReStartProject()"),
    ]


def test_main_menu_tree(editor):
    tree = editor.menu(TOOLS_MENU)
    assert [(s["name"], s["label"]) for s in tree["sections"]] == [
        ("Project", "项目设置"), ("Texture", "纹理"), ("Materials", "材质"), ("Static", "静态网格体"),
        ("LevelActor", "Actor"), ("TaTools", "开发工具"), ("asPlugings", "关于程序")]
    texture = _section(tree, "Texture")
    assert [e["label"] for e in texture["entries"]] == ["二次幂纹理", "根据尺寸过滤纹理", "自动设置纹理srgb"]
    assert _section(tree, "Static")["entries"] == []
    assert _entries(_section(tree, "TaTools")) == [
        ("OpenEditMenu", "开启菜单编辑", "", ("zelToolsUeStyle", "zelToolsUe.Common"),
         'unreal.SystemLibrary.execute_console_command(None, "ToolMenus.Edit")')]
    assert [e[0] for e in _entries(_section(tree, "asPlugings"))] == ["zelUeVersionInfo", "zelUeVersionUpdate", "zelPlugingHelp"]
    assert _entries(_section(tree, "Materials"))[0][:2] == ("CopyParMat_entry", "初始化通用材质")

    by_size = _section(editor.menu(TOOLS_MENU + ".filterTexBySize"), "TexSize")
    assert [(e["label"], e["string_command"]["string"]) for e in by_size["entries"]] == [
        ("大于%d的纹理" % size, "zelTex.filterTexBySize(%d,8192)" % size) for size in (512, 1024, 2048, 4096, 8192)]


def test_head_menu_imported_again_leaves_one_tree(editor):
    before = editor.menu_text(TOOLS_MENU)
    import HeadMenu
    del sys.modules["HeadMenu"]
    assert importlib.import_module("HeadMenu") is HeadMenu
    assert editor.menu_text(TOOLS_MENU) == before


def test_console_command_entry_runs_tool_menus_edit(editor):
    assert editor.click_menu_entry(TOOLS_MENU, "OpenEditMenu")
    assert editor.console_commands()[-1] == "ToolMenus.Edit"


def test_style_set_has_the_four_icons(editor):
    style = editor.style_set("zelToolsUeStyle")
    sizes = {b["name"]: (b["width"], b["height"]) for b in style["brushes"]}
    assert sizes == {"zelToolsUe.PluginAction": (20, 20), "zelToolsUe.ZhOnOff": (40, 40),
                     "zelToolsUe.ReStartProject": (40, 40), "zelToolsUe.Common": (40, 40)}
    assert all(b["vector"] and b["resource"].endswith(".svg") for b in style["brushes"])


def test_shut_down_undoes_start_up(editor):
    editor.set_level_layers(["Walls"])
    editor.open_layers_panel()
    assert editor.open_plugins_browser()
    editor.tick(1.0, frames=2)
    assert len(editor.find_widgets(type="STextBlock", text="打包(pyd)")) == 1
    editor.unload_module("zelToolsUe")
    try:
        assert editor.style_set("zelToolsUeStyle") is None
        window_entries = [e["label"] for s in editor.menu(WINDOW_MENU)["sections"] for e in s["entries"]]
        assert "zelToolsUe" not in window_entries
        assert not any(b["type"] == "heading" and b["label"] == "青石鹤" for b in editor.layers_context_menu())
        # The link left the card, and nothing puts it back once the injector has stopped.
        assert editor.find_widgets(type="STextBlock", text="打包(pyd)") == []
        editor.close_plugins_browser()
        assert editor.open_plugins_browser()
        editor.tick(1.0, frames=3)
        assert editor.find_widgets(type="STextBlock", text="打包(pyd)") == []
    finally:
        editor.close_plugins_browser()
        editor.load_module("zelToolsUe")
        editor.close_layers_panel()
    assert any(b["type"] == "heading" and b["label"] == "青石鹤" for b in (editor.open_layers_panel() and editor.layers_context_menu()))
    editor.close_layers_panel()
    assert editor.open_plugins_browser()
    editor.tick(1.0, frames=2)
    assert len(editor.find_widgets(type="STextBlock", text="打包(pyd)")) == 1
    editor.close_plugins_browser()
