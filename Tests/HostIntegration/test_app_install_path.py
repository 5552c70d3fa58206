"""The running-program lookup: name rules, first match and climbing over a table of executable
paths, the platform rule, and the real process walk of this machine."""

import os
import sys

import pytest

from conftest import running_program

PROCESSES = [
    r"C:\Windows\System32\svchost.exe",
    r"C:\Program Files\Notepad++\notepad++.exe",
    r"C:\Windows\notepad.exe",
    r"D:\Tools\Foo.com",
    r"D:\Tools\foo.bin",
    r"E:\Apps\CGTeamwork_v7.0\bin\cgtw\CGTeamwork.exe",
    r"E:\Apps\Other\CGTeamwork.exe",
    r"F:\Portable\.hidden",
    r"F:\Portable\my.tool.v2.exe",
    r"G:\top.exe",
    r"H:\工具\编辑器.exe",
]


@pytest.fixture(scope="module")
def about_os(automation):
    import zelAboutOs_def

    return zelAboutOs_def


@pytest.mark.parametrize("name, up_levels, mode, expected", [
    ("notepad", 0, "exact", r"C:\Windows\notepad.exe"),
    (" NOTEPAD.EXE ", 0, "exact", r"C:\Windows\notepad.exe"),
    ("notepad", 1, "exact", r"C:\Windows"),
    ("note", 0, "exact", ""),
    ("note", 0, "contains", r"C:\Program Files\Notepad++\notepad++.exe"),
    ("note", 0, "Contains", ""),
    ("foo", 0, "exact", r"D:\Tools\Foo.com"),
    ("foo.bin", 0, "exact", r"D:\Tools\foo.bin"),
    ("FOO.BIN", 1, "exact", r"D:\Tools"),
    (".hidden", 0, "exact", r"F:\Portable\.hidden"),
    ("my.tool", 0, "exact", ""),
    ("my.tool.v2", 0, "exact", r"F:\Portable\my.tool.v2.exe"),
    ("tool.v", 0, "contains", r"F:\Portable\my.tool.v2.exe"),
    ("CGTeamwork", 3, "contains", r"E:\Apps\CGTeamwork_v7.0"),
    ("cgteamwork.exe", 2, "exact", r"E:\Apps\CGTeamwork_v7.0\bin"),
    ("cgteamwork", -2, "exact", r"E:\Apps\CGTeamwork_v7.0\bin\cgtw\CGTeamwork.exe"),
    ("cgteamwork", 99, "exact", "E:\\"),
    ("top", 1, "exact", "G:\\"),
    ("top", 5, "exact", "G:\\"),
    ("编辑器", "1", "exact", "H:\\工具"),
    ("svchost.exe.exe", 0, "exact", r"C:\Windows\System32\svchost.exe"),
])
def test_name_rules_first_match_and_climbing(about_os, name, up_levels, mode, expected):
    assert about_os._findAppInstallPathIn(PROCESSES, name, up_levels, mode) == expected


class Untouchable:
    def __iter__(self):
        raise AssertionError("the processes were enumerated")


@pytest.mark.parametrize("name", ["", None, "   ", ".exe", " .EXE "])
def test_an_empty_name_finds_nothing_without_enumerating(about_os, name):
    assert about_os._findAppInstallPathIn(Untouchable(), name) == ""
    assert about_os.findAppInstallPath(name) == ""


def test_bad_arguments_fail_with_the_interpreters_error(about_os):
    with pytest.raises(AttributeError):
        about_os._findAppInstallPathIn(PROCESSES, 42)
    with pytest.raises(ValueError):
        about_os._findAppInstallPathIn(PROCESSES, "notepad", "two")
    assert about_os._findAppInstallPathIn(PROCESSES, "absent", "two") == ""


def test_arguments_by_position_or_keyword(about_os):
    assert about_os._findAppInstallPathIn(PROCESSES, matchMode="contains", upLevels=1, appName="pad+") == \
        r"C:\Program Files\Notepad++"
    assert about_os.findAppInstallPath(appName="x", upLevels=1, matchMode="contains") == ""


@pytest.fixture
def running_tool(tmp_path):
    with running_program(tmp_path / "D" / "工具 目录" / "bin" / "Fake Tool.v2") as exe:
        yield exe


def test_the_process_walk_sees_real_processes_and_this_editor(about_os, running_tool, tmp_path):
    images = about_os._processImages()
    assert os.path.realpath(sys.executable) in images  # the editor's own process
    assert str(running_tool) in images
    assert about_os._findAppInstallPathIn(about_os._processImages(), "fake tool", 2) == str(running_tool.parent.parent)
    assert about_os._findAppInstallPathIn(about_os._processImages(), "AKE TOO", 0, "contains") == str(running_tool)


def test_off_windows_the_lookup_is_empty_even_for_a_running_program(about_os, running_tool):
    assert about_os.findAppInstallPath("Fake Tool", 1) == ""


def test_as_on_windows_the_lookup_walks_the_running_processes(about_os, running_tool, monkeypatch):
    with monkeypatch.context() as patch:
        patch.setattr(sys, "platform", "win32")
        found = [about_os.findAppInstallPath(" FAKE TOOL.exe "), about_os.findAppInstallPath("fake tool", 3),
                 about_os.findAppInstallPath("ake too", matchMode="contains", upLevels=1),
                 about_os.findAppInstallPath("ake too"), about_os.findAppInstallPath("")]
    assert found == [str(running_tool), str(running_tool.parents[2]), str(running_tool.parent), "", ""]
