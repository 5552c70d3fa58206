"""The settings files of the two FBX exports: what the dialog is shown, what is written, what a cancel leaves."""

import os

import pytest

from conftest import KEYS, LABELS, accept_into, cancel_and_look, logged, set_installation_layer_dir

DEFAULT_TICKS = ["export_morph_targets"]


def select_a_layer(world):
    world.set_layers({"Walls": [], "Props": []})
    world.select_layers(["Walls"])


def select_an_actor(world):
    world.select_actors([world.spawn(world.box_mesh("SM_Box"), "Crate")])


TOOLS = {
    "layers": ("LoopExportSelectedLayersFbx", "fbx_export_settings.json", select_a_layer),
    "actors": ("LoopExportSelectedActorsFbx", "fbx_export_settings_selected_actors.json", select_an_actor),
}


@pytest.fixture(params=list(TOOLS))
def tool(request, zel_actor, world, tool_dir):
    """(run the tool, its settings file) with something selected for it."""
    name, file_name, select = TOOLS[request.param]
    select(world)
    return getattr(zel_actor, name), tool_dir / file_name


@pytest.fixture
def actor_tool(zel_actor, world, tool_dir):
    name, file_name, select = TOOLS["actors"]
    select(world)
    return getattr(zel_actor, name), tool_dir / file_name


def test_an_accepted_run_writes_the_twelve_members_in_order(ue, answer, tool, tmp_path):
    run, settings = tool
    folder = tmp_path / "导出\\层"
    answer(accept_into(folder, LABELS[0], LABELS[6]))
    assert run() is not None
    expected = (
        "{\n"
        f'  "export_dir": "{str(folder).replace(chr(92), chr(92) * 2)}",\n'
        '  "fbx_export_compatibility": "FBX_2020",\n'
        '  "ascii": true,\n'
        '  "level_of_detail": false,\n'
        '  "collision": false,\n'
        '  "export_morph_targets": true,\n'
        '  "force_front_x_axis": false,\n'
        '  "map_skeletal_motion_to_root": false,\n'
        '  "vertex_color": true,\n'
        '  "export_source_mesh": false,\n'
        '  "export_preview_mesh": false,\n'
        '  "export_local_time": false\n'
        "}"
    ).replace("\n", os.linesep)
    assert settings.read_bytes() == expected.encode("utf-8")
    assert folder.is_dir()


BOM = b"\xef\xbb\xbf"


@pytest.mark.parametrize("stored, shown_folder, shown_compat, ticked, warns", [
    (None, "<default>", "FBX_2020", DEFAULT_TICKS, False),
    (b'{"ascii": true}', "<default>", "FBX_2020", ["ascii"] + DEFAULT_TICKS, False),
    (b"[1, 2]", "<default>", "FBX_2020", DEFAULT_TICKS, False),
    (b"5", "<default>", "FBX_2020", DEFAULT_TICKS, False),
    (b'"text"', "<default>", "FBX_2020", DEFAULT_TICKS, False),
    (b'{"ascii": tru', "<default>", "FBX_2020", DEFAULT_TICKS, True),
    (BOM + b'{"ascii": true}', "<default>", "FBX_2020", DEFAULT_TICKS, True),
    (b'{"ASCII": true, "Export_Dir": "X:/y", "extra": 1}', "<default>", "FBX_2020", DEFAULT_TICKS, False),
    (b'{"vertex_color": "false", "export_morph_targets": 0}', "<default>", "FBX_2020", ["vertex_color"], False),
    (b'{"export_dir": null, "fbx_export_compatibility": "FBX_2019"}', "None", "FBX_2019", DEFAULT_TICKS, False),
    ('{"export_dir": "D:/导出"}'.encode("utf-8"), "D:/导出", "FBX_2020", DEFAULT_TICKS, False),
])
def test_the_dialog_shows_what_the_file_gives_and_a_cancel_leaves_it(ue, answer, actor_tool, tool_dir, tmp_path,
                                                                     stored, shown_folder, shown_compat, ticked, warns):
    run, settings = actor_tool
    if stored is not None:
        settings.parent.mkdir(parents=True)
        settings.write_bytes(stored)
    seen = answer(cancel_and_look)
    assert run() is None

    default_folder = tool_dir / "FbxExport" / "SelectedActors"
    expected_folder = str(default_folder) if shown_folder == "<default>" else shown_folder
    assert seen == [(expected_folder, shown_compat, ticked)]
    warnings = logged(ue, "Warning")
    if warns:
        assert len(warnings) == 1 and warnings[0].startswith(f"读取导出设置失败，使用默认值：{settings} (")
    else:
        assert warnings == []
    assert logged(ue)[-1] == "已取消导出。"
    assert (settings.read_bytes() if settings.exists() else None) == stored
    assert not default_folder.exists()


@pytest.mark.parametrize("installation", [True, False])
def test_the_layer_export_folder_comes_from_the_installation_else_saved(ue, zel_actor, answer, world, tool_dir, tmp_path, installation):
    select_a_layer(world)
    if installation:
        set_installation_layer_dir(tmp_path / "Studio" / "Layers")
    seen = answer(cancel_and_look)
    assert zel_actor.LoopExportSelectedLayersFbx() is None
    expected = tmp_path / "Studio" / "Layers" if installation else tool_dir / "FbxExport" / "Layers"
    assert seen == [(str(expected), "FBX_2020", DEFAULT_TICKS)]


@pytest.mark.parametrize("updater", [{"RETRY": 10 ** 20}, {"RESTART_WAIT": -10 ** 20}, {"\udc80": 1}],
                         ids=["huge-retry", "far-negative-wait", "surrogate-key"])
def test_a_bad_updater_setting_warns_and_the_layer_export_still_takes_its_folder(ue, zel_actor, answer, world, tool_dir, tmp_path, updater):
    select_a_layer(world)
    set_installation_layer_dir(tmp_path / "Studio" / "Layers", updater)
    seen = answer(cancel_and_look)
    assert zel_actor.LoopExportSelectedLayersFbx() is None
    assert seen == [(str(tmp_path / "Studio" / "Layers"), "FBX_2020", DEFAULT_TICKS)]
    assert len([w for w in logged(ue, "Warning") if w.startswith("zelToolsUe: 安装设置 ")]) == 1


def test_a_settings_file_that_cannot_be_written_warns_and_the_run_goes_on(ue, answer, actor_tool, tmp_path):
    run, settings = actor_tool
    settings.mkdir(parents=True)  # a folder where the file should be
    answer(accept_into(tmp_path / "out"))
    assert run() == (1, [])
    assert [w for w in logged(ue, "Warning") if w.startswith("保存导出设置失败：")][0].startswith(f"保存导出设置失败：{settings} (")
    assert (tmp_path / "out" / "Crate.fbx").is_file()


def test_no_layer_selected_reads_the_settings_but_asks_nothing(ue, unreal, zel_actor, tool_dir, world):
    world.set_layers({"Walls": []})
    assert zel_actor.LoopExportSelectedLayersFbx() is None
    assert "没有找到任何 Layer。" in logged(ue, "Warning")
    assert ue.modal_windows() == []
    assert not tool_dir.exists()
