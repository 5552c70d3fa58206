"""Temporary projects for the stand-in's Python tests."""
import json
from pathlib import Path


def write_project(folder, name, plugins=("PythonScriptPlugin",)):
    """Writes <folder>/<name>.uproject enabling the given plug-ins and returns its path."""
    project_file = Path(folder) / f"{name}.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Plugins": [{"Name": plugin, "Enabled": True} for plugin in plugins],
    }), encoding="utf-8")
    return project_file
