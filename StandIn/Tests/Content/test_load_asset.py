"""Loading assets by content path: mount points, path forms, missing and malformed packages."""
import pytest

from conftest import error_lines, write_package

WIDGET_BLUEPRINT = "/Script/Blutility.EditorUtilityWidgetBlueprint"


@pytest.mark.parametrize("path", [
    "/ContentTestPlugin/UI/ToolWidget",
    "/ContentTestPlugin/UI/ToolWidget.ToolWidget",
    "/Game/Loaded/Panel",
    "/Game/Loaded/Panel.Panel",
])
def test_load_asset_accepts_package_and_object_paths(unreal, content, path):
    write_package(content / "Loaded" / "Panel.uasset", "/Game/Loaded/Panel", WIDGET_BLUEPRINT, "Panel",
                  [("BlueprintDescription", '"面板"')])
    asset = unreal.EditorAssetLibrary.load_asset(path)
    assert isinstance(asset, unreal.EditorUtilityWidgetBlueprint)
    package_path = path.split(".")[0]
    asset_name = package_path.rsplit("/", 1)[1]
    assert asset.get_name() == asset_name
    assert asset.get_path_name() == f"{package_path}.{asset_name}"


def test_both_path_forms_give_the_same_loaded_object(unreal):
    by_package = unreal.EditorAssetLibrary.load_asset("/ContentTestPlugin/UI/ToolWidget")
    by_object = unreal.EditorAssetLibrary.load_asset("/ContentTestPlugin/UI/ToolWidget.ToolWidget")
    assert by_package == by_object


def test_loaded_asset_has_the_class_tree_and_the_properties_of_its_file(unreal):
    asset = unreal.EditorAssetLibrary.load_asset("/ContentTestPlugin/UI/ToolWidget")
    for base in (unreal.WidgetBlueprint, unreal.BaseWidgetBlueprint, unreal.Blueprint, unreal.BlueprintCore, unreal.Object):
        assert isinstance(asset, base)
    assert asset.get_editor_property("blueprint_description") == "测试工具"
    assert asset.get_editor_property("blueprint_display_name") == "工具面板"


@pytest.mark.parametrize("path", [
    "/Game/DoesNotExist",
    "/Game/DoesNotExist.DoesNotExist",
    "/ContentTestPlugin/UI/Missing",
    "/NotMounted/UI/Tool",
    "Game/NoLeadingSlash",
    "/Game/Folder/",
    "",
])
def test_missing_or_malformed_paths_give_none_and_one_error_line(ue, unreal, path):
    mark = ue.log_mark()
    assert unreal.EditorAssetLibrary.load_asset(path) is None
    errors = error_lines(ue, mark)
    assert len(errors) == 1, errors
    assert errors[0][0] == "LogEditorScripting"
    assert "LoadAsset" in errors[0][1]


def test_does_asset_exist_follows_the_files_without_logging(ue, unreal, content):
    write_package(content / "Exists" / "Here.uasset", "/Game/Exists/Here", WIDGET_BLUEPRINT, "Here")
    mark = ue.log_mark()
    assert unreal.EditorAssetLibrary.does_asset_exist("/Game/Exists/Here")
    assert unreal.EditorAssetLibrary.does_asset_exist("/Game/Exists/Here.Here")
    assert not unreal.EditorAssetLibrary.does_asset_exist("/Game/Exists/Elsewhere")
    assert error_lines(ue, mark) == []


def test_unknown_property_is_dropped_with_a_warning_and_the_rest_is_loaded(ue, unreal, content):
    write_package(content / "Old" / "Legacy.uasset", "/Game/Old/Legacy", WIDGET_BLUEPRINT, "Legacy",
                  [("RemovedLongAgo", "3"), ("BlueprintDescription", '"还在"')])
    mark = ue.log_mark()
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Old/Legacy")
    assert asset is not None
    assert asset.get_editor_property("blueprint_description") == "还在"
    warnings = [text for _, verbosity, text in ue.log_lines(mark) if verbosity == "Warning"]
    assert any("RemovedLongAgo" in text for text in warnings), warnings


def test_unknown_class_leaves_the_asset_out(ue, unreal, content):
    write_package(content / "Old" / "Gone.uasset", "/Game/Old/Gone", "/Script/NoSuchModule.NoSuchClass", "Gone")
    mark = ue.log_mark()
    assert unreal.EditorAssetLibrary.load_asset("/Game/Old/Gone") is None
    assert any("NoSuchClass" in text for _, _, text in ue.log_lines(mark))


def test_a_file_that_is_not_a_package_does_not_load(ue, unreal, content):
    (content / "Broken").mkdir(exist_ok=True)
    (content / "Broken" / "Junk.uasset").write_bytes(b"\x00\x01binary junk")
    mark = ue.log_mark()
    assert unreal.EditorAssetLibrary.load_asset("/Game/Broken/Junk") is None
    assert any("Junk" in text for _, text in error_lines(ue, mark))
