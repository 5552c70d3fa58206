"""selectPowTex, filterTexBySize and isUdimTex on the Content Browser selection."""

import pytest

from conftest import non_texture_asset, printed, select, selected_paths

TWO_TILES = ("T_Tile.1001.png", "T_Tile.1002.png")


@pytest.fixture
def mixed(unreal, textures):
    """A selection of every size class, an empty texture, a cube texture and a non-texture asset."""
    made = {
        "one": textures.make("T_One", 1, 1),
        "pow": textures.make("T_Pow", 1024, 512, "TSF_G8"),
        "wide": textures.make("T_Wide", 1024, 1000, "TSF_G8"),
        "tall": textures.make("T_Tall", 1000, 1024, "TSF_G8"),
        "vt": textures.make("T_Vt", 1000, 1024, "TSF_G8", properties=[("VirtualTextureStreaming", "True")]),
        "udim": textures.make("T_Udim", 64, 64, "TSF_G8", properties=[("VirtualTextureStreaming", "True")], source_files=TWO_TILES),
        "empty": textures.make("T_Empty", 0, 0),
        "cube": textures.make("T_Cube", 4, 4, class_path="/Script/Engine.TextureCube"),
    }
    made["other"] = non_texture_asset(unreal, textures)
    select(unreal, list(made.values()))
    return made


@pytest.mark.parametrize("shelf, members", [
    (0, ["vt", "udim"]),
    (1, ["one", "pow"]),
    (2, ["wide", "tall"]),
])
def test_each_shelf_selects_its_class_in_selection_order(ue, unreal, zel_tex, mixed, shelf, members, capsys):
    printed(capsys)
    assert zel_tex.selectPowTex(shelf) is None
    assert selected_paths(unreal) == [mixed[name].get_path_name() for name in members]
    # One line per virtual texture: whether its width is a power of two.
    assert printed(capsys) == ["False", "True"]


@pytest.mark.parametrize("shelf", [3, -1, "1"])
def test_other_shelves_leave_the_selection_alone(ue, unreal, zel_tex, mixed, shelf):
    before = selected_paths(unreal)
    zel_tex.selectPowTex(shelf)
    assert selected_paths(unreal) == before


def test_an_empty_selection_selects_nothing_and_prints_nothing(ue, unreal, zel_tex, textures, capsys):
    select(unreal, [])
    printed(capsys)
    for shelf in (0, 1, 2):
        zel_tex.selectPowTex(shelf)
    zel_tex.filterTexBySize(512, 8192)
    assert selected_paths(unreal) == []
    assert printed(capsys) == []


def test_size_range_takes_2d_textures_with_one_side_in_range(ue, unreal, zel_tex, textures, capsys):
    cases = {
        "T_Low": ((16, 8), True), "T_HighY": ((8, 64), True), "T_Edge": ((64, 64), True),
        "T_Small": ((8, 8), False), "T_Big": ((128, 128), False),
    }
    made = {name: textures.make(name, *size, "TSF_G8") for name, (size, _) in cases.items()}
    udim = textures.make("T_Udim", 32, 32, "TSF_G8", properties=[("VirtualTextureStreaming", "True")], source_files=TWO_TILES)
    cube = textures.make("T_Cube", 32, 32, class_path="/Script/Engine.TextureCube")
    select(unreal, [*made.values(), udim, cube])
    printed(capsys)
    assert zel_tex.filterTexBySize(16, 64) is None
    assert selected_paths(unreal) == [made[name].get_path_name() for name, (_, hit) in cases.items() if hit]
    assert printed(capsys) == []


def test_size_range_stops_at_an_asset_it_cannot_measure(unreal, zel_tex, textures):
    first = textures.make("T_First", 16, 16, "TSF_G8")
    select(unreal, [first])
    with pytest.raises(TypeError):
        zel_tex.filterTexBySize("16", 64)
    assert selected_paths(unreal) == [first.get_path_name()]


@pytest.mark.parametrize("virtual, files, expected", [
    (False, TWO_TILES, False),
    (True, ("T_Single.png",), False),
    (True, (), False),
    (True, TWO_TILES, True),
    (True, TWO_TILES + ("T_Tile.1003.png",), True),
])
def test_udim_is_a_virtual_texture_from_several_files(unreal, zel_tex, textures, virtual, files, expected):
    texture = textures.make("T_Candidate", 8, 8, "TSF_G8", source_files=files,
                            properties=[("VirtualTextureStreaming", "True" if virtual else "False")])
    assert zel_tex.isUdimTex(texture) is expected


