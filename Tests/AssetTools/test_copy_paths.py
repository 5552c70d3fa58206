"""Path rules of the asset copy as pure logic, in the Windows form (ntpath) and the POSIX form."""
import ntpath
import posixpath

import pytest


@pytest.mark.parametrize("path_module, picked, expected", [
    (ntpath, "D:/Export/Assets/", "D:\\Export\\Assets"),
    (ntpath, "D:\\Export\\Assets\\\\", "D:\\Export\\Assets"),
    (ntpath, "D:/Export\\混合/", "D:\\Export\\混合"),
    (ntpath, "D:\\", "D:\\"),
    (ntpath, "D:/", "D:\\"),
    (ntpath, "D:", "D:\\"),
    (ntpath, "\\\\server\\share\\Export\\", "\\\\server\\share\\Export"),
    (ntpath, "", ""),
    (posixpath, "/srv/export/", "/srv/export"),
    (posixpath, "/srv/a\\b", "/srv/a\\b"),
    (posixpath, "/", "/"),
    (posixpath, "//", "/"),
])
def test_chosen_folder_is_normalised_and_a_root_stays_a_root(zel_asset, path_module, picked, expected):
    assert zel_asset._normalise_chosen_folder(picked, path_module) == expected


def test_plan_keeps_the_layout_below_the_nearest_content_folder_in_its_own_case(zel_asset):
    files = [
        "C:\\Proj\\Content\\Props\\Chair.uasset",
        "C:\\Proj\\Plugins\\Kit\\CONTENT\\Rocks\\Rock.uasset",
        "C:\\Proj\\Content\\Sub\\content\\Deep.uasset",
        "C:\\Proj\\cOnTeNt\\Mixed.umap",
    ]
    plan, clashes = zel_asset._plan_copies(files, "E:\\Out", ntpath)
    assert plan == [
        (files[0], "E:\\Out\\Content\\Props\\Chair.uasset"),
        (files[1], "E:\\Out\\CONTENT\\Rocks\\Rock.uasset"),
        (files[2], "E:\\Out\\content\\Deep.uasset"),
        (files[3], "E:\\Out\\cOnTeNt\\Mixed.umap"),
    ]
    assert clashes == []


def test_plan_under_a_drive_root(zel_asset):
    plan, _ = zel_asset._plan_copies(["C:\\P\\Content\\A.uasset", "D:\\Content\\B.uasset"], "E:\\", ntpath)
    assert plan == [("C:\\P\\Content\\A.uasset", "E:\\Content\\A.uasset"),
                    ("D:\\Content\\B.uasset", "E:\\Content\\B.uasset")]


def test_a_file_that_is_its_own_destination_is_left_out_ignoring_case_on_windows(zel_asset):
    files = ["C:\\Proj\\Content\\A.uasset", "C:\\Kit\\Content\\B.uasset"]
    plan, clashes = zel_asset._plan_copies(files, "c:\\proj", ntpath)
    assert plan == [("C:\\Kit\\Content\\B.uasset", "c:\\proj\\Content\\B.uasset")]
    assert clashes == []


def test_posix_paths_compare_with_their_case(zel_asset):
    plan, _ = zel_asset._plan_copies(["/proj/Content/A.uasset"], "/PROJ", posixpath)
    assert plan == [("/proj/Content/A.uasset", "/PROJ/Content/A.uasset")]


def test_two_files_for_one_destination_keep_the_first_and_report_the_later(zel_asset):
    files = ["C:\\Proj\\Content\\Props\\Rock.uasset",
             "C:\\Proj\\Plugins\\Kit\\content\\props\\ROCK.uasset",
             "C:\\Proj\\Content\\Props\\Tree.uasset"]
    plan, clashes = zel_asset._plan_copies(files, "E:\\Out", ntpath)
    assert plan == [(files[0], "E:\\Out\\Content\\Props\\Rock.uasset"),
                    (files[2], "E:\\Out\\Content\\Props\\Tree.uasset")]
    assert clashes == [(files[1], "E:\\Out\\content\\props\\ROCK.uasset", files[0])]


PROJECT_ROCK, KIT_ROCK = "C:\\Proj\\Content\\X\\Rock.uasset", "C:\\Proj\\Plugins\\Kit\\Content\\X\\Rock.uasset"


@pytest.mark.parametrize("path_module, files, target, clash", [
    (ntpath, [PROJECT_ROCK, KIT_ROCK], "c:\\proj", (KIT_ROCK, "c:\\proj\\Content\\X\\Rock.uasset", PROJECT_ROCK)),
    (ntpath, [KIT_ROCK, PROJECT_ROCK], "c:\\proj", (KIT_ROCK, "c:\\proj\\Content\\X\\Rock.uasset", PROJECT_ROCK)),
    (posixpath, ["/kit/Content/A.uasset", "/proj/Content/A.uasset"], "/proj", ("/kit/Content/A.uasset", "/proj/Content/A.uasset", "/proj/Content/A.uasset")),
])
def test_no_copy_goes_onto_a_file_of_the_run_whatever_the_order(zel_asset, path_module, files, target, clash):
    plan, clashes = zel_asset._plan_copies(files, target, path_module)
    assert plan == []
    assert clashes == [clash]


@pytest.mark.parametrize("path_module, path", [
    (ntpath, "C:\\Proj\\Contents\\A.uasset"),
    (ntpath, "C:\\A.uasset"),
    (posixpath, "/proj/Content.old/A.uasset"),
])
def test_a_file_without_a_content_folder_above_it_is_a_value_error(zel_asset, path_module, path):
    with pytest.raises(ValueError) as raised:
        zel_asset._plan_copies([path], "E:\\Out" if path_module is ntpath else "/out", path_module)
    assert str(raised.value) == "路径中没有找到 Content 文件夹：" + path


def test_a_file_named_content_is_not_a_content_folder(zel_asset):
    with pytest.raises(ValueError):
        zel_asset._plan_copies(["C:\\Proj\\Content"], "E:\\Out", ntpath)
