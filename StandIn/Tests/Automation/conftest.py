import os
from pathlib import Path

import pytest

import standin_projects
import ue_automation

TEST_PLUGIN = os.environ.get("UE_LAUNCH_TEST_PLUGIN", "")


PLUGINS = ("PythonScriptPlugin", "LaunchTestPlugin")


def write_project(root: Path, name="AutomationProject") -> Path:
    return standin_projects.write_project(root, name, PLUGINS)


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    yield from standin_projects.booted_project(tmp_path_factory, "AutomationProject", PLUGINS, [TEST_PLUGIN])


@pytest.fixture
def ue(editor):
    ue_automation.reset()
    return ue_automation


def test_lines(ue, since=0):
    return [text for category, verbosity, text in ue.log_lines(since) if category == "LogLaunchTest"]
