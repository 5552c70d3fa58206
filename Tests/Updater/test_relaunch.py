"""The editor relaunch: the dialog flow, what is started with which arguments, the detached start
without a shell, and the waiting relauncher restarting a stand-in editor process for real."""

import json
import os
import pathlib
import subprocess
import sys
import time

import pytest

from conftest import python_lines

HOST = pathlib.Path(os.environ.get("UE_HOST", pathlib.Path(__file__).resolve().parents[2] / "build" / "bin" / "UnrealEditor-Cmd"))
# Paths that a shell or a lossy encoding would change: quotes, %VAR%, $(), spaces, Chinese and a character outside the BMP.
ODD = "项目 \"%PATH%\" $(x) 😀"
# The same for a folder name Windows can hold (no double quote).
ODD_FOLDER = "项目 %PATH% $(x) & 😀"


@pytest.fixture
def run(make_run):
    return make_run(RESTART_WAIT=5)


LOG = "D:\\P\\Saved\\zelToolsUeUpdate\\relauncher.log"


def _plan(zel_editor, **values):
    base = {"exe": "C:\\UE\\Engine\\Binaries\\Win64\\UnrealEditor.exe", "project": "D:\\P\\P.uproject",
            "engine_dir": "C:\\UE\\Engine\\", "log": LOG,
            "pid": 4321, "wait_ms": 60000, "windows": True}
    base.update(values)
    return zel_editor._relaunch_plan(base)


@pytest.mark.parametrize("values, interpreter, exe_argument", [
    ({}, "C:\\UE\\Engine\\Binaries\\ThirdParty\\Python3\\Win64\\pythonw.exe", "C:\\UE\\Engine\\Binaries\\Win64\\UnrealEditor.exe"),
    # not the editor: the project is opened with its associated program
    ({"exe": "C:\\Python311\\python.exe"}, "C:\\UE\\Engine\\Binaries\\ThirdParty\\Python3\\Win64\\pythonw.exe", ""),
    ({"windows": False, "exe": "/ue/Binaries/Linux/UnrealEditor", "engine_dir": "/ue/", "project": "/p/P.uproject"},
     "/ue/Binaries/ThirdParty/Python3/Linux/bin/python3", "/ue/Binaries/Linux/UnrealEditor"),
])
def test_what_is_started_and_with_which_arguments(zel_editor, values, interpreter, exe_argument):
    plan = _plan(zel_editor, **values)
    assert plan[0] == interpreter and plan[1] == "-c"
    assert plan[3:] == ["4321", "60000", LOG, exe_argument, values.get("project", "D:\\P\\P.uproject")]
    # the paths are arguments, never part of the program text
    assert values.get("project", "D:\\P\\P.uproject") not in plan[2]


def test_restart_declined_saves_nothing_and_starts_nothing(run, ue, tmp_path):
    ue.answer_message("CANCEL")
    assert run.restart(str(tmp_path)) is False
    assert ue.save_dialogs() == [] and ue.quit_editor_requests() == 0
    assert "[zelUeVersionUpdate] 取消重启" in python_lines(ue)


@pytest.fixture
def saves(monkeypatch):
    """The save request, answered as queued (True: saved, False: cancelled)."""
    import unreal

    calls, answers = [], []

    def save(*args):
        calls.append(args)
        return answers.pop(0)

    monkeypatch.setattr(unreal.EditorLoadingAndSavingUtils, "save_dirty_packages_with_dialog", staticmethod(save))
    return calls, answers


def test_restart_with_the_save_dialog_cancelled(run, ue, tmp_path, saves):
    ue.answer_message("OK")
    saves[1].append(False)
    assert run.restart(str(tmp_path)) is False
    assert saves[0] == [(True, True)]
    assert ue.quit_editor_requests() == 0
    assert "[zelUeVersionUpdate] 资产未保存完（用户取消），请手动重启编辑器" in python_lines(ue)


def test_restart_without_the_engines_interpreter_keeps_the_editor(run, ue, tmp_path, saves):
    import unreal

    interpreter = pathlib.Path(unreal.Paths.convert_relative_path_to_full(unreal.Paths.engine_dir())) / "Binaries" / "ThirdParty" / "Python3"
    assert not interpreter.exists()
    ue.answer_message("OK")
    saves[1].append(True)
    assert run.restart(str(tmp_path)) is False
    assert ue.quit_editor_requests() == 0
    error, = [line for line in python_lines(ue, "Error") if "启动新编辑器失败" in line]
    assert error.startswith("[zelUeVersionUpdate] 启动新编辑器失败，请手动重启: 找不到引擎的 Python 解释器: ")


def test_unattended_restart_still_asks_and_the_editors_default_declines(run, ue, tmp_path):
    ue.set_unattended(True)
    assert run.restart(str(tmp_path)) is False
    assert ue.save_dialogs() == [] and ue.quit_editor_requests() == 0
    assert [text for (category, _, text) in ue.log_lines(0) if category == "LogMessageDialog"] == [
        "Message dialog closed, result: No, title: Confirmation Dialog, text: 是否重启项目并保存所有未保存资产?"]
    assert "[zelUeVersionUpdate] 取消重启" in python_lines(ue)


