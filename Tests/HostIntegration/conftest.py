"""A stand-in editor with the staged plug-in on a temporary project, in this pytest process, and
fresh editors in child processes for what happens at import."""

import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import sys
import time

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("UE_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
STAGED_DIR = pathlib.Path(os.environ.get("UE_STAGED_DIR", SOURCE_DIR / "build" / "Staged"))
SAMPLE_PROJECT = SOURCE_DIR / "Samples" / "SampleProject" / "SampleProject.uproject"


def make_project(folder, name="HostProject"):
    """A project like the sample one (the plug-in and the Python plug-in enabled), without content."""
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    project = folder / f"{name}.uproject"
    shutil.copyfile(SAMPLE_PROJECT, project)
    return project


@pytest.fixture(scope="session")
def project(tmp_path_factory):
    return make_project(tmp_path_factory.mktemp("工程 目录"))


@pytest.fixture(scope="session")
def automation(project):
    import ue_automation

    assert not ue_automation.is_booted()
    assert ue_automation.boot(str(project), plugin_dirs=[str(STAGED_DIR)]) == 0
    yield ue_automation
    ue_automation.shutdown()


@pytest.fixture
def editor(automation):
    automation.reset()
    return automation


EDITOR_SCRIPT_HEAD = '''
import json, sys
import ue_automation as ue
assert ue.boot(sys.argv[1], plugin_dirs=[sys.argv[2]], args="-unattended") == 0
'''


def run_in_fresh_editor(tmp_path, project, body, *args):
    """Runs body in a new process with a freshly booted editor; returns the JSON it prints last."""
    script = tmp_path / "editor_script.py"
    script.write_text(EDITOR_SCRIPT_HEAD + body + "\nue.shutdown()\n", encoding="utf-8")
    completed = subprocess.run([sys.executable, str(script), str(project), str(STAGED_DIR), *map(str, args)],
                               capture_output=True, text=True, encoding="utf-8", timeout=120, env=dict(os.environ))
    assert completed.returncode == 0, completed.stdout + completed.stderr
    return json.loads(completed.stdout.strip().splitlines()[-1])


@contextlib.contextmanager
def running_program(exe):
    """A real process whose executable is exe (a copy of sleep), running until the block ends."""
    exe.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy2(shutil.which("sleep"), exe)
    process = subprocess.Popen([str(exe), "60"])
    try:
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                if os.readlink(f"/proc/{process.pid}/exe") == str(exe):
                    break
            except OSError:
                pass
            time.sleep(0.01)
        yield exe
    finally:
        process.kill()
        process.wait()