def test_udim_test_passes_an_import_data_error_on(unreal, zel_tex, textures, monkeypatch):
    texture = textures.make("T_Broken", 8, 8, "TSF_G8", properties=[("VirtualTextureStreaming", "True")], source_files=TWO_TILES)
    original = unreal.Texture2D.get_editor_property

    def refuse_import_data(self, name, *rest):
        if name == "asset_import_data":
            raise RuntimeError("no import data")
        return original(self, name, *rest)

    monkeypatch.setattr(unreal.Texture2D, "get_editor_property", refuse_import_data)
    with pytest.raises(RuntimeError, match="no import data"):
        zel_tex.isUdimTex(texture)
    with pytest.raises(RuntimeError, match="no import data"):
        zel_tex.isUdimTex(asset=texture)


def test_udim_test_is_false_for_other_assets(unreal, zel_tex, textures):
    cube = textures.make("T_Cube", 4, 4, class_path="/Script/Engine.TextureCube",
                         properties=[("VirtualTextureStreaming", "True")], source_files=TWO_TILES)
    assert zel_tex.isUdimTex(cube) is False
    assert zel_tex.isUdimTex(None) is False


def test_arguments_are_checked_by_name_and_count(zel_tex):
    for call in (lambda: zel_tex.selectPowTex(), lambda: zel_tex.selectPowTex(1, 2), lambda: zel_tex.selectPowTex(level=1),
                 lambda: zel_tex.filterTexBySize(512), lambda: zel_tex.isUdimTex()):
        with pytest.raises(TypeError):
            call()
    # Keywords of the right names work.
    zel_tex.selectPowTex(shelf=7)
    zel_tex.filterTexBySize(minSzie=1, maxSzie=2)


def test_module_globals_are_bound_at_import_in_order(unreal, zel_tex):
    import math

    expected = {
        "unreal": unreal, "math": math,
        "editor_util": unreal.EditorUtilityLibrary, "editor_asset": unreal.EditorAssetLibrary,
        "editor_assetSub": unreal.EditorAssetSubsystem, "editor_System": unreal.SystemLibrary,
        "editor_Subsys": unreal.EditorSubsystem, "editor_ueSubsys": unreal.UnrealEditorSubsystem,
        "editor_Render": unreal.RenderingLibrary,
    }
    for name, value in expected.items():
        assert getattr(zel_tex, name) is value, name
    subsystem = unreal.get_editor_subsystem(unreal.UnrealEditorSubsystem)
    assert zel_tex.editor_subsystem == subsystem
    assert zel_tex.editor_world == subsystem.get_editor_world()
    names = [name for name in vars(zel_tex) if not name.startswith("__")]
    assert names == [*expected, "editor_subsystem", "editor_world",
                     "selectPowTex", "isUdimTex", "reduceTexture", "filterTexBySize", "autoOnOffRGBA"]


def test_the_tools_call_the_udim_test_and_the_asset_library_bound_when_they_run(unreal, zel_tex, textures, monkeypatch, capsys):
    plain = textures.make("T_Plain", 16, 16, "TSF_G8")
    deemed = textures.make("T_Deemed", 16, 16, "TSF_G8")
    monkeypatch.setattr(zel_tex, "isUdimTex", lambda asset: asset.get_name() == "T_Deemed")
    select(unreal, [plain, deemed])
    zel_tex.filterTexBySize(1, 64)
    assert selected_paths(unreal) == [plain.get_path_name()]

    select(unreal, [deemed, plain])
    printed(capsys)
    zel_tex.reduceTexture(8, 8)
    assert printed(capsys) == [deemed.get_path_name() + "是多象限uv暂不支持，跳过"]
    assert (deemed.blueprint_get_size_x(), plain.blueprint_get_size_x()) == (16, 8)

    synced = []
    monkeypatch.setattr(zel_tex, "editor_asset", type("Recorder", (), {"sync_browser_to_objects": staticmethod(synced.append)}))
    zel_tex.selectPowTex(1)
    assert [list(paths) for paths in synced] == [[deemed.get_path_name(), plain.get_path_name()]]
