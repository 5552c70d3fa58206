"""The edited level's layers and the Layers panel as the automation module reaches them."""
import pytest


def test_level_layers_are_replaced_in_order(ue):
    ue.set_level_layers(["Buildings", "树木", "Lights"])
    assert ue.level_layers() == ["Buildings", "树木", "Lights"]
    ue.set_level_layers([])
    assert ue.level_layers() == []


def test_level_layers_are_reachable_from_python_through_the_world(ue):
    ue.set_level_layers(["Walls"])
    assert ue.exec_python("import unreal")[0]
    assert ue.exec_python("unreal.find_object(None, '/Engine/Transient.Untitled').get_class().get_name()", mode="evaluate") == (True, "'World'")


def test_a_closed_panel_cannot_be_right_clicked_or_closed(ue):
    assert ue.close_layers_panel() is False
    for call in (ue.layers_context_menu, ue.layers_context_menu_text):
        with pytest.raises(RuntimeError, match="the Layers panel is not open"):
            call()
    with pytest.raises(RuntimeError, match="click_layers_context_menu_entry: the Layers panel is not open"):
        ue.click_layers_context_menu_entry(["Create Empty Layer"])


def test_clicking_needs_a_path(ue):
    with pytest.raises(ValueError, match="click_layers_context_menu_entry: parameter 'path'"):
        ue.click_layers_context_menu_entry([])


@pytest.mark.parametrize("bad", [None, "Walls", [3]])
def test_bad_layer_lists_raise_type_errors(ue, bad):
    with pytest.raises(TypeError):
        ue.set_level_layers(bad)
