"""ZhOnOff and ReStartProject."""

import json
import os
import pathlib
import stat
import time

import pytest

from conftest import python_lines


@pytest.mark.parametrize("current, expected", [
    ("en", "zh-Hans"), ("zh-Hans", "en"), ("en-GB", "en"), ("en-US", "en"), ("fr", "en")])
def test_language_switch(ue, unreal, zel_editor, current, expected):
    unreal.InternationalizationLibrary.set_current_language(current)
    mark = ue.log_mark()
    assert zel_editor.ZhOnOff() is None
    assert unreal.InternationalizationLibrary.get_current_language() == expected
    assert ue.log_lines(mark) == []
    assert ue.message_boxes() == []


def test_language_switch_goes_back_and_forth(unreal, zel_editor):
    unreal.InternationalizationLibrary.set_current_language("en")
    zel_editor.ZhOnOff()
    zel_editor.ZhOnOff()
    assert unreal.InternationalizationLibrary.get_current_language() == "en"


@pytest.fixture
def opener(tmp_path, monkeypatch):
    """A stand-in for xdg-open on PATH that records the arguments it was started with (the record
    appears whole: written aside, then renamed)."""
    bin_dir = tmp_path / "bin"
    bin_dir.mkdir()
    record = tmp_path / "opened.json"
    script = bin_dir / "xdg-open"
    script.write_text(
        "#!/usr/bin/python3\n"
        "import json, os, sys\n"
        "open(%r, 'w', encoding='utf-8').write(json.dumps(sys.argv[1:]))\n"
        "os.replace(%r, %r)\n" % (str(record) + ".part", str(record) + ".part", str(record)),
        encoding="utf-8")
    script.chmod(script.stat().st_mode | stat.S_IEXEC)
    monkeypatch.setenv("PATH", str(bin_dir) + os.pathsep + "/usr/bin:/bin")

    def opened(timeout=10.0):
        deadline = time.monotonic() + timeout
        while not record.exists() and time.monotonic() < deadline:
            time.sleep(0.02)
        return json.loads(record.read_text(encoding="utf-8")) if record.exists() else None

    return opened


def test_cancel_only_logs(ue, unreal, zel_editor, opener):
    ue.answer_message(unreal.AppReturnType.CANCEL)
    mark = ue.log_mark()
    assert zel_editor.ReStartProject() is None
    assert python_lines(ue, since=mark) == ["取消重启项目"]
    box, = ue.message_boxes()
    assert (box["title"], box["message"], box["type"]) == ("Confirmation Dialog", "是否重启项目并保存所有未保存资产?", "OK_CANCEL")
    assert ue.save_dialogs() == []
    assert ue.quit_editor_requests() == 0
    assert opener(timeout=0.5) is None


def test_ok_opens_that_very_project_even_after_a_cancelled_save(ue, unreal, zel_editor, project, opener):
    ue.answer_message(unreal.AppReturnType.OK)
    ue.answer_save_dialog("cancel")
    mark = ue.log_mark()
    zel_editor.ReStartProject()

    dialog, = ue.save_dialogs()
    assert (dialog["save_map_packages"], dialog["save_content_packages"]) == (True, True)
    assert opener() == [str(project)]
    assert ue.quit_editor_requests() == 1
    assert python_lines(ue, "Error", since=mark) == []


def test_no_associated_program_logs_the_error_and_keeps_the_editor(ue, unreal, zel_editor, tmp_path, monkeypatch):
    monkeypatch.setenv("PATH", str(tmp_path))
    ue.answer_message(unreal.AppReturnType.OK)
    ue.answer_save_dialog("save")
    mark = ue.log_mark()
    zel_editor.ReStartProject()

    errors = python_lines(ue, "Error", since=mark)
    assert len(errors) == 1 and errors[0].startswith("重启 Unreal Editor 时发生错误: ")
    assert "xdg-open" in errors[0]
    assert ue.quit_editor_requests() == 0
    assert not ue.is_engine_exit_requested()
