"""unreal.ToolMenus, ToolMenu and ToolMenuEntry as scripts use them, read back as the user sees them."""
import pytest


def make_entry(unreal, name, label, command, tool_tip=None, icon=("TestStyle", "TestStyle.Icon"),
               block_type=None, command_type=None):
    entry = unreal.ToolMenuEntry(name=name, type=block_type or unreal.MultiBlockType.MENU_ENTRY)
    entry.set_label(label)
    entry.set_icon(*icon)
    if tool_tip is not None:
        entry.set_tool_tip(tool_tip)
    entry.set_string_command(command_type or unreal.ToolMenuStringCommandType.PYTHON, unreal.Name(""), string=command)
    return entry


def test_level_editor_menus_exist_at_start_up(ue, menus):
    main_menu = menus.find_menu("LevelEditor.MainMenu")
    assert main_menu is not None
    sections = [section["name"] for section in ue.menu("LevelEditor.MainMenu")["sections"]]
    assert "PythonTools" in sections
    window = ue.menu("LevelEditor.MainMenu.Window")
    assert "WindowLayout" in [section["name"] for section in window["sections"]]
    assert menus.find_menu("LevelEditor.LevelEditorToolBar.User") is not None
    assert menus.find_menu("LevelEditor.NoSuchMenu") is None


def test_the_window_and_edit_menus_open_the_layers_panel_and_the_plugins_browser(ue):
    window_text = ue.menu_text("LevelEditor.MainMenu.Window")
    assert window_text[:2] == ["LevelEditor.MainMenu.Window", "[LevelEditor] Level Editor"]
    assert window_text[2].startswith("  - Layers (LevelEditorLayerBrowser) | tooltip: Open the Layers tab.")
    assert "[WindowLayout] Layout" in window_text
    edit = ue.menu("LevelEditor.MainMenu.Edit")
    assert [(s["name"], [e["label"] for e in s["entries"]]) for s in edit["sections"]] == [("Configuration", ["Plugins"])]


def test_a_tree_built_from_python_reads_back_in_order(ue, unreal, menus):
    root = menus.extend_menu("Test.Root")
    tools = root.add_sub_menu(root.get_name(), "Main", "Tools", "工具")
    assert tools.get_menu_name() == "Test.Root.Tools"
    tools.add_section("Project", "项目设置")
    tools.add_section("Empty", "空")
    tools.add_menu_entry("Project", make_entry(unreal, "First", "第一", "x = 1", tool_tip="提示"))
    textures = tools.add_sub_menu("Test.Root.Tools", "Project", "Tex", "纹理")
    textures.add_section("Size")
    for size in (512, 1024):
        textures.add_menu_entry("Size", make_entry(unreal, "Size%d" % size, "大于%d" % size, "f(%d,8192)" % size))
    assert ue.menu_text("Test.Root") == [
        "Test.Root",
        "[Main]",
        "  > 工具 (Tools)",
        "    [Project] 项目设置",
        "      - 第一 (First) | tooltip: 提示 | icon: TestStyle/TestStyle.Icon | python: x = 1",
        "      > 纹理 (Tex)",
        "        [Size]",
        "          - 大于512 (Size512) | icon: TestStyle/TestStyle.Icon | python: f(512,8192)",
        "          - 大于1024 (Size1024) | icon: TestStyle/TestStyle.Icon | python: f(1024,8192)",
        "    [Empty] 空",
    ]
    entry = ue.menu("Test.Root.Tools")["sections"][0]["entries"][0]
    assert entry["string_command"] == {"type": "PYTHON", "custom_type": "", "string": "x = 1"}
    assert entry["owner"] == ""


def test_adding_a_sub_menu_again_returns_it_without_a_second_entry(ue, menus):
    root = menus.extend_menu("Test.Again")
    first = root.add_sub_menu("Test.Again", "S", "Sub", "Sub")
    second = root.add_sub_menu("Test.Again", "S", "Sub", "Sub")
    assert first == second
    entries = ue.menu("Test.Again")["sections"][0]["entries"]
    assert [entry["name"] for entry in entries] == ["Sub"]
    assert entries[0]["owner"] == "Test.Again"


