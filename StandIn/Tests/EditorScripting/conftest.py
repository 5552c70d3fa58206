"""A booted stand-in editor on a temporary project, with the content-only test plug-in."""
import json
import os
from pathlib import Path

import pytest

import ue_automation

TEST_PLUGIN = os.environ.get("UE_CONTENT_TEST_PLUGIN", "")
PROJECT_NAME = "Scripting Project"


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    assert TEST_PLUGIN and Path(TEST_PLUGIN).is_dir(), "UE_CONTENT_TEST_PLUGIN must name the test plug-in"
    root = tmp_path_factory.mktemp("ScriptingProject")
    (root / "Content").mkdir()
    project_file = root / f"{PROJECT_NAME}.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [
            {"Name": "PythonScriptPlugin", "Enabled": True},
            {"Name": "EditorScriptingUtilities", "Enabled": True},
            {"Name": "ContentTestPlugin", "Enabled": True},
        ],
    }), encoding="utf-8")
    assert ue_automation.boot(str(project_file), plugin_dirs=[TEST_PLUGIN]) == 0
    yield project_file
    ue_automation.shutdown()


@pytest.fixture
def ue(project):
    ue_automation.reset()
    return ue_automation


@pytest.fixture
def unreal(ue):
    import unreal as unreal_module
    return unreal_module
