"""The editor commands started the way users start them: from the menus and the toolbar."""

TOOLS_MENU = "LevelEditor.MainMenu.zelTools"
TOOLBAR = "LevelEditor.LevelEditorToolBar.User"


def test_window_menu_entry_shows_the_fixed_box(ue):
    assert ue.click_menu_entry("LevelEditor.MainMenu.Window", "zelToolsUe")
    box, = ue.message_boxes()
    assert box["message"] == "Add code to FzelToolsUeModule::PluginButtonClicked() in zelToolsUe to override this button's actions"
    assert box["type"] == "OK"


def test_information_entry_shows_the_information_box(ue):
    assert ue.click_menu_entry(TOOLS_MENU, "zelUe信息")
    box, = ue.message_boxes()
    assert box["title"] == "青石鹤info"


def test_widget_entries_open_their_tabs(ue, zel_editor):
    assert ue.click_menu_entry(TOOLS_MENU, "帮助")
    assert ue.click_menu_entry(TOOLS_MENU, "创建资产目录")
    assert [tab["label"] for tab in ue.open_tabs()] == ["帮助", "创建资产目录"]
    assert str(zel_editor.tab_id) == ue.open_tabs()[1]["id"]


def test_toolbar_buttons_switch_language_and_ask_to_restart(ue, unreal):
    unreal.InternationalizationLibrary.set_current_language("en")
    assert ue.click_menu_entry(TOOLBAR, "中英切换")
    assert unreal.InternationalizationLibrary.get_current_language() == "zh-Hans"

    ue.answer_message(unreal.AppReturnType.CANCEL)
    assert ue.click_menu_entry(TOOLBAR, "重启项目")
    assert ue.message_boxes()[0]["title"] == "Confirmation Dialog"
    assert ue.quit_editor_requests() == 0
