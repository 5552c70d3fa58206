import json

import pytest

import ue_automation


@pytest.fixture(scope="session")
def editor(tmp_path_factory):
    """One editor booted in this process for the whole session, on a project with only the Python plug-in."""
    project_dir = tmp_path_factory.mktemp("PythonProject")
    project_file = project_dir / "PythonProject.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": "PythonScriptPlugin", "Enabled": True}],
    }), encoding="utf-8")
    # The project's settings: a start-up script and an additional sys.path folder.
    extra_path = project_dir / "ExtraPython"
    extra_path.mkdir()
    startup_script = project_dir / "startup_probe.py"
    startup_script.write_text("import unreal\nunreal.log('startup script ran 启动脚本')\n", encoding="utf-8")
    (project_dir / "Config").mkdir()
    (project_dir / "Config" / "DefaultEngine.ini").write_text(
        "[/Script/PythonScriptPlugin.PythonScriptPluginSettings]\n"
        f"+StartupScripts={startup_script}\n"
        f"+AdditionalPaths={extra_path}\n", encoding="utf-8")
    assert ue_automation.boot(str(project_file)) == 0
    yield {"project_file": project_file, "boot_log": ue_automation.log_lines(), "extra_path": extra_path,
           "startup_script": startup_script}
    ue_automation.shutdown()


@pytest.fixture
def ue(editor):
    """The automation module, the editor booted and the log cleared."""
    ue_automation.reset()
    return ue_automation


def python_lines(ue, since=0):
    return [(verbosity, text) for category, verbosity, text in ue.log_lines(since) if category == "LogPython"]