def test_detached_start_passes_every_argument_intact_without_a_shell(zel_editor, tmp_path):
    out = tmp_path / ("out " + ODD + ".json")
    script = ("import json, os, sys; open(sys.argv[1] + '.part', 'w', encoding='utf-8').write(json.dumps(sys.argv[2:]));"
              " os.replace(sys.argv[1] + '.part', sys.argv[1])")
    arguments = [ODD, "a b", "", "%USERPROFILE%", "back\\slash\\\"quote\\"]
    zel_editor._start_detached([sys.executable, "-c", script, str(out), *arguments])
    deadline = time.monotonic() + 20
    while not out.exists():
        assert time.monotonic() < deadline, "the detached process never ran"
        time.sleep(0.05)
    assert json.loads(out.read_text(encoding="utf-8")) == arguments


def test_detached_start_of_a_missing_program_raises(zel_editor, tmp_path):
    with pytest.raises(OSError, match="No such file"):
        zel_editor._start_detached([str(tmp_path / "missing"), "x"])


def _engine_with_interpreter(tmp_path):
    """An engine folder whose own interpreter is this test's Python."""
    engine = tmp_path / "Engine"
    target = engine / "Binaries" / "ThirdParty" / "Python3" / "Linux" / "bin"
    target.mkdir(parents=True)
    (target / "python3").symlink_to(sys.executable)
    return str(engine) + "/"


def _processes_on(project):
    found = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            argv = pathlib.Path(f"/proc/{pid}/cmdline").read_bytes().split(b"\0")
        except OSError:
            continue
        if os.fsencode(str(project)) in argv:
            found.append(int(pid))
    return found


def _wait_for(predicate, seconds=30):
    deadline = time.monotonic() + seconds
    while not predicate():
        assert time.monotonic() < deadline
        time.sleep(0.05)


