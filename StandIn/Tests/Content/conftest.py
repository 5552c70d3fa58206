"""A booted stand-in editor on a temporary project with a Content folder and a content-only test plug-in."""
import os
from pathlib import Path

import pytest

import ue_automation
from standin_projects import write_project

TEST_PLUGIN = os.environ.get("UE_CONTENT_TEST_PLUGIN", "")


def write_package(filename: Path, package_name: str, class_path: str, object_name: str, properties=()):
    """A package file in the stand-in's text form (see CoreUObject/Private/PackageStore/README.md)."""
    filename.parent.mkdir(parents=True, exist_ok=True)
    lines = ["StandInPackage 1", f"Package={package_name}", "PackageFlags=0",
             f"Begin Object Class={class_path} Name={object_name} Flags=Public|Standalone"]
    lines += [f"\t{key}={value}" for key, value in properties]
    lines.append("End Object")
    filename.write_text("\n".join(lines) + "\n", encoding="utf-8")


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    assert TEST_PLUGIN and Path(TEST_PLUGIN).is_dir(), "UE_CONTENT_TEST_PLUGIN must name the test plug-in"
    root = tmp_path_factory.mktemp("ContentProject")
    (root / "Content").mkdir()
    project_file = write_project(root, "ContentProject", ("PythonScriptPlugin", "EditorScriptingUtilities", "ContentTestPlugin"))
    assert ue_automation.boot(str(project_file), plugin_dirs=[TEST_PLUGIN]) == 0
    yield root
    ue_automation.shutdown()


@pytest.fixture
def ue(project):
    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module
    return unreal_module


@pytest.fixture
def content(project) -> Path:
    return project / "Content"


def error_lines(ue, since=0):
    return [(category, text) for category, verbosity, text in ue.log_lines(since) if verbosity == "Error"]
