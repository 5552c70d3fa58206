"""Saving reflected properties to package files and reading them back; listing a folder's assets."""
import shutil

import pytest

from conftest import write_package

WIDGET_BLUEPRINT = "/Script/Blutility.EditorUtilityWidgetBlueprint"

TEXTS = [
    ("blueprint_description", "中文说明：保存后再读回"),
    ("blueprint_display_name", 'Quotes " and \\ backslash'),
    ("blueprint_category", "两行\n第二行\t制表"),
]


def test_saved_properties_round_trip_through_a_copied_file(unreal, content):
    write_package(content / "Round" / "Trip.uasset", "/Game/Round/Trip", WIDGET_BLUEPRINT, "Trip")
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Round/Trip")
    for name, value in TEXTS:
        asset.set_editor_property(name, value)
    assert unreal.EditorAssetLibrary.save_asset("/Game/Round/Trip", False)

    saved_text = (content / "Round" / "Trip.uasset").read_text(encoding="utf-8")
    assert saved_text.startswith("StandInPackage 1\n")
    assert "中文说明：保存后再读回" in saved_text

    # A copied package file is a package of its new path, as on disk in the engine.
    (content / "Copy").mkdir(exist_ok=True)
    shutil.copyfile(content / "Round" / "Trip.uasset", content / "Copy" / "Trip.uasset")
    copy = unreal.EditorAssetLibrary.load_asset("/Game/Copy/Trip")
    assert copy is not None and copy != asset
    assert copy.get_path_name() == "/Game/Copy/Trip.Trip"
    for name, value in TEXTS:
        assert copy.get_editor_property(name) == value


def test_values_equal_to_the_class_default_are_not_written(unreal, content):
    write_package(content / "Defaults" / "Plain.uasset", "/Game/Defaults/Plain", WIDGET_BLUEPRINT, "Plain",
                  [("BlueprintDescription", '"有值"')])
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Defaults/Plain")
    asset.set_editor_property("blueprint_description", "")
    assert unreal.EditorAssetLibrary.save_asset("/Game/Defaults/Plain", False)
    saved_text = (content / "Defaults" / "Plain.uasset").read_text(encoding="utf-8")
    assert "BlueprintDescription" not in saved_text
    assert "Name=Plain" in saved_text


def test_save_only_if_dirty_leaves_a_clean_package_untouched(unreal, content):
    filename = content / "Clean" / "Asset.uasset"
    write_package(filename, "/Game/Clean/Asset", WIDGET_BLUEPRINT, "Asset", [("BlueprintDescription", '"原样"')])
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Clean/Asset")
    filename.write_text("changed on disk", encoding="utf-8")
    assert unreal.EditorAssetLibrary.save_loaded_asset(asset)
    assert filename.read_text(encoding="utf-8") == "changed on disk"
    assert unreal.EditorAssetLibrary.save_loaded_asset(asset, False)
    assert '"原样"' in filename.read_text(encoding="utf-8")


def test_a_read_only_file_is_not_overwritten(ue, unreal, content):
    filename = content / "Locked" / "Asset.uasset"
    write_package(filename, "/Game/Locked/Asset", WIDGET_BLUEPRINT, "Asset")
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Locked/Asset")
    asset.set_editor_property("blueprint_description", "不会写入")
    filename.chmod(0o444)
    try:
        assert not unreal.EditorAssetLibrary.save_asset("/Game/Locked/Asset", False)
        assert "不会写入" not in filename.read_text(encoding="utf-8")
    finally:
        filename.chmod(0o644)


def test_list_assets_gives_object_paths_and_folders(unreal, content):
    for relative in ("Listed/A.uasset", "Listed/Sub/B.uasset", "Listed/Sub/Deeper/C.uasset"):
        name = relative.rsplit("/", 1)[1][:-len(".uasset")]
        write_package(content / relative, "/Game/" + relative[:-len(".uasset")], WIDGET_BLUEPRINT, name)
    (content / "Listed" / "readme.txt").write_text("not an asset", encoding="utf-8")
    library = unreal.EditorAssetLibrary
    assert list(library.list_assets("/Game/Listed", False, False)) == ["/Game/Listed/A.A"]
    assert list(library.list_assets("/Game/Listed/", True, False)) == [
        "/Game/Listed/A.A", "/Game/Listed/Sub/B.B", "/Game/Listed/Sub/Deeper/C.C"]
    assert list(library.list_assets("/Game/Listed", False, True)) == ["/Game/Listed/A.A", "/Game/Listed/Sub/"]
    assert list(library.list_assets("/Game/NotThere", True, False)) == []