def test_the_relauncher_waits_for_the_editor_then_starts_it_on_the_same_project(zel_editor, tmp_path):
    from standin_projects import write_project

    project = write_project(tmp_path / ODD_FOLDER, "Proj")
    marks = tmp_path / "marks.jsonl"
    # every editor session on the project notes its process, project and start time
    (project.parent / "Content" / "Python").mkdir(parents=True)
    (project.parent / "Content" / "Python" / "init_unreal.py").write_text(
        "import json, os, time, unreal\n"
        f"with open({str(marks)!r}, 'a', encoding='utf-8') as f:\n"
        "    f.write(json.dumps({'pid': os.getpid(), 'project': unreal.Paths.convert_relative_path_to_full("
        "unreal.Paths.get_project_file_path()), 'at': time.time()}) + '\\n')\n", encoding="utf-8")
    log = tmp_path / "work" / "relauncher.log"
    log.parent.mkdir()
    script = tmp_path / "old_editor.py"
    script.write_text(f"import time\ntime.sleep(1.0)\nopen({str(tmp_path / 'ended')!r}, 'w').write(repr(time.time()))\n", encoding="utf-8")
    # the old editor: a stand-in editor session on the project that ends by itself
    old = subprocess.Popen([str(HOST), str(project), "-ExecutePythonScript=" + str(script), "-unattended"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    plan = zel_editor._relaunch_plan({"exe": str(HOST), "project": str(project), "engine_dir": _engine_with_interpreter(tmp_path),
                                      "log": str(log), "pid": old.pid, "wait_ms": 30000, "windows": False})
    zel_editor._start_detached(plan)
    sessions = []
    try:
        assert old.wait(timeout=60) == 0
        _wait_for(lambda: marks.exists() and marks.read_text(encoding="utf-8").count("\n") == 2)
        sessions = [json.loads(line) for line in marks.read_text(encoding="utf-8").splitlines()]
        first, second = sessions
        assert first["pid"] == old.pid and second["pid"] != old.pid
        assert second["project"] == first["project"] == str(project)
        assert second["at"] > float((tmp_path / "ended").read_text())
        text = log.read_text(encoding="utf-8")
        assert f"waiting for editor process {old.pid}" in text and f"started {HOST} {project}" in text
    finally:
        for session in sessions[1:]:
            try:
                os.kill(session["pid"], 9)
            except ProcessLookupError:
                pass


def _fake_editor(folder, marks):
    """An executable named like the editor that notes its arguments and whether the old editor still ran."""
    folder.mkdir()
    editor = folder / "UnrealEditor"
    editor.write_text(f"#!{sys.executable}\nimport json, sys\n"
                      f"open({str(marks)!r}, 'a', encoding='utf-8').write(json.dumps(sys.argv[1:]) + '\\n')\n", encoding="utf-8")
    editor.chmod(0o755)
    return editor


@pytest.mark.parametrize("wait_ms, note", [
    (300, "still running after 300 ms: starting the editor anyway"),
    (0, "not waiting for editor process"),
])
def test_a_relauncher_starts_the_editor_also_while_the_old_one_still_runs(zel_editor, tmp_path, wait_ms, note):
    from standin_projects import write_project

    project = write_project(tmp_path / ODD_FOLDER, "Proj")
    log, marks = tmp_path / "relauncher.log", tmp_path / "marks.jsonl"
    editor = _fake_editor(tmp_path / "bin", marks)
    busy = subprocess.Popen([sys.executable, "-c", "import time; time.sleep(60)"])
    try:
        plan = zel_editor._relaunch_plan({"exe": str(editor), "project": str(project), "engine_dir": _engine_with_interpreter(tmp_path),
                                          "log": str(log), "pid": busy.pid, "wait_ms": wait_ms, "windows": False})
        zel_editor._start_detached(plan)
        _wait_for(lambda: marks.exists() and marks.read_text(encoding="utf-8").endswith("\n"))
        assert busy.poll() is None
        assert [json.loads(line) for line in marks.read_text(encoding="utf-8").splitlines()] == [[str(project)]]
        _wait_for(lambda: "started " in log.read_text(encoding="utf-8"))
        text = log.read_text(encoding="utf-8")
        assert note in text and (f"waiting for editor process {busy.pid} (at most" in text) == (wait_ms > 0)
    finally:
        busy.kill()
        busy.wait()


# The Windows branch of the relauncher, run here with kernel32, Popen and startfile standing in.
WINDOWS_PRELUDE = """import ctypes, json, os, subprocess, sys, atexit
calls = []
class Kernel:
    def OpenProcess(self, access, inherit, pid):
        calls.append(['open', access, inherit, pid]); return HANDLE
    def WaitForSingleObject(self, handle, ms):
        calls.append(['wait', handle, ms]); return WAITED
    def CloseHandle(self, handle):
        calls.append(['close', handle])
class Dlls:
    kernel32 = Kernel()
ctypes.windll = Dlls()
os.name = 'nt'
subprocess.Popen = lambda args, **kwargs: calls.append(['popen', args, kwargs.get('close_fds')])
os.startfile = lambda path: calls.append(['startfile', path])
atexit.register(lambda: open(OUT, 'w', encoding='utf-8').write(json.dumps(calls)))
"""
WAIT_TIMEOUT = 258


@pytest.mark.parametrize("handle, waited, wait_ms, exe, expected", [
    # the old editor ends in time
    (7, 0, 60000, "C:\\UE\\UnrealEditor.exe", [["open", 0x00100000, False, 4321], ["wait", 7, 60000], ["close", 7], "start"]),
    # it is still running after RESTART_WAIT: the editor is started anyway
    (7, WAIT_TIMEOUT, 60000, "C:\\UE\\UnrealEditor.exe", [["open", 0x00100000, False, 4321], ["wait", 7, 60000], ["close", 7], "start"]),
    # it has ended already (no handle)
    (0, 0, 60000, "C:\\UE\\UnrealEditor.exe", [["open", 0x00100000, False, 4321], "start"]),
    # RESTART_WAIT 0: no wait at all
    (7, WAIT_TIMEOUT, 0, "C:\\UE\\UnrealEditor.exe", ["start"]),
    # not the editor: the project is opened with its associated program
    (7, WAIT_TIMEOUT, 60000, "", [["open", 0x00100000, False, 4321], ["wait", 7, 60000], ["close", 7], "open-project"]),
])
def test_the_windows_relauncher_waits_at_most_restart_wait_then_starts(zel_editor, tmp_path, handle, waited, wait_ms, exe, expected):
    project, out = "D:\\项目 😀\\P.uproject", tmp_path / "calls.json"
    plan = zel_editor._relaunch_plan({"exe": exe or "C:\\Python311\\python.exe", "project": project, "engine_dir": "C:\\UE\\",
                                      "log": str(tmp_path / "relauncher.log"), "pid": 4321, "wait_ms": wait_ms, "windows": True})
    prelude = WINDOWS_PRELUDE + f"HANDLE, WAITED, OUT = {handle}, {waited}, {str(out)!r}\n"
    subprocess.run([sys.executable, "-c", prelude + plan[2], *plan[3:]], check=True, timeout=60)
    start = {"start": ["popen", [exe, project], True], "open-project": ["startfile", project]}
    assert json.loads(out.read_text(encoding="utf-8")) == [start[step] if isinstance(step, str) else step for step in expected]


def test_restart_starts_the_relauncher_and_asks_the_editor_to_quit(run, ue, tmp_path, saves, monkeypatch):
    import unreal

    engine = _engine_with_interpreter(tmp_path)
    monkeypatch.setattr(unreal.Paths, "engine_dir", staticmethod(lambda: engine))
    ue.answer_message("OK")
    saves[1].append(True)
    work = tmp_path / "work"
    work.mkdir()
    assert run.restart(str(work)) is True
    assert ue.quit_editor_requests() == 1
    assert f"[zelUeVersionUpdate] 已启动重启程序，日志: {work / 'relauncher.log'}" in python_lines(ue)
    # this test process stays alive, so the relauncher waits on it and its log says so
    _wait_for(lambda: (work / "relauncher.log").exists() and f"waiting for editor process {os.getpid()}" in (work / "relauncher.log").read_text(encoding="utf-8"))
