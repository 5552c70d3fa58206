"""CopyParentMaterial: the parent-material library copied into /Game/ZEL_Common/ParentMaterial."""

import os
import shutil
import stat

import pytest

from conftest import LAYER_PARENTS, MATERIAL_PARENTS, printed, python_lines

CONFIRM = "初始化完成后，将会覆盖'/Game/ZEL_Common'所有内容，是否继续? 如果继续 请在初始化完成后保存所有资产"


@pytest.fixture
def installed(content):
    folder = content / "ZEL_Common"

    def remove():
        if folder.exists():
            for path in folder.rglob("*"):
                os.chmod(path, 0o755 if path.is_dir() else 0o644)
            shutil.rmtree(folder)

    remove()
    yield folder / "ParentMaterial"
    remove()


def installed_files(folder):
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file())


EXPECTED = sorted([f"{name}.uasset" for name in MATERIAL_PARENTS] + [f"layerMatFun/{name}.uasset" for name in LAYER_PARENTS])


def test_plugin_content_folder_is_the_parent_of_the_modules_folder(zel_mat, plugin_content):
    assert zel_mat.zelToolsPlugingPath == str(plugin_content)
    assert zel_mat.sourceParentMaterialPath == str(plugin_content) + "/ParentMaterial"
    assert zel_mat.absTargetParentMaterialPath.endswith("/Content/ZEL_Common/ParentMaterial")


def test_cancel_only_logs(ue, unreal, zel_mat, installed):
    ue.answer_message(unreal.AppReturnType.CANCEL)
    mark = ue.log_mark()
    assert zel_mat.CopyParentMaterial() is None
    box, = ue.message_boxes()
    assert (box["title"], box["message"], box["type"]) == ("材质初始化", CONFIRM, "OK_CANCEL")
    assert python_lines(ue, mark)[-1] == "取消初始化母材质"
    assert not installed.parent.exists()


def test_first_install_copies_marks_read_only_shows_the_folder_and_asks_to_restart(ue, unreal, zel_mat, installed, plugin_content, capsys):
    ue.answer_message(unreal.AppReturnType.OK)      # install
    ue.answer_message(unreal.AppReturnType.CANCEL)  # restart
    printed(capsys)
    assert zel_mat.CopyParentMaterial() is None

    assert installed_files(installed) == EXPECTED
    for name in EXPECTED:
        path = installed / name
        assert stat.S_IMODE(path.stat().st_mode) == stat.S_IREAD
        assert path.read_bytes() == (plugin_content / "ParentMaterial" / name).read_bytes()
    lines = printed(capsys)
    assert "yes" not in lines
    assert lines.count("设置成功") == len(EXPECTED)
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == "/Game/ZEL_Common/ParentMaterial"
    assert [box["title"] for box in ue.message_boxes()] == ["材质初始化", "Confirmation Dialog"]


def test_reinstall_over_read_only_files_replaces_them_and_keeps_extra_files(ue, unreal, zel_mat, installed, plugin_content, capsys):
    for _ in range(2):
        ue.answer_message(unreal.AppReturnType.OK)
        ue.answer_message(unreal.AppReturnType.CANCEL)
    zel_mat.CopyParentMaterial()
    extra = installed / "layerMatFun" / "Mine.uasset"
    os.chmod(installed / "layerMatFun", 0o755)
    extra.write_text("mine", encoding="utf-8")
    changed = installed / "BaseShader_NoVT.uasset"
    os.chmod(changed, 0o644)
    changed.write_text("old", encoding="utf-8")
    os.chmod(changed, stat.S_IREAD)

    printed(capsys)
    zel_mat.CopyParentMaterial()
    lines = printed(capsys)
    walked = [line for line in lines if line.startswith(str(installed))]
    assert sorted(walked) == sorted(str(installed / name) for name in EXPECTED + ["layerMatFun/Mine.uasset"])
    assert lines.count("yes") == len(walked)
    assert changed.read_bytes() == (plugin_content / "ParentMaterial" / "BaseShader_NoVT.uasset").read_bytes()
    assert extra.read_text(encoding="utf-8") == "mine"
    for name in EXPECTED + ["layerMatFun/Mine.uasset"]:
        assert stat.S_IMODE((installed / name).stat().st_mode) == stat.S_IREAD


