"""zelEditor_def: module shape and the JSON readers."""

import codecs
import importlib
import json
import os
import sys

import pytest

DOCUMENT = {"VersionName": "1.2.3", "CreatedBy": "青石鹤", "Modules": [{"Name": "zelToolsUe"}]}
DOCUMENT_TEXT = json.dumps(DOCUMENT, ensure_ascii=False)


@pytest.fixture
def zel_editor(editor):
    import zelEditor_def

    return zelEditor_def


def test_module_imports_and_globals(zel_editor):
    for name in ("unreal", "subprocess", "json", "os", "shutil", "stat", "re", "sys"):
        assert getattr(zel_editor, name) is sys.modules[name]
    assert not hasattr(zel_editor, "tab_id")


def test_import_again_returns_first_module_without_running_body(zel_editor):
    zel_editor.marker_left_by_test = 42
    del sys.modules["zelEditor_def"]
    again = importlib.import_module("zelEditor_def")
    assert again is zel_editor
    assert again.marker_left_by_test == 42
    assert importlib.reload(again) is zel_editor
    assert zel_editor.marker_left_by_test == 42
    del zel_editor.marker_left_by_test


@pytest.mark.parametrize(
    "encoded",
    [
        DOCUMENT_TEXT.encode("utf-8"),
        codecs.BOM_UTF8 + DOCUMENT_TEXT.encode("utf-8"),
        codecs.BOM_UTF16_LE + DOCUMENT_TEXT.encode("utf-16-le"),
        codecs.BOM_UTF16_BE + DOCUMENT_TEXT.encode("utf-16-be"),
    ],
    ids=["utf8", "utf8-bom", "utf16-le-bom", "utf16-be-bom"],
)
def test_load_json_any_encodings(zel_editor, encoded):
    assert zel_editor._load_json_any(encoded) == DOCUMENT


@pytest.mark.parametrize(
    "data, error",
    [
        (DOCUMENT_TEXT.encode("utf-16-le"), (UnicodeDecodeError, json.JSONDecodeError)),
        (b"\xff\xfe\x00\x00", json.JSONDecodeError),
        (codecs.BOM_UTF16_LE + b"{\x00\x00", UnicodeDecodeError),
        (b"", json.JSONDecodeError),
        (b"{not json", json.JSONDecodeError),
    ],
    ids=["utf16-without-bom", "utf32-le-mark", "odd-utf16-length", "empty", "syntax"],
)
def test_load_json_any_errors_reach_the_caller(zel_editor, data, error):
    with pytest.raises(error):
        zel_editor._load_json_any(data)


@pytest.mark.parametrize("value", [[1, "二", None], "text", 3.5, True, None])
def test_load_json_any_returns_any_top_level_value(zel_editor, value):
    assert zel_editor._load_json_any(json.dumps(value).encode("utf-8")) == value


def test_load_json_file_reads_bytes(zel_editor, tmp_path):
    path = tmp_path / "插件.uplugin"
    path.write_bytes(codecs.BOM_UTF16_LE + DOCUMENT_TEXT.encode("utf-16-le"))
    assert zel_editor._load_json_file(str(path)) == DOCUMENT
    assert zel_editor._load_json_file(path=path) == DOCUMENT


def _open_descriptor_count():
    return len(os.listdir("/proc/self/fd"))


def test_load_json_file_errors_leave_no_open_file(zel_editor, tmp_path):
    before = _open_descriptor_count()
    with pytest.raises(FileNotFoundError):
        zel_editor._load_json_file(str(tmp_path / "missing.json"))
    bad = tmp_path / "bad.json"
    bad.write_bytes(b"{")
    with pytest.raises(json.JSONDecodeError):
        zel_editor._load_json_file(str(bad))
    with pytest.raises(IsADirectoryError):
        zel_editor._load_json_file(str(tmp_path))
    assert _open_descriptor_count() == before


@pytest.mark.parametrize(
    "call",
    [
        lambda m: m._load_json_any(),
        lambda m: m._load_json_any(b"1", b"2"),
        lambda m: m._load_json_file(),
        lambda m: m._load_json_any(wrong=b"1"),
    ],
)
def test_readers_reject_wrong_arguments(zel_editor, call):
    with pytest.raises(TypeError):
        call(zel_editor)
