import json
import os
from pathlib import Path

import pytest

import ue_automation

TEST_PLUGIN = os.environ.get("UE_LAUNCH_TEST_PLUGIN", "")


def write_project(root: Path, name="AutomationProject") -> Path:
    root.mkdir(parents=True, exist_ok=True)
    project_file = root / f"{name}.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": "PythonScriptPlugin", "Enabled": True}, {"Name": "LaunchTestPlugin", "Enabled": True}],
    }), encoding="utf-8")
    return project_file


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    project_file = write_project(tmp_path_factory.mktemp("AutomationProject"))
    assert ue_automation.boot(str(project_file), plugin_dirs=[TEST_PLUGIN]) == 0
    yield project_file
    ue_automation.shutdown()


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation


def test_lines(ue, since=0):
    return [text for category, verbosity, text in ue.log_lines(since) if category == "LogLaunchTest"]
