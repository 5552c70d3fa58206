"""zelUeVersionInfo: the descriptor search and the information box."""

import codecs
import json

import pytest

DESCRIPTOR = "zelToolsUe.uplugin"


def _module_in(zel_editor, monkeypatch, folder):
    folder.mkdir(parents=True, exist_ok=True)
    monkeypatch.setattr(zel_editor, "__file__", str(folder / "zelEditor_def.so"))


def _write(path, document, encoding="utf-8"):
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(document, ensure_ascii=False)
    if encoding == "utf-16-le":
        path.write_bytes(codecs.BOM_UTF16_LE + text.encode("utf-16-le"))
    elif encoding == "utf-8-sig":
        path.write_bytes(codecs.BOM_UTF8 + text.encode("utf-8"))
    else:
        path.write_bytes(text.encode("utf-8"))


@pytest.mark.parametrize("encoding", ["utf-8", "utf-8-sig", "utf-16-le"])
def test_message_lines_and_printed_version(ue, zel_editor, tmp_path, monkeypatch, capsys, encoding):
    _write(tmp_path / "Plugin" / DESCRIPTOR, {"VersionName": "1.2", "EngineVersion": "5.5.0", "CreatedBy": "Team A"}, encoding)
    _module_in(zel_editor, monkeypatch, tmp_path / "Plugin" / "Content" / "Python")

    assert zel_editor.zelUeVersionInfo() is None
    assert capsys.readouterr().out == "1.2\n"
    box, = ue.message_boxes()
    assert box["title"] == "青石鹤info"
    assert box["message"] == "版本号 ：1.2\nUE版本：UnrealEditor5.5.0\n开发者 ：Team A"
    assert (box["type"], box["category"]) == ("OK", "INFO")


def test_missing_keys_leave_their_lines_empty(ue, zel_editor, tmp_path, monkeypatch):
    _write(tmp_path / DESCRIPTOR, {"VersionName": "2.0"})
    _module_in(zel_editor, monkeypatch, tmp_path)
    zel_editor.zelUeVersionInfo()
    assert ue.message_boxes()[0]["message"] == "版本号 ：2.0\nUE版本：UnrealEditor\n开发者 ："


def test_installed_plugin_descriptor_is_found(ue, zel_editor):
    zel_editor.zelUeVersionInfo()
    assert ue.message_boxes()[0]["message"].startswith("版本号 ：1.0.0\nUE版本：UnrealEditor5.5.0\n")


def test_five_folders_up_is_found_six_is_not(ue, zel_editor, tmp_path, monkeypatch):
    six_up = tmp_path / "a" / "b" / "c" / "d" / "e" / "f" / "g"
    _write(tmp_path / "a" / DESCRIPTOR, {"VersionName": "found"})
    _module_in(zel_editor, monkeypatch, six_up)
    with pytest.raises(FileNotFoundError, match="未找到 zelToolsUe.uplugin"):
        zel_editor.zelUeVersionInfo()
    assert ue.message_boxes() == []

    _module_in(zel_editor, monkeypatch, six_up.parent)
    zel_editor.zelUeVersionInfo()
    assert ue.message_boxes()[0]["message"].startswith("版本号 ：found\n")


def test_own_folder_wins_and_a_folder_named_like_the_descriptor_is_passed_over(ue, zel_editor, tmp_path, monkeypatch):
    _write(tmp_path / DESCRIPTOR, {"VersionName": "outer"})
    own = tmp_path / "inner"
    _write(own / DESCRIPTOR, {"VersionName": "inner"})
    _module_in(zel_editor, monkeypatch, own)
    zel_editor.zelUeVersionInfo()

    (tmp_path / "other" / DESCRIPTOR).mkdir(parents=True)
    _module_in(zel_editor, monkeypatch, tmp_path / "other")
    zel_editor.zelUeVersionInfo()
    assert [box["message"].split("\n")[0] for box in ue.message_boxes()] == ["版本号 ：inner", "版本号 ：outer"]


@pytest.mark.parametrize("document, error", [([1, 2], AttributeError), ({"VersionName": 3}, TypeError), ({"EngineVersion": 5.5}, TypeError)])
def test_bad_descriptor_values_raise_before_the_box(ue, zel_editor, tmp_path, monkeypatch, document, error):
    _write(tmp_path / DESCRIPTOR, document)
    _module_in(zel_editor, monkeypatch, tmp_path)
    with pytest.raises(error):
        zel_editor.zelUeVersionInfo()
    assert ue.message_boxes() == []
