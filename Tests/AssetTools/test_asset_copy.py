"""ExportSelectAssetToFolder on real package files: settings file, folder picker, plan and copies."""
import errno
import json
import os
import pathlib
import shutil
import stat

import pytest

from conftest import python_lines, select_assets, write_package
from permissions import permission_bits_enforced

SETTING = "ExportToFolderSeting.json"


@pytest.fixture
def saved(project_dir):
    folder = project_dir / "Saved"
    setting = folder / "zelToolsUe" / SETTING
    setting.unlink(missing_ok=True)
    yield folder
    setting.unlink(missing_ok=True)


@pytest.fixture
def assets(unreal, project_dir, tmp_path):
    """Loads package files written for one test: name -> (asset, file)."""
    made = {}

    def make(package, folder=None, extra_objects=()):
        root, _, rest = package[1:].partition("/")
        content = project_dir / "Content" if root == "Game" else project_dir / "Plugins" / root / "Content"
        filename = write_package((folder or content) / (rest + ".uasset"), package, extra_objects=extra_objects)
        if folder:
            link = content / (rest + ".uasset")
            link.parent.mkdir(parents=True, exist_ok=True)
            link.symlink_to(filename)
        asset = unreal.EditorAssetLibrary.load_asset(package)
        assert asset is not None, package
        made[package] = asset
        return asset, filename

    yield make


def run_copy(ue, zel_asset, answer):
    ue.answer_folder_dialog(answer)
    return zel_asset.ExportSelectAssetToFolder()


def same_file_and_times(source, copy):
    a, b = os.stat(source), os.stat(copy)
    return (pathlib.Path(source).read_bytes() == pathlib.Path(copy).read_bytes()
            and (a.st_mtime_ns, a.st_atime_ns) == (b.st_mtime_ns, b.st_atime_ns) and stat.S_IMODE(a.st_mode) == stat.S_IMODE(b.st_mode))


def test_copies_keep_their_place_below_content_and_the_folder_is_remembered(ue, unreal, zel_asset, assets, saved, tmp_path):
    chair, chair_file = assets("/Game/Copy1/Props/椅子")
    deep, deep_file = assets("/Game/Copy1/Sub/content/Deep")
    kit, kit_file = assets("/zelToolsUe/Copy1/Kit")
    os.utime(chair_file, (1_000_000_000, 1_100_000_000))
    deep_file.chmod(0o640)
    select_assets(ue, [chair, deep, kit])
    target = tmp_path / "导出 目标"

    mark = ue.log_mark()
    copied = run_copy(ue, zel_asset, str(target).replace(os.sep, "/") + "/")

    assert copied == [
        (str(chair_file), str(target / "Content" / "Copy1" / "Props" / "椅子.uasset")),
        (str(deep_file), str(target / "content" / "Deep.uasset")),
        (str(kit_file), str(target / "Content" / "Copy1" / "Kit.uasset")),
    ]
    assert all(same_file_and_times(source, copy) for source, copy in copied)
    assert python_lines(ue, since=mark) == ["复制：%s -> %s" % pair for pair in copied]

    dialog = ue.platform_dialogs()[-1]
    assert dialog["title"] == "选择资产复制的目标文件夹"
    assert dialog["default_path"] == str(saved / "ExportFolder") + "/"
    assert (saved / "ExportFolder").is_dir()
    assert (saved / "zelToolsUe" / SETTING).read_bytes() == json.dumps(
        {"last_dir": str(target)}, ensure_ascii=False, indent=2).encode("utf-8")

    run_copy(ue, zel_asset, None)
    assert ue.platform_dialogs()[-1]["default_path"] == str(target)


def test_cancel_and_empty_selection(ue, zel_asset, saved, tmp_path):
    select_assets(ue, [])
    mark = ue.log_mark()
    assert run_copy(ue, zel_asset, None) == []
    assert python_lines(ue, since=mark) == ["未选择目标文件夹，已取消复制。"]
    assert not (saved / "zelToolsUe" / SETTING).exists()

    mark = ue.log_mark()
    assert run_copy(ue, zel_asset, str(tmp_path)) == []
    assert python_lines(ue, "Warning", since=mark) == ["请先在内容浏览器中选中资产。"]
    assert json.loads((saved / "zelToolsUe" / SETTING).read_text(encoding="utf-8")) == {"last_dir": str(tmp_path)}


