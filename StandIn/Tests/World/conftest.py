"""A booted stand-in editor with the editor scripting plug-ins, and `unreal` imported."""
import pytest

import ue_automation
from standin_projects import booted_project


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from booted_project(tmp_path_factory, "WorldProject",
                              plugins=("PythonScriptPlugin", "EditorScriptingUtilities", "GeometryScripting"))


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as module
    return module


@pytest.fixture
def actors(unreal):
    return unreal.get_editor_subsystem(unreal.EditorActorSubsystem)


def near(a, b, tolerance=1e-6):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def vec(v):
    return (v.x, v.y, v.z)
