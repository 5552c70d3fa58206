"""unreal.EditorUtilitySubsystem: editor utility widgets opened in tabs of the tab manager."""
import pytest

TOOL = "/ContentTestPlugin/UI/ToolWidget"
TOOL_TAB = TOOL + ".ToolWidget_ActiveTab"


@pytest.fixture
def tool(unreal):
    asset = unreal.EditorAssetLibrary.load_asset(TOOL)
    assert asset is not None
    return asset


def test_subsystem_is_made_without_arguments(unreal):
    subsystem = unreal.EditorUtilitySubsystem()
    assert isinstance(subsystem, unreal.EditorSubsystem)


def test_spawn_and_register_tab_opens_a_tab_and_returns_the_widget(ue, unreal, tool):
    widget = unreal.EditorUtilitySubsystem().spawn_and_register_tab(tool)
    assert isinstance(widget, unreal.EditorUtilityWidget)
    assert ue.open_tabs() == [{"id": TOOL_TAB, "label": "工具面板"}]


def test_spawn_and_get_id_returns_widget_and_tab_id(ue, unreal, tool):
    result = unreal.EditorUtilitySubsystem().spawn_and_register_tab_and_get_id(tool)
    assert isinstance(result, tuple) and len(result) == 2
    widget, tab_id = result
    assert isinstance(widget, unreal.EditorUtilityWidget)
    assert str(tab_id) == TOOL_TAB
    assert unreal.EditorUtilitySubsystem().does_tab_exist(tab_id)


def test_opening_again_brings_the_same_tab_forward(ue, unreal, tool):
    first_widget, first_id = unreal.EditorUtilitySubsystem().spawn_and_register_tab_and_get_id(tool)
    second_widget, second_id = unreal.EditorUtilitySubsystem().spawn_and_register_tab_and_get_id(tool)
    assert str(first_id) == str(second_id) == TOOL_TAB
    assert first_widget == second_widget
    assert [tab["id"] for tab in ue.open_tabs()] == [TOOL_TAB]


def test_a_blueprint_that_makes_no_utility_widget_opens_an_empty_tab(ue, unreal):
    plain = unreal.EditorAssetLibrary.load_asset("/ContentTestPlugin/UI/PlainBlueprint")
    widget, tab_id = unreal.EditorUtilitySubsystem().spawn_and_register_tab_and_get_id(plain)
    assert widget is None
    assert [tab["id"] for tab in ue.open_tabs()] == [str(tab_id)]


def test_none_opens_nothing(ue, unreal):
    assert unreal.EditorUtilitySubsystem().spawn_and_register_tab(None) is None
    widget, tab_id = unreal.EditorUtilitySubsystem().spawn_and_register_tab_and_get_id(None)
    assert widget is None and str(tab_id) == "None"
    assert ue.open_tabs() == []


def test_closing_a_tab_forgets_its_widget(ue, unreal, tool):
    subsystem = unreal.EditorUtilitySubsystem()
    subsystem.spawn_and_register_tab(tool)
    assert ue.close_tab(TOOL_TAB)
    assert ue.open_tabs() == []
    assert subsystem.find_utility_widget_from_blueprint(tool) is None
    assert not ue.close_tab(TOOL_TAB)


def test_reset_closes_every_tab(ue, unreal, tool):
    unreal.EditorUtilitySubsystem().spawn_and_register_tab(tool)
    ue.reset()
    assert ue.open_tabs() == []
    assert not unreal.EditorUtilitySubsystem().does_tab_exist(TOOL_TAB)
