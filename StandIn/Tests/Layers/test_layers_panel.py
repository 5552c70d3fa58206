"""The Layers panel from the user's side: Window > Layers, its rows and its right-click menu."""
import pytest


def test_the_panel_opens_and_closes_like_a_tab(ue):
    assert ue.close_layers_panel() is False
    assert ue.open_layers_panel() is True
    assert ue.open_layers_panel() is True
    assert ue.close_layers_panel() is True
    assert ue.close_layers_panel() is False


def test_the_window_menu_entry_opens_the_panel(ue):
    ue.close_layers_panel()
    assert ue.click_menu_entry("LevelEditor.MainMenu.Window", "Layers")
    assert ue.layers_context_menu_text() == ["[Layers]", "- Create Empty Layer | tooltip: Creates a new empty layer"]


def test_a_right_click_without_the_panel_open_is_an_error(ue):
    ue.close_layers_panel()
    with pytest.raises(RuntimeError, match="layers_context_menu: the Layers panel is not open"):
        ue.layers_context_menu()


def test_level_layers_are_set_for_the_panel(ue):
    ue.set_level_layers(["Buildings", "树木"])
    assert ue.level_layers() == ["Buildings", "树木"]
    ue.open_layers_panel()
    menu = ue.layers_context_menu()
    assert [(item["type"], item["label"]) for item in menu] == [("heading", "Layers"), ("entry", "Create Empty Layer")]
    assert menu[0]["hook"] == "LayersCreate"
