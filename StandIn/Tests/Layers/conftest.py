"""A booted stand-in editor whose level editor shows the Layers panel."""
import json

import pytest

import ue_automation


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    project_dir = tmp_path_factory.mktemp("LayersProject")
    project_file = project_dir / "LayersProject.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": "PythonScriptPlugin", "Enabled": True}],
    }), encoding="utf-8")
    assert ue_automation.boot(str(project_file)) == 0
    yield project_file
    ue_automation.shutdown()


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation
