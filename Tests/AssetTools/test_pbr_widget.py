"""The PBR asset widget's functions: the widget tab and the list file zelAsset.json."""
import json
import os
import pathlib

import pytest


@pytest.fixture
def list_file(zel_asset):
    path = pathlib.Path(zel_asset.__file__).resolve().parent / "zelAsset.json"
    yield path
    path.unlink(missing_ok=True)


def make_folder(root, files=(), folders=()):
    root.mkdir(parents=True, exist_ok=True)
    for name in files:
        (root / name).write_bytes(b"x")
    for name in folders:
        (root / name).mkdir()
        (root / name / "inner.fbx").write_bytes(b"x")
    return root


def in_listing_order(folder, names):
    order = os.listdir(folder)
    return sorted(names, key=order.index)


@pytest.mark.parametrize("files, folders, listed", [
    (["a.png", "rock.fbx", "b.png", "tree.fbx", "notes.txt"], [], ["rock.fbx", "tree.fbx"]),
    (["b.png", "a.png", "c.jpg"], [], ["b.png", "a.png"]),
    (["readme.txt"], [], []),
    ([], [], []),
    (["UPPER.FBX", "Mixed.Png", "kept.png", "x.fbx.bak"], [], ["kept.png"]),
    (["a.png"], ["meshes.fbx", "plain"], ["meshes.fbx"]),
    (["a.png"], ["maps.png"], ["a.png", "maps.png"]),
])
def test_meshes_else_textures_in_listing_order(zel_asset, list_file, tmp_path, files, folders, listed):
    folder = make_folder(tmp_path / "assets", files, folders)
    list_file.write_text("stale", encoding="utf-8")
    assert zel_asset.RefreshtargetAssetList(str(folder)) is None
    assert json.loads(list_file.read_text(encoding="ascii")) == {"AssetList": in_listing_order(folder, listed)}


def test_list_file_has_indent_four_and_escaped_non_ascii(zel_asset, list_file, tmp_path):
    folder = make_folder(tmp_path / "贴图", ["石头.png"])
    zel_asset.RefreshtargetAssetList(TargetAssetPath=str(folder))
    assert list_file.read_bytes() == b'{\n    "AssetList": [\n        "\\u77f3\\u5934.png"\n    ]\n}'


def test_missing_folder_raises_and_keeps_the_list_file(zel_asset, list_file, tmp_path):
    list_file.write_text('{"AssetList": ["old.fbx"]}', encoding="utf-8")
    with pytest.raises(FileNotFoundError):
        zel_asset.RefreshtargetAssetList(str(tmp_path / "gone"))
    assert list_file.read_text(encoding="utf-8") == '{"AssetList": ["old.fbx"]}'


@pytest.mark.parametrize("args, kwargs", [((), {}), (("a", "b"), {}), ((), {"path": "a"})])
def test_refresh_takes_exactly_one_argument(zel_asset, args, kwargs):
    with pytest.raises(TypeError):
        zel_asset.RefreshtargetAssetList(*args, **kwargs)


def test_widget_opens_in_a_tab(ue, zel_asset):
    assert zel_asset.openCreatPbrMaxAsset() is None
    assert ue.open_tabs() == [{"id": "/zelToolsUe/UI/AssetDialog/CreatPbrMaxAsset.CreatPbrMaxAsset_ActiveTab", "label": "PBR 资产"}]
