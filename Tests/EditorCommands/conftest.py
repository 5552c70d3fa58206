"""A stand-in editor on a project whose path holds blanks, "&", "^" and Chinese, with a test copy
of the staged plug-in whose content has the two editor utility widgets the commands open."""

import json
import os
import pathlib
import shutil

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_PLUGIN = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged")) / "zelToolsUe"
HOST = pathlib.Path(os.environ.get("UE_HOST", SOURCE_DIR / "build" / "bin" / "UnrealEditor-Cmd"))
SAMPLE_PROJECT = SOURCE_DIR / "Samples" / "SampleProject" / "SampleProject.uproject"
FIXTURE_CONTENT = pathlib.Path(__file__).resolve().parent / "Fixtures" / "Content"


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    root = tmp_path_factory.mktemp("editor commands") / "项目 A&B ^C"
    plugin = root / "Plugins" / "zelToolsUe"
    shutil.copytree(STAGED_PLUGIN, plugin)
    shutil.copytree(FIXTURE_CONTENT, plugin / "Content", dirs_exist_ok=True)
    (root / "Content").mkdir()
    project_file = root / "Restart Project.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": "zelToolsUe", "Enabled": True}, {"Name": "PythonScriptPlugin", "Enabled": True}],
    }), encoding="utf-8")

    import ue_automation

    # Not unattended: message boxes and the save dialog go to the scripted user.
    assert ue_automation.boot(str(project_file)) == 0
    yield project_file
    ue_automation.shutdown()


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
def zel_editor(ue):
    import zelEditor_def

    return zelEditor_def


def python_lines(ue, verbosity=None, since=0):
    return [text for (category, verb, text) in ue.log_lines(since)
            if category == "LogPython" and (verbosity is None or verb == verbosity)]
