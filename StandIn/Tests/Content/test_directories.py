"""Content folders: existence on disk, with or without a trailing '/', and creation."""
import pytest

from conftest import error_lines, write_package


@pytest.mark.parametrize("suffix", ["", "/"])
def test_does_directory_exist_with_and_without_trailing_slash(unreal, content, suffix):
    (content / "Present" / "Inner").mkdir(parents=True, exist_ok=True)
    library = unreal.EditorAssetLibrary
    assert library.does_directory_exist("/Game/Present" + suffix)
    assert library.does_directory_exist("/Game/Present/Inner" + suffix)
    assert not library.does_directory_exist("/Game/Absent" + suffix)
    assert library.does_directory_exist("/ContentTestPlugin/UI" + suffix)
    assert not library.does_directory_exist("/ContentTestPlugin/Nothing" + suffix)


def test_game_root_is_the_project_content_folder(unreal):
    assert unreal.EditorAssetLibrary.does_directory_exist("/Game")
    assert unreal.EditorAssetLibrary.does_directory_exist("/Game/")


def test_an_asset_is_not_a_directory(unreal, content):
    write_package(content / "Holder" / "Thing.uasset", "/Game/Holder/Thing", "/Script/Blutility.EditorUtilityWidgetBlueprint", "Thing")
    assert not unreal.EditorAssetLibrary.does_directory_exist("/Game/Holder/Thing")


@pytest.mark.parametrize("path", ["/Game/Made/A/B/C", "/Game/Made/中文目录/子/"])
def test_make_directory_creates_the_folder_and_its_parents_on_disk(unreal, content, path):
    assert unreal.EditorAssetLibrary.make_directory(path)
    relative = path[len("/Game/"):].rstrip("/")
    assert (content / relative).is_dir()
    assert unreal.EditorAssetLibrary.does_directory_exist(path)
    assert unreal.EditorAssetLibrary.does_directory_exist(path.rstrip("/") + "/")


def test_make_directory_on_an_existing_folder_keeps_its_content(unreal, content):
    (content / "Kept").mkdir(exist_ok=True)
    (content / "Kept" / "note.txt").write_text("x", encoding="utf-8")
    assert unreal.EditorAssetLibrary.make_directory("/Game/Kept")
    assert (content / "Kept" / "note.txt").read_text(encoding="utf-8") == "x"


@pytest.mark.parametrize("path", ["NoLeadingSlash/Folder", "/NotMounted/Folder", "/Game//Double", "/Game/Bad:Name", ""])
def test_invalid_paths_neither_exist_nor_are_made(ue, unreal, content, path):
    mark = ue.log_mark()
    assert not unreal.EditorAssetLibrary.make_directory(path)
    assert not unreal.EditorAssetLibrary.does_directory_exist(path)
    assert len(error_lines(ue, mark)) == 2
    assert not (content / "Bad:Name").exists()
    assert not (content / "Double").exists()