def test_a_second_add_section_with_a_label_labels_the_existing_section(ue, menus):
    bar = menus.extend_menu("Test.Bar")
    assert bar.add_section("Mine") is None
    bar.add_section("Mine", "青石鹤")
    assert [(s["name"], s["label"]) for s in ue.menu("Test.Bar")["sections"]] == [("Mine", "青石鹤")]


def test_clicking_a_python_entry_runs_its_string_in_main_once(ue, unreal, menus):
    menu = menus.extend_menu("Test.Click")
    menu.add_menu_entry("S", make_entry(unreal, "Count", "计数", "click_count = globals().get('click_count', 0) + 1"))
    assert ue.click_menu_entry("Test.Click", "计数")
    assert ue.click_menu_entry("Test.Click", "Count")
    assert ue.exec_python("click_count", mode="evaluate") == (True, "2")


def test_a_failing_python_entry_logs_the_error_and_the_editor_goes_on(ue, unreal, menus):
    menu = menus.extend_menu("Test.Fail")
    menu.add_menu_entry("S", make_entry(unreal, "Bad", "Bad", "missing_module_xyz.run()"))
    mark = len(ue.log_lines())
    ue.click_menu_entry("Test.Fail", "Bad")
    assert any(verbosity == "Error" and "missing_module_xyz" in text for _, verbosity, text in ue.log_lines(mark))


def test_removing_menus_and_refreshing(ue, menus):
    menus.extend_menu("Test.Gone")
    menus.remove_menu("Test.Gone")
    menus.remove_menu("Test.Never.Registered")
    assert menus.find_menu("Test.Gone") is None
    before = ue.menu_refresh_count()
    menus.refresh_all_widgets()
    assert ue.menu_refresh_count() == before + 1


def test_entry_methods_write_back_into_the_entry(unreal):
    entry = unreal.ToolMenuEntry(name="E", type=unreal.MultiBlockType.TOOL_BAR_BUTTON)
    entry.set_label("标签")
    entry.set_tool_tip("提示")
    entry.set_string_command(unreal.ToolMenuStringCommandType.CUSTOM, unreal.Name("Handler"), string="go")
    assert (entry.get_label(), entry.get_tool_tip()) == ("标签", "提示")
    assert entry.type == unreal.MultiBlockType.TOOL_BAR_BUTTON
    command = entry.string_execute_action
    assert (command.type, str(command.custom_type), command.string) == (unreal.ToolMenuStringCommandType.CUSTOM, "Handler", "go")


@pytest.mark.parametrize("call, message", [
    (lambda unreal, entry: entry.set_label(3), "ToolMenuEntry.set_label: parameter 'label'"),
    (lambda unreal, entry: entry.set_string_command("PYTHON", unreal.Name(""), string="x"), "ToolMenuEntry.set_string_command: parameter 'type'"),
    (lambda unreal, entry: unreal.ToolMenuEntry.set_label("not an entry", "x"), "ToolMenuEntry.set_label: must be called on a 'ToolMenuEntry'"),
    (lambda unreal, entry: unreal.ToolMenus.get().find_menu(5), "ToolMenus.find_menu: parameter 'name'"),
])
def test_bad_arguments_raise_type_errors_naming_the_function(unreal, call, message):
    entry = unreal.ToolMenuEntry(name="E", type=unreal.MultiBlockType.MENU_ENTRY)
    with pytest.raises(TypeError, match=message.replace(".", r"\.").replace("(", r"\(")):
        call(unreal, entry)


@pytest.mark.parametrize("menu, entry, message", [
    ("Test.Nowhere", "x", "click_menu_entry: parameter 'menu'"),
    ("LevelEditor.MainMenu", "NoSuchEntry", "click_menu_entry: parameter 'entry'"),
    ("LevelEditor.MainMenu", "Window", "opens a sub-menu"),
])
def test_clicking_what_is_not_there_raises_value_errors(ue, menus, menu, entry, message):
    with pytest.raises(ValueError, match=message):
        ue.click_menu_entry(menu, entry)
