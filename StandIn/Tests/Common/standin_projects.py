"""Temporary projects for the stand-in's Python tests."""
import json
from pathlib import Path


def write_project(folder, name, plugins=("PythonScriptPlugin",)):
    """Writes <folder>/<name>.uproject enabling the given plug-ins and returns its path."""
    Path(folder).mkdir(parents=True, exist_ok=True)
    project_file = Path(folder) / f"{name}.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": plugin, "Enabled": True} for plugin in plugins],
    }), encoding="utf-8")
    return project_file


def booted_project(tmp_path_factory, name, plugins=("PythonScriptPlugin",), plugin_dirs=()):
    """For a session fixture: boots the automation's editor on a fresh project named name, yields its
    project file and shuts the editor down afterwards."""
    import ue_automation

    project_file = write_project(tmp_path_factory.mktemp(name), name, plugins)
    assert ue_automation.boot(str(project_file), plugin_dirs=list(plugin_dirs)) == 0
    yield project_file
    ue_automation.shutdown()
