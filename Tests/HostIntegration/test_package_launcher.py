"""The packaging launcher: its checks, lines and boxes, the console command lines and the start."""

import os
import pathlib
import time

import pytest

TITLE = "青石鹤 打包"
PACKAGE_TITLE = "选择插件打包输出目录（插件会输出到 <目录>/zelToolsUe）"
VERIFY_TITLE = "选择要校验的插件包目录（选中 zelToolsUe 本身）"


def python_lines(editor, mark):
    return [(verbosity, text) for (category, verbosity, text) in editor.log_lines(mark) if category == "LogPython"]


def boxes(editor):
    return [(box["title"], box["message"]) for box in editor.message_boxes()]


class WindowsOs:
    """The module's os as on Windows: name "nt", everything else the real module's."""

    name = "nt"

    def __getattr__(self, attribute):
        return getattr(os, attribute)


@pytest.fixture
def launcher(editor, monkeypatch, tmp_path):
    """zelPackage_def as on Windows (its os.name "nt"), an engine folder holding python.exe, and
    the console start recorded instead of run."""
    import zelPackage_def

    engine = tmp_path / "UE_5.5 引擎" / "Engine"
    python = engine / "Binaries" / "ThirdParty" / "Python3" / "Win64" / "python.exe"
    python.parent.mkdir(parents=True)
    python.write_bytes(b"")
    starts = []
    monkeypatch.setattr(zelPackage_def, "os", WindowsOs())
    monkeypatch.setattr(zelPackage_def, "engineDir", lambda: str(engine) + "/")
    monkeypatch.setattr(zelPackage_def, "_start_in_new_console", lambda command, cwd: starts.append((command, cwd)))
    zelPackage_def.starts = starts
    yield zelPackage_def
    del zelPackage_def.starts


def test_off_windows_packaging_logs_only_its_error_and_verification_does_nothing(editor):
    import zelPackage_def

    mark = editor.log_mark()
    zelPackage_def.packagePlugin()
    assert python_lines(editor, mark) == [("Error", "[zelPackage] 打包只支持 Windows")]
    mark = editor.log_mark()
    zelPackage_def.verifyPackage()
    assert python_lines(editor, mark) == []
    assert editor.platform_dialogs() == [] and editor.message_boxes() == []


def test_a_missing_script_is_reported_before_the_interpreter(launcher, editor, monkeypatch, tmp_path):
    script = str(tmp_path / "Tools" / "package_plugin.py")
    monkeypatch.setattr(launcher, "PACKAGE_SCRIPT", script)
    monkeypatch.setattr(launcher, "engineDir", lambda: str(tmp_path / "NoEngine") + "/")

    mark = editor.log_mark()
    launcher.packagePlugin()
    assert python_lines(editor, mark) == [("Error", "[zelPackage] 找不到打包脚本: " + script)]
    assert boxes(editor) == [(TITLE, f"找不到打包脚本：\n{script}\n\n请确认插件 Tools 目录完整。")]

    mark = editor.log_mark()
    launcher.verifyPackage()
    assert python_lines(editor, mark) == [("Error", "[zelPackage] 缺少 python.exe 或打包脚本，无法校验")]
    assert len(editor.message_boxes()) == 1 and editor.platform_dialogs() == [] and launcher.starts == []


def test_a_missing_engine_interpreter_is_reported_with_the_engine_folder(launcher, editor, monkeypatch, tmp_path):
    engine = str(tmp_path / "NoPython") + "/"
    monkeypatch.setattr(launcher, "engineDir", lambda: engine)
    assert launcher.enginePython() == ""

    mark = editor.log_mark()
    launcher.packagePlugin()
    assert python_lines(editor, mark) == [("Error", "[zelPackage] 引擎目录里找不到 python.exe: " + engine)]
    assert boxes(editor) == [(TITLE, f"在当前引擎里找不到 Python 解释器：\n{engine}\n\n"
                                     "预期位置：Engine/Binaries/ThirdParty/Python3/Win64/python.exe")]
    mark = editor.log_mark()
    launcher.verifyPackage()
    assert python_lines(editor, mark) == [("Error", "[zelPackage] 缺少 python.exe 或打包脚本，无法校验")]
    assert editor.platform_dialogs() == [] and launcher.starts == []