@pytest.mark.parametrize("setting_bytes", [b"{not json", b'{"last_dir": "\xff\xfe"}', b'{"other": 1}', b'{"last_dir": "/no/such/folder"}'])
def test_unreadable_or_stale_settings_fall_back_to_the_default_folder(ue, zel_asset, saved, setting_bytes):
    (saved / "zelToolsUe").mkdir(parents=True, exist_ok=True)
    (saved / "zelToolsUe" / SETTING).write_bytes(setting_bytes)
    assert run_copy(ue, zel_asset, None) == []
    assert ue.platform_dialogs()[-1]["default_path"] == str(saved / "ExportFolder") + "/"


def test_settings_that_are_not_an_object_stop_before_the_picker(ue, zel_asset, saved):
    (saved / "zelToolsUe").mkdir(parents=True, exist_ok=True)
    (saved / "zelToolsUe" / SETTING).write_text('["a"]', encoding="utf-8")
    with pytest.raises(AttributeError):
        run_copy(ue, zel_asset, None)
    assert ue.platform_dialogs() == []


def test_shared_package_is_copied_once_and_the_project_folder_as_target_copies_nothing(ue, unreal, zel_asset, assets, saved, project_dir):
    first, filename = assets("/Game/Copy2/Pair", extra_objects=["Second"])
    second = unreal.find_object(None, "/Game/Copy2/Pair.Second")
    assert second is not None
    select_assets(ue, [first, second])
    target = project_dir.parent / "copies"
    assert run_copy(ue, zel_asset, str(target)) == [(str(filename), str(target / "Content" / "Copy2" / "Pair.uasset"))]

    mark = ue.log_mark()
    assert run_copy(ue, zel_asset, str(project_dir)) == []
    assert python_lines(ue, since=mark) == []


def test_a_linked_package_file_is_copied_from_where_the_link_leads(ue, zel_asset, assets, saved, tmp_path):
    store = tmp_path / "store" / "Content"
    asset, real_file = assets("/Game/Copy3/Linked", folder=store)
    select_assets(ue, [asset])
    target = tmp_path / "out"
    assert run_copy(ue, zel_asset, str(target)) == [(str(real_file), str(target / "Content" / "Copy3" / "Linked.uasset"))]


def test_clashing_destinations_keep_the_first_copy_and_report_the_later(ue, zel_asset, assets, saved, tmp_path):
    project_rock, project_file = assets("/Game/Copy4/Rock")
    plugin_rock, plugin_file = assets("/zelToolsUe/Copy4/Rock")
    plugin_file.write_text(plugin_file.read_text(encoding="utf-8") + "\n", encoding="utf-8")
    select_assets(ue, [project_rock, plugin_rock])
    target = tmp_path / "out"
    destination = target / "Content" / "Copy4" / "Rock.uasset"

    mark = ue.log_mark()
    assert run_copy(ue, zel_asset, str(target)) == [(str(project_file), str(destination))]
    assert destination.read_bytes() == project_file.read_bytes()
    assert python_lines(ue, "Warning", since=mark) == [
        "目标文件重复，未复制：%s -> %s（此处已留给 %s）" % (plugin_file, destination, project_file)]


@pytest.mark.parametrize("plugin_first", [False, True])
def test_the_project_folder_as_target_leaves_the_projects_own_file_alone(ue, zel_asset, assets, saved, project_dir, plugin_first):
    project_rock, project_file = assets("/Game/Copy7/Rock")
    plugin_rock, plugin_file = assets("/zelToolsUe/Copy7/Rock")
    plugin_file.write_text(plugin_file.read_text(encoding="utf-8") + "plug-in copy\n", encoding="utf-8")
    before = project_file.read_bytes()
    select_assets(ue, [plugin_rock, project_rock] if plugin_first else [project_rock, plugin_rock])

    mark = ue.log_mark()
    assert run_copy(ue, zel_asset, str(project_dir)) == []
    assert project_file.read_bytes() == before
    assert python_lines(ue, since=mark) == [
        "目标文件重复，未复制：%s -> %s（此处已留给 %s）" % (plugin_file, project_file, project_file)]


