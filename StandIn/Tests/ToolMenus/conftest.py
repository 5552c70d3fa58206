"""A booted stand-in editor with the level editor's menus, and the automation module as the user."""

import pytest

import ue_automation
from standin_projects import booted_project


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from booted_project(tmp_path_factory, "MenusProject")


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module
    return unreal_module


@pytest.fixture
def menus(unreal):
    """The registry, with the test menus of the last test removed."""
    registry = unreal.ToolMenus.get()
    for name in ue_automation.menu_names():
        if name.startswith("Test."):
            registry.remove_menu(name)
    return registry