def test_packaging_starts_one_console_command_with_every_path_quoted(launcher, editor, project, tmp_path):
    import unreal

    chosen = tmp_path / "发布 输出" / "第 1 版"
    chosen.mkdir(parents=True)
    saved = pathlib.Path(unreal.Paths.convert_relative_path_to_full(unreal.Paths.project_saved_dir()))
    default_out = saved / "PluginPackage"
    py = launcher.enginePython()
    engine = launcher.engineDir().rstrip("/")
    script = launcher.PACKAGE_SCRIPT

    for run in range(2):  # the second run finds PluginPackage there already
        editor.reset()
        editor.answer_folder_dialog(str(chosen) + "/sub/..")
        mark = editor.log_mark()
        launcher.packagePlugin()
        assert default_out.is_dir()
        dialog = editor.platform_dialogs()[-1]
        assert (dialog["title"], dialog["default_path"]) == (PACKAGE_TITLE, str(default_out))
        assert python_lines(editor, mark) == [
            ("Log", "[zelPackage] 引擎: " + engine),
            ("Log", "[zelPackage] Python: " + py),
            ("Log", "[zelPackage] 输出: " + str(chosen)),
            ("Log", "[zelPackage] 已启动打包，请看新弹出的控制台窗口"),
        ]
        assert editor.message_boxes() == []

    command = f'cmd /k ""{py}" "{script}" --output "{chosen}" --engine-dir "{engine}""'
    assert launcher.starts == [(command, launcher.PLUGIN_ROOT)] * 2
    assert len(command) - len(py + script + str(chosen) + engine) + len("{py}{script}{out}{engine}") == 67
    assert command.startswith('cmd /k ""') and command.endswith('""')


def test_verification_passes_the_chosen_package_and_logs_nothing(launcher, editor, tmp_path):
    import unreal

    package = tmp_path / "包 目录" / "zelToolsUe"
    package.mkdir(parents=True)
    editor.answer_folder_dialog(str(package))
    mark = editor.log_mark()
    launcher.verifyPackage()
    py, script = launcher.enginePython(), launcher.PACKAGE_SCRIPT
    command = f'cmd /k ""{py}" "{script}" --verify-only "{package}""'
    assert launcher.starts == [(command, launcher.PLUGIN_ROOT)]
    assert len(command) - len(py + script + str(package)) + len("{py}{script}{pkg}") == 48
    assert python_lines(editor, mark) == []
    dialog = editor.platform_dialogs()[-1]
    saved = unreal.Paths.convert_relative_path_to_full(unreal.Paths.project_saved_dir())
    assert (dialog["title"], dialog["default_path"]) == (VERIFY_TITLE, os.path.join(saved, "PluginPackage"))


def test_cancelled_dialogs_start_nothing(launcher, editor):
    mark = editor.log_mark()
    launcher.packagePlugin()
    assert python_lines(editor, mark) == [("Log", "[zelPackage] 已取消打包")]
    mark = editor.log_mark()
    launcher.verifyPackage()
    assert python_lines(editor, mark) == []
    assert len(editor.platform_dialogs()) == 2 and launcher.starts == [] and editor.message_boxes() == []


def test_a_start_that_fails_is_logged_and_shown(launcher, editor, monkeypatch, tmp_path):
    def refuse(command, cwd):
        raise OSError("[WinError 2] 系统找不到指定的文件。")

    monkeypatch.setattr(launcher, "_start_in_new_console", refuse)
    editor.answer_folder_dialog(str(tmp_path))
    mark = editor.log_mark()
    launcher.packagePlugin()
    lines = python_lines(editor, mark)
    assert lines[-1] == ("Error", "[zelPackage] 启动打包失败: [WinError 2] 系统找不到指定的文件。")
    assert [text for (_, text) in lines[:3]] == [
        "[zelPackage] 引擎: " + launcher.engineDir().rstrip("/"),
        "[zelPackage] Python: " + launcher.enginePython(),
        "[zelPackage] 输出: " + str(tmp_path)]
    assert boxes(editor) == [(TITLE, "启动打包失败：\n[WinError 2] 系统找不到指定的文件。")]

    editor.answer_folder_dialog(str(tmp_path))
    mark = editor.log_mark()
    launcher.verifyPackage()
    assert python_lines(editor, mark) == [("Error", "[zelPackage] 启动校验失败: [WinError 2] 系统找不到指定的文件。")]
    assert len(editor.message_boxes()) == 1


