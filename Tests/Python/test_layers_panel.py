"""The Layers panel: the plug-in's context-menu section and the selection library."""

import pytest

from conftest import log_texts

NOT_FOUND = "zelToolsUe: 没找到图层面板列表（面板可能没打开）。可用 ZelSlateLayersLibrary.dump_layers_panel_widget_tree() 排查。"


@pytest.fixture
def layers_panel(editor):
    import unreal

    editor.set_level_layers(["Walls", "Props", "Lights"])
    assert editor.open_layers_panel()
    yield unreal.ZelSlateLayersLibrary
    editor.close_layers_panel()
    import layerCtxMenu
    layerCtxMenu.register_menu()


def _plugin_section(editor):
    blocks = editor.layers_context_menu()
    start = next(i for i, b in enumerate(blocks) if b["type"] == "heading" and b["label"] == "青石鹤")
    section = []
    for block in blocks[start + 1:]:
        if block["type"] == "heading":
            break
        if block["type"] != "separator":
            section.append(block)
    return blocks, start, section


def test_section_sits_before_layers_create_with_flat_entries_first(editor, layers_panel):
    import unreal

    library = unreal.ZelLayerCtxMenuLibrary
    library.clear_layer_ctx_menu_entries()
    library.register_layer_ctx_menu_entry("一", "a()", "", "")
    library.register_layer_ctx_menu_entry("二", "b()", "提示二", "", sub_menu="图层操作")
    library.register_layer_ctx_menu_entry("三", "c()", "", "zelToolsUe.ZhOnOff")
    library.register_layer_ctx_menu_entry("四", "d()", "", "", sub_menu="图层操作".upper())
    library.register_layer_ctx_menu_entry("五", "e()", "", "", sub_menu="Ops ")
    library.register_layer_ctx_menu_entry("六", "f()", "", "", sub_menu="Ops")
    library.register_layer_ctx_menu_entry("七", "g()", "", "", sub_menu="OPS")

    blocks, start, section = _plugin_section(editor)
    hooks = [b.get("hook") for b in blocks]
    assert "LayersCreate" in hooks[start:]
    assert [(b["type"], b["label"]) for b in section] == [
        ("entry", "一"), ("entry", "三"), ("sub_menu", "图层操作"), ("sub_menu", "Ops "), ("sub_menu", "Ops")]
    assert [tuple(b["icon"]) for b in section] == [("zelToolsUeStyle", "zelToolsUe.Common"), ("zelToolsUeStyle", "zelToolsUe.ZhOnOff")] + [("zelToolsUeStyle", "zelToolsUe.Common")] * 3
    assert [(e["label"], e["tool_tip"]) for e in section[2]["entries"]] == [("二", "提示二"), ("四", "")]
    # Sub-menu names group ignoring letter case; the first spelling labels the sub-menu.
    assert [e["label"] for e in section[4]["entries"]] == ["六", "七"]


def test_clicking_an_entry_runs_its_command_once(editor, layers_panel):
    import __main__
    import unreal

    __main__.zel_clicks = []
    unreal.ZelLayerCtxMenuLibrary.register_layer_ctx_menu_entry("计数", "zel_clicks.append(1)", "", "", sub_menu="图层操作")
    assert editor.click_layers_context_menu_entry(["图层操作", "计数"])
    assert __main__.zel_clicks == [1]


def test_an_icon_name_too_long_for_a_name_is_refused_and_the_menu_still_opens(editor, layers_panel):
    import unreal

    mark = editor.log_mark()
    unreal.ZelLayerCtxMenuLibrary.register_layer_ctx_menu_entry("长图标", "a()", "", "i" * 1024, sub_menu="图层操作")
    assert log_texts(editor, "LogTemp", "Warning", since=mark) == [
        "zelToolsUe: RegisterLayerCtxMenuEntry 的 IconName 过长（1024 个字符，最多 1023 个），已忽略: 长图标"]
    _, _, section = _plugin_section(editor)
    assert "长图标" not in [e["label"] for block in section for e in block.get("entries", [block])]


def test_registered_entries_of_layer_menu(editor, layers_panel):
    _, _, section = _plugin_section(editor)
    sub_menu, = section
    assert sub_menu["label"] == "图层操作"
    assert [e["label"] for e in sub_menu["entries"]] == ["删除空图层", "选中 Actor 移出所有图层", "按图层导出FBX"]


