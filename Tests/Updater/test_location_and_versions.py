"""plugin_root, work_dir, uplugin_file, version_of and vkey."""

import codecs
import json
import os

import pytest


@pytest.fixture
def run(make_run):
    return make_run()


def _module_in(zel_editor, monkeypatch, folder):
    folder.mkdir(parents=True, exist_ok=True)
    monkeypatch.setattr(zel_editor, "__file__", str(folder / "zelEditor_def.so"))


def test_plugin_root_and_work_dir_from_the_module_file(run, zel_editor, tmp_path, monkeypatch):
    plugin = tmp_path / "Proj" / "Plugins" / "zelToolsUe"
    _module_in(zel_editor, monkeypatch, plugin / "Content" / "Python")
    (plugin / "zelToolsUe.uplugin").write_text("{}")
    (tmp_path / "Proj" / "Proj.uproject").write_text("{}")
    assert run.plugin_root() == str(plugin)
    work = run.work_dir(str(plugin))
    assert work == str(tmp_path / "Proj" / "Saved" / "zelToolsUeUpdate") and os.path.isdir(work)
    assert run.work_dir(str(plugin) + os.sep) == work


def test_a_folder_named_like_a_descriptor_counts_for_has_ext_but_not_for_uplugin_file(run, zel_editor, tmp_path, monkeypatch):
    (tmp_path / "P" / "Odd.UPLUGIN").mkdir(parents=True)
    _module_in(zel_editor, monkeypatch, tmp_path / "P" / "Content")
    assert run.has_ext(str(tmp_path / "P"), ".uplugin") is True
    assert run.plugin_root() == str(tmp_path / "P")
    assert run.uplugin_file(str(tmp_path / "P")) is None
    assert run.has_ext(str(tmp_path / "missing"), ".uplugin") is False


def test_no_descriptor_up_to_the_top_gives_none(run, zel_editor, tmp_path, monkeypatch):
    _module_in(zel_editor, monkeypatch, tmp_path / "a" / "b")
    assert run.plugin_root() is None


def test_uplugin_file_takes_code_point_order(run, tmp_path):
    for name in ("a.uplugin", "B.uplugin"):
        (tmp_path / name).write_text("{}")
    assert run.uplugin_file(str(tmp_path)) == str(tmp_path / "B.uplugin")


@pytest.mark.parametrize("encoding", ["utf-8", "utf-16"])
def test_version_of_reads_the_descriptor(run, tmp_path, encoding):
    text = json.dumps({"VersionName": "1.4.0", "FriendlyName": "青石鹤"}, ensure_ascii=False)
    data = codecs.BOM_UTF16_LE + text.encode("utf-16-le") if encoding == "utf-16" else text.encode()
    (tmp_path / "zelToolsUe.uplugin").write_bytes(data)
    assert run.version_of(str(tmp_path))["VersionName"] == "1.4.0"


@pytest.mark.parametrize("document", [[1, 2], {"Version": "1.0"}])
def test_version_of_errors(run, tmp_path, document):
    with pytest.raises(OSError, match="^未找到 .uplugin 文件: " + str(tmp_path).replace("\\", "\\\\") + "$"):
        run.version_of(str(tmp_path))
    (tmp_path / "zelToolsUe.uplugin").write_text(json.dumps(document))
    with pytest.raises(OSError) as error:
        run.version_of(str(tmp_path))
    assert str(error.value) == f"版本文件缺少 VersionName 字段: {tmp_path / 'zelToolsUe.uplugin'}"


def test_version_of_uses_the_version_key_setting(make_run, tmp_path):
    (tmp_path / "zelToolsUe.uplugin").write_text(json.dumps({"Version": 7}))
    assert make_run(VERSION_KEY="Version").version_of(str(tmp_path)) == {"Version": 7}


@pytest.mark.parametrize("lower, higher", [
    ("1.9", "1.10"), ("2.0", "2.0-beta3"), ("1.2.0", "1.2.1"), ("9", "10.0"),
    ("1" + "0" * 25, "1" + "0" * 24 + "1"),
    # past the interpreter's limit for turning digits into an integer
    ("9" * 5000, "1" + "0" * 5000), ("v" + "9" * 5000, "v" + "0" * 9 + "1" + "0" * 5000),
    # a tag without digits is never newer than a numbered version
    ("latest", "0.0.1"), ("", "1.0"),
])
def test_vkey_order(run, lower, higher):
    assert run.vkey(lower) < run.vkey(higher)


@pytest.mark.parametrize("left, right", [
    ("V1.2.0", "release-1-2-0"), ("1.02", "1.2"), ("1.2", "1.2.0"), ("١.٢", "1.2"), ("dev", "dev"),
    ("0" * 5000 + "7", "7.0"), ("١٠" * 3000, "10" * 3000),
])
def test_vkey_equal(run, left, right):
    assert run.vkey(left) == run.vkey(right)
