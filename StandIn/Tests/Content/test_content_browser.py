"""The Content Browser: syncing it to assets or folders, its selection and the folder it shows."""
from conftest import error_lines, write_package

WIDGET_BLUEPRINT = "/Script/Blutility.EditorUtilityWidgetBlueprint"


def assets(content, folder, names):
    for name in names:
        write_package(content / folder / f"{name}.uasset", f"/Game/{folder}/{name}", WIDGET_BLUEPRINT, name)
    return [f"/Game/{folder}/{name}.{name}" for name in names]


def test_syncing_to_assets_selects_them_in_order_and_shows_their_folder(ue, unreal, content):
    paths = assets(content, "Browse/Sub", ["C", "A", "B"])
    mark = ue.log_mark()
    unreal.EditorAssetLibrary.sync_browser_to_objects([paths[1], "/Game/Browse/Sub/Missing", paths[0], paths[1].split(".")[0]])
    assert [a.get_path_name() for a in unreal.EditorUtilityLibrary.get_selected_assets()] == [paths[1], paths[0]]
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == "/Game/Browse/Sub"
    assert [text for _, text in error_lines(ue, mark)] == [
        "SyncBrowserToObjects. Cannot sync. The asset '/Game/Browse/Sub/Missing.Missing' does not exist."]

    unreal.EditorAssetLibrary.sync_browser_to_objects([])
    assert list(unreal.EditorUtilityLibrary.get_selected_assets()) == []
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == "/Game/Browse/Sub"


def test_syncing_to_folders_shows_the_first_and_selects_no_asset(unreal, content):
    paths = assets(content, "Browse/Folders", ["X"])
    unreal.EditorAssetLibrary.sync_browser_to_objects(paths)
    unreal.EditorUtilityLibrary.sync_browser_to_folders(["/Game/Browse/", "/Game/Browse/Folders"])
    assert unreal.EditorUtilityLibrary.get_current_content_browser_path() == "/Game/Browse"
    assert list(unreal.EditorUtilityLibrary.get_selected_assets()) == []
