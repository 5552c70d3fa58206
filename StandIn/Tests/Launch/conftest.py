import json
import os
import subprocess
from pathlib import Path

import pytest

HOST = os.environ.get("UE_HOST", "")
TEST_PLUGIN = os.environ.get("UE_LAUNCH_TEST_PLUGIN", "")


def write_project(root: Path, name: str, plugins=("PythonScriptPlugin",)) -> Path:
    """A project folder holding only its descriptor, enabling the given plug-ins."""
    project_dir = root / name
    project_dir.mkdir(parents=True)
    descriptor = {
        "FileVersion": 3,
        "EngineAssociation": "5.5",
        "Category": "",
        "Description": "",
        "Plugins": [{"Name": plugin, "Enabled": True} for plugin in plugins],
    }
    project_file = project_dir / f"{name}.uproject"
    project_file.write_text(json.dumps(descriptor, indent=1), encoding="utf-8")
    return project_file


class HostRun:
    def __init__(self, project_file: Path, completed: subprocess.CompletedProcess):
        self.returncode = completed.returncode
        self.stdout = completed.stdout.decode("utf-8")
        self.stderr = completed.stderr.decode("utf-8")
        self.stdout_lines = self.stdout.splitlines()
        log_file = project_file.parent / "Saved" / "Logs" / f"{project_file.stem}.log"
        self.log_text = log_file.read_text(encoding="utf-8") if log_file.exists() else ""
        # "[date-time][frame]LogCategory: text" -> "LogCategory: text"
        self.log_lines = [line.split("]", 2)[2] for line in self.log_text.splitlines() if line.startswith("[")]


@pytest.fixture
def run_host(tmp_path):
    """Runs UnrealEditor-Cmd on a new project with the given script text and arguments."""

    def run(script_text=None, script_args="", extra_args=(), plugins=("PythonScriptPlugin",), project_name="HostProject"):
        assert HOST and Path(HOST).exists(), "UE_HOST must name the built UnrealEditor-Cmd"
        project_file = write_project(tmp_path, project_name, plugins)
        args = [HOST, str(project_file), "-stdout", "-unattended", *extra_args]
        if script_text is not None:
            script = tmp_path / "script.py"
            script.write_text(script_text, encoding="utf-8")
            args.append(f"-ExecutePythonScript={script} {script_args}".rstrip())
        completed = subprocess.run(args, capture_output=True, timeout=120, env={**os.environ, "PYTHONPATH": ""})
        return HostRun(project_file, completed)

    return run