def test_selection_follows_the_panel(editor, layers_panel):
    import unreal

    assert layers_panel.is_layers_panel_open()
    assert layers_panel.select_layer_in_panel(unreal.Name("props"))
    assert [str(n) for n in layers_panel.get_selected_layer_names()] == ["Props"]
    assert str(layers_panel.get_selected_layer_name()) == "Props"
    assert not layers_panel.select_layer_in_panel(unreal.Name("Nowhere"))
    assert list(layers_panel.get_selected_layer_names()) == []
    assert not layers_panel.select_layer_in_panel(unreal.Name(""))


def test_panel_closed_warns_once_per_call(editor):
    import unreal

    editor.close_layers_panel()
    library = unreal.ZelSlateLayersLibrary
    mark = editor.log_mark()
    assert list(library.get_selected_layer_names()) == []
    assert str(library.get_selected_layer_name()) == "None"
    assert not library.is_layers_panel_open()
    warnings = [t for (c, v, t) in editor.log_lines(mark) if c == "LogTemp" and v == "Warning"]
    assert warnings == [NOT_FOUND, NOT_FOUND]
    lines = list(library.dump_layers_panel_widget_tree())
    assert lines[0].endswith("layers_tab=not found")
    assert lines[-1] == "[tree] 没有定位到 Layers 面板；请先 Window -> Layers 打开图层面板再试"


def test_dump_limits_items_to_twenty(editor, layers_panel):
    editor.set_level_layers(["Layer%02d" % i for i in range(30)])
    editor.close_layers_panel()
    editor.open_layers_panel()
    lines = list(layers_panel.dump_layers_panel_widget_tree())
    assert "[result] items=30 selected_items=0" in lines
    assert [line for line in lines if line.startswith("[result] item[")][-1] == "[result] item[19]=Layer19"
    assert len([line for line in lines if line.startswith("[result] item[")]) == 20
    tree = lines[lines.index("[tree] ---- begin ----") + 1:lines.index("[tree] ---- end ----")]
    assert 0 < len(tree) <= 600


def test_selected_names_come_in_selection_order(editor, layers_panel):
    list_view, = editor.find_widgets(type="SLayersListView")
    assert [row["text"] for row in editor.list_rows(list_view)] == ["Walls", "Props", "Lights"]
    assert editor.click_row(list_view, 2)
    assert editor.click_row(list_view, 0, control=True)
    assert [str(n) for n in layers_panel.get_selected_layer_names()] == ["Lights", "Walls"]
    lines = list(layers_panel.dump_layers_panel_widget_tree())
    assert "[result] items=3 selected_items=2" in lines
    ancestry = lines[lines.index("[result] ancestry:") + 1:]
    assert ancestry[0] == "[result]   SLayersListView"
    assert ancestry[1].startswith("[result]    S")


def test_a_selected_row_whose_layer_left_the_level_names_nothing(editor, layers_panel):
    list_view, = editor.find_widgets(type="SLayersListView")
    assert editor.click_row(list_view, 0)
    assert editor.click_row(list_view, 1, control=True)
    # The panel is not refreshed: its rows still show the removed layer.
    editor.set_level_layers(["Walls", "Lights"])
    assert [str(n) for n in layers_panel.get_selected_layer_names()] == ["Walls"]
    lines = list(layers_panel.dump_layers_panel_widget_tree())
    assert [line for line in lines if line.startswith("[result] item[")] == [
        "[result] item[0]=Walls", "[result] item[1]=None", "[result] item[2]=Lights"]
    assert not layers_panel.select_layer_in_panel("Props")


def test_open_layers_panel_brings_up_the_tab_and_the_dump_lists_each_window(editor):
    import unreal

    editor.set_level_layers(["Walls"])
    editor.close_layers_panel()
    library = unreal.ZelSlateLayersLibrary
    assert not library.is_layers_panel_open()
    assert library.open_layers_panel()
    try:
        assert library.is_layers_panel_open()
        assert library.open_layers_panel()
        lines = list(library.dump_layers_panel_widget_tree())
        assert lines[0] == "[LevelEditor tab] level_editor_module=loaded layers_tab=found"
        count = int(lines[1].removeprefix("[windows] count="))
        assert count >= 1
        assert lines[2:2 + count] == ["[windows] SWindow"] * count
        assert lines[2 + count] == "[result] layers_list_view=found"
    finally:
        editor.close_layers_panel()
