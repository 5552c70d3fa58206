"""quit_editor in the host: the running command finishes, then the editor shuts down in order."""
import json
import os
import subprocess
from pathlib import Path

import pytest

HOST = os.environ.get("UE_HOST", "")


def test_quit_editor_ends_the_session_after_the_script(tmp_path):
    assert HOST and Path(HOST).exists(), "UE_HOST must name the built UnrealEditor-Cmd"
    project_file = tmp_path / "QuitProject.uproject"
    project_file.write_text(json.dumps({
        "FileVersion": 3,
        "Plugins": [{"Name": "PythonScriptPlugin", "Enabled": True}, {"Name": "EditorScriptingUtilities", "Enabled": True}],
    }), encoding="utf-8")
    script = tmp_path / "quit.py"
    script.write_text(
        "import unreal\n"
        "unreal.SystemLibrary.quit_editor()\n"
        "unreal.log('still running after quit_editor')\n", encoding="utf-8")
    completed = subprocess.run([HOST, str(project_file), "-stdout", f"-ExecutePythonScript={script}"],
                               capture_output=True, timeout=120, env={**os.environ, "PYTHONPATH": ""})
    stdout = completed.stdout.decode("utf-8")
    assert completed.returncode == 0, stdout + completed.stderr.decode("utf-8")
    lines = stdout.splitlines()
    still_running = next(i for i, line in enumerate(lines) if "still running after quit_editor" in line)
    requested = next(i for i, line in enumerate(lines) if "Engine exit requested (reason: UKismetSystemLibrary::QuitEditor)" in line)
    exiting = next(i for i, line in enumerate(lines) if "Exiting." in line)
    assert requested < still_running < exiting
