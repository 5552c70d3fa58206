"""One stand-in editor on a temporary project with the staged plug-in; every test starts from an
empty level with nothing selected."""

import os
import pathlib
import sys

import pytest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_DIR = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged"))


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    from standin_projects import booted_project

    yield from booted_project(tmp_path_factory, "ActorTools", plugins=("PythonScriptPlugin", "zelToolsUe"),
                              plugin_dirs=[str(STAGED_DIR)])


@pytest.fixture
def ue(project):
    import ue_automation

    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module

    return unreal_module


@pytest.fixture
def zel_actor(ue):
    import zelActor_def

    return zelActor_def


_tests_started = [0]


@pytest.fixture
def level(ue):
    import actor_level

    _tests_started[0] += 1
    actor_level.start_test(_tests_started[0])
    return actor_level
