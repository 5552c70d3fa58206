"""unreal.SystemLibrary.get_system_path: the file on disk that holds an asset's package."""
import os

from conftest import write_package

WIDGET_BLUEPRINT = "/Script/Blutility.EditorUtilityWidgetBlueprint"


def test_project_and_plug_in_assets_give_their_package_files(unreal, content, project):
    filename = content / "Paths" / "Sub" / "资产A.uasset"
    write_package(filename, "/Game/Paths/Sub/资产A", WIDGET_BLUEPRINT, "资产A")
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Paths/Sub/资产A")
    assert asset is not None
    assert unreal.SystemLibrary.get_system_path(asset) == str(filename)

    tool = unreal.EditorAssetLibrary.load_asset("/ContentTestPlugin/UI/ToolWidget")
    path = unreal.SystemLibrary.get_system_path(tool)
    assert os.path.isabs(path) and path.endswith("/ContentTestPlugin/Content/UI/ToolWidget.uasset")
    assert os.path.samefile(path, os.path.join(os.environ["UE_CONTENT_TEST_PLUGIN"], "Content", "UI", "ToolWidget.uasset"))


def test_objects_without_a_package_file_give_an_empty_path(unreal, content):
    transient = unreal.new_object(unreal.EditorUtilityWidgetBlueprint)
    assert unreal.SystemLibrary.get_system_path(transient) == ""
    assert unreal.SystemLibrary.get_system_path(None) == ""

    filename = content / "Paths" / "Removed.uasset"
    write_package(filename, "/Game/Paths/Removed", WIDGET_BLUEPRINT, "Removed")
    asset = unreal.EditorAssetLibrary.load_asset("/Game/Paths/Removed")
    filename.unlink()
    assert unreal.SystemLibrary.get_system_path(asset) == ""