def test_a_read_only_copy_is_replaced_by_the_next_run(ue, zel_asset, assets, saved, tmp_path):
    asset, filename = assets("/Game/Copy5/Locked")
    select_assets(ue, [asset])
    target = tmp_path / "out"
    destination = target / "Content" / "Copy5" / "Locked.uasset"
    destination.parent.mkdir(parents=True)
    destination.write_text("older copy", encoding="utf-8")
    filename.chmod(0o444)
    try:
        with permission_bits_enforced():
            assert run_copy(ue, zel_asset, str(target)) == [(str(filename), str(destination))]
            assert stat.S_IMODE(destination.stat().st_mode) == 0o444
            filename.chmod(0o644)
            filename.write_text(filename.read_text(encoding="utf-8") + "\n", encoding="utf-8")
            filename.chmod(0o444)
            assert run_copy(ue, zel_asset, str(target)) == [(str(filename), str(destination))]
        assert same_file_and_times(filename, destination)
    finally:
        filename.chmod(0o644)


def test_checks_run_before_anything_is_copied(ue, unreal, zel_asset, assets, saved, tmp_path):
    good, _ = assets("/Game/Copy6/Good")
    gone, gone_file = assets("/Game/Copy6/Gone")
    gone_file.unlink()
    select_assets(ue, [good, gone])
    target = tmp_path / "out"
    with pytest.raises(RuntimeError) as raised:
        run_copy(ue, zel_asset, str(target))
    assert str(raised.value) == "无法获取磁盘路径：/Game/Copy6/Gone.Gone"

    outside, outside_file = assets("/Game/Copy6/Outside", folder=tmp_path / "store")
    select_assets(ue, [good, outside])
    with pytest.raises(ValueError) as raised:
        run_copy(ue, zel_asset, str(target))
    assert str(raised.value) == "路径中没有找到 Content 文件夹：" + str(outside_file)
    assert not target.exists()


def test_a_destination_that_is_its_source_by_a_link_is_refused_untouched(ue, zel_asset, assets, saved, project_dir, tmp_path):
    asset, filename = assets("/Game/Copy8/Linked")
    before = filename.read_bytes()
    target = tmp_path / "linked"
    target.mkdir()
    (target / "Content").symlink_to(project_dir / "Content")
    select_assets(ue, [asset])
    with pytest.raises(shutil.SameFileError):
        run_copy(ue, zel_asset, str(target))
    assert filename.read_bytes() == before


def test_a_failed_copy_is_the_platforms_error_and_keeps_the_earlier_copies(ue, zel_asset, assets, saved, tmp_path):
    first, first_file = assets("/Game/Copy9/A/First")
    second, second_file = assets("/Game/Copy9/B/Second")
    target = tmp_path / "out"
    locked = target / "Content" / "Copy9" / "B"
    locked.mkdir(parents=True)
    locked.chmod(0o555)
    select_assets(ue, [first, second])
    mark = ue.log_mark()
    try:
        with permission_bits_enforced(), pytest.raises(PermissionError) as raised:
            run_copy(ue, zel_asset, str(target))
    finally:
        locked.chmod(0o755)
    destination = target / "Content" / "Copy9" / "A" / "First.uasset"
    assert (raised.value.errno, raised.value.filename) == (errno.EACCES, str(locked / "Second.uasset"))
    assert same_file_and_times(first_file, destination)
    assert python_lines(ue, since=mark) == ["复制：%s -> %s" % (first_file, destination)]


@pytest.mark.parametrize("kind", ["missing", "folder"])
def test_a_package_path_that_is_no_file_stops_before_anything_is_copied(ue, unreal, zel_asset, assets, saved, tmp_path, monkeypatch, kind):
    good, _ = assets("/Game/Copy10/Good")
    bad, _ = assets("/Game/Copy10/Bad")
    (tmp_path / "store" / "Folder.uasset").mkdir(parents=True)
    (tmp_path / "link").symlink_to(tmp_path / "store")
    named = str(tmp_path / "link" / ("Missing.uasset" if kind == "missing" else "Folder.uasset"))
    real_path = unreal.SystemLibrary.get_system_path
    monkeypatch.setattr(unreal.SystemLibrary, "get_system_path", lambda asset: named if asset == bad else real_path(asset))
    select_assets(ue, [good, bad])
    target = tmp_path / "out"
    with pytest.raises(FileNotFoundError) as raised:
        run_copy(ue, zel_asset, str(target))
    assert str(raised.value) == "资产文件不存在，请先保存资产：" + str(tmp_path / "store" / pathlib.Path(named).name)
    assert not target.exists()