def test_a_missing_library_shows_the_error_and_stops(ue, unreal, zel_mat, installed, tmp_path, monkeypatch, capsys):
    monkeypatch.setattr(zel_mat, "sourceParentMaterialPath", str(tmp_path / "NoLibrary"))
    unreal.EditorUtilityLibrary.sync_browser_to_folders(["/Game"])
    ue.answer_message(unreal.AppReturnType.OK)
    printed(capsys)
    assert zel_mat.CopyParentMaterial() is None
    first, error = ue.message_boxes()
    assert error["title"] == "严重错误" and error["type"] == "OK"
    assert error["message"].startswith("初始化母材质时发生错误: ") and "NoLibrary" in error["message"]
    assert "设置成功" not in printed(capsys)
    assert not installed.exists()
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == "/Game"


def test_takes_no_arguments(zel_mat):
    with pytest.raises(TypeError):
        zel_mat.CopyParentMaterial(1)


class RefusingOs:
    """The os module, but chmod refuses the modes asked for (os is looked up when the install runs)."""

    def __init__(self, refused_mode):
        self.refused_mode = refused_mode

    def __getattr__(self, name):
        return getattr(os, name)

    def chmod(self, path, mode):
        if mode == self.refused_mode:
            raise PermissionError(13, "refused", path)
        return os.chmod(path, mode)


class Clock:
    def __init__(self):
        self.sleeps = []

    def sleep(self, seconds):
        self.sleeps.append(seconds)


def install_refusing(ue, unreal, zel_mat, monkeypatch, capsys, refused_mode):
    """Runs the install (confirmed, restart declined) with chmod refusing one mode; returns the error lines and the printed ones."""
    monkeypatch.setattr(zel_mat, "os", RefusingOs(refused_mode))
    monkeypatch.setattr(zel_mat, "time", Clock())
    ue.answer_message(unreal.AppReturnType.OK)
    ue.answer_message(unreal.AppReturnType.CANCEL)
    mark = ue.log_mark()
    printed(capsys)
    assert zel_mat.CopyParentMaterial() is None
    errors = [text for (category, verbosity, text) in ue.log_lines(mark) if category == "LogPython" and verbosity == "Error"]
    return errors, printed(capsys)


def test_a_failing_writable_pass_is_logged_and_the_install_goes_on(ue, unreal, zel_mat, installed, monkeypatch, capsys):
    installed.mkdir(parents=True)
    mine = installed / "Mine.uasset"
    mine.write_text("mine", encoding="utf-8")
    os.chmod(mine, stat.S_IREAD)
    errors, lines = install_refusing(ue, unreal, zel_mat, monkeypatch, capsys, stat.S_IWRITE)
    assert errors == [f"项目母材质解除只读时发生错误: [Errno 13] refused: '{mine}'"]
    assert lines[lines.index(str(mine)) + 1] == "yes"
    assert installed_files(installed) == sorted(EXPECTED + ["Mine.uasset"])
    assert lines.count("设置成功") == len(EXPECTED) + 1
    assert zel_mat.time.sleeps == [2]
    assert [box["title"] for box in ue.message_boxes()] == ["材质初始化", "Confirmation Dialog"]


def test_a_failing_read_only_pass_is_logged_and_the_restart_is_still_asked(ue, unreal, zel_mat, installed, monkeypatch, capsys):
    errors, lines = install_refusing(ue, unreal, zel_mat, monkeypatch, capsys, stat.S_IREAD)
    assert len(errors) == 1 and errors[0].startswith("项目母材质设置为只读时发生错误: [Errno 13] refused: ")
    assert "设置成功" not in lines  # the first refusal ends the pass
    assert installed_files(installed) == EXPECTED
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == "/Game/ZEL_Common/ParentMaterial"
    assert zel_mat.time.sleeps == [2]
    assert [box["title"] for box in ue.message_boxes()] == ["材质初始化", "Confirmation Dialog"]