@pytest.mark.parametrize("character", ["%", "!", '"'])
@pytest.mark.parametrize("where", ["output", "engine"])
def test_a_path_cmd_would_rewrite_is_refused_before_anything_starts(launcher, editor, monkeypatch, tmp_path, character, where):
    odd = tmp_path / f"a{character}PATH{character}b"
    chosen = odd if where == "output" else tmp_path / "out"
    if where == "engine":
        python = odd / "Binaries" / "ThirdParty" / "Python3" / "Win64" / "python.exe"
        python.parent.mkdir(parents=True)
        python.write_bytes(b"")
        monkeypatch.setattr(launcher, "engineDir", lambda: str(odd) + "/")
        refused = launcher.enginePython()  # the interpreter path is the first one checked
    else:
        refused = str(odd)
    editor.answer_folder_dialog(str(chosen))
    editor.answer_folder_dialog(str(chosen))
    mark = editor.log_mark()
    launcher.packagePlugin()
    launcher.verifyPackage()

    reason = f"路径含有 cmd 会改写的字符 {character}，未启动: {refused}"
    errors = [text for (verbosity, text) in python_lines(editor, mark) if verbosity == "Error"]
    assert launcher.starts == []
    assert errors == ["[zelPackage] 启动打包失败: " + reason, "[zelPackage] 启动校验失败: " + reason]
    assert boxes(editor) == [(TITLE, "启动打包失败：\n" + reason)]


def test_engine_folder_and_interpreter_come_from_the_engine_paths(editor):
    import unreal
    import zelPackage_def

    relative = unreal.Paths.engine_dir()
    assert relative.startswith("../")
    assert zelPackage_def.engineDir() == unreal.Paths.convert_relative_path_to_full(relative)
    assert os.path.isabs(zelPackage_def.engineDir()) and os.path.isdir(zelPackage_def.engineDir())
    assert zelPackage_def.enginePython() == ""  # the stand-in engine has no python.exe
    assert zelPackage_def.PACKAGE_SCRIPT == os.path.join(zelPackage_def.PLUGIN_ROOT, "Tools", "package_plugin.py")
    assert os.path.isfile(os.path.join(zelPackage_def.PLUGIN_ROOT, "zelToolsUe.uplugin"))


def test_engine_python_is_normalised(launcher, monkeypatch, tmp_path):
    engine = tmp_path / "E"
    python = engine / "Binaries" / "ThirdParty" / "Python3" / "Win64" / "python.exe"
    python.parent.mkdir(parents=True)
    python.write_bytes(b"")
    monkeypatch.setattr(launcher, "engineDir", lambda: str(tmp_path) + "/x/../E/")
    assert launcher.enginePython() == str(python)


def test_the_console_start_runs_the_command_line_in_the_working_folder(tmp_path):
    import zelPackage_def

    folder = tmp_path / "工作 目录"
    folder.mkdir()
    zelPackage_def._start_in_new_console("pwd > started.txt", str(folder))
    (tmp_path / f"returned-{os.getpid()}").touch()
    assert [path.name for path in tmp_path.glob("returned-*")] == [f"returned-{os.getpid()}"], \
        "only this process returns from the start"
    marker = folder / "started.txt"
    deadline = time.monotonic() + 10
    while not (marker.is_file() and marker.read_text().strip()) and time.monotonic() < deadline:
        time.sleep(0.02)
    assert marker.read_text(encoding="utf-8").strip() == str(folder)
    with pytest.raises(OSError, match="No such file or directory"):
        zelPackage_def._start_in_new_console("true", str(tmp_path / "missing"))
