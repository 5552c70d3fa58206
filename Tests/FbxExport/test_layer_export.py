"""zelActor.LoopExportSelectedLayersFbx: one FBX file per selected layer, read back with assimp."""

import math

import pytest

from conftest import accept_into, fbx_nodes, logged


def translation(matrix):
    return [round(matrix[3], 3), round(matrix[7], 3), round(matrix[11], 3)]


@pytest.fixture
def level(ue, unreal, world):
    """Layers A (Chair, Table), Empty and B (Lamp) selected in that order; Loose in no layer."""
    box = world.box_mesh("SM_Box")
    actors = {
        "Chair": world.spawn(box, "Chair", location=(100, 200, 0)),
        "Table": world.spawn(box, "Table", location=(0, 0, 300), yaw=90),
        "Lamp": world.spawn(box, "Lamp", location=(-50, 0, 0)),
        "Loose": world.spawn(box, "Loose"),
    }
    world.set_layers({"A": [actors["Chair"], actors["Table"]], "Empty": [], "B": [actors["Lamp"]]})
    world.select_layers(["A", "Empty", "B"])
    return actors


def test_each_layer_is_one_file_with_exactly_its_actors(ue, unreal, zel_actor, answer, tool_dir, tmp_path, level, world):
    out = tmp_path / "out"
    answer(accept_into(out))
    assert zel_actor.LoopExportSelectedLayersFbx() == (2, [])

    assert sorted(p.name for p in out.iterdir()) == ["A.fbx", "B.fbx"]
    a = fbx_nodes(out / "A.fbx")
    assert {name: vertices for name, (_, vertices) in a.items()} == {"Chair": 8, "Table": 8}
    assert translation(a["Chair"][0]) == [100, -200, 0]
    assert translation(a["Table"][0]) == [0, 0, 300]
    # A yaw of 90 degrees turns +X onto +Y, which the file's mirrored Y shows as -Y.
    table = a["Table"][0]
    assert [round(table[i], 6) for i in (0, 1, 2, 4, 5, 6, 8, 9, 10)] == [0, 1, 0, -1, 0, 0, 0, 0, 1]
    assert list(fbx_nodes(out / "B.fbx")) == ["Lamp"]

    lines = logged(ue)
    assert [line for line in lines if line.startswith("进度百分之")] == [
        "进度百分之33.33333333333333", "进度百分之66.66666666666666", "进度百分之100.0"]
    assert "图层 Empty 里没有 Actor，跳过。" in logged(ue, "Warning")
    assert f"成功导出到单个 FBX: {out / 'A.fbx'}（包含 2 个独立 Actor）" in lines
    assert f"成功导出到单个 FBX: {out / 'B.fbx'}（包含 1 个独立 Actor）" in lines
    assert lines[-1] == f"全部导出完成，共 3 个图层 -> {out}"
    assert world.selected_labels() == ["Lamp"]


def test_failed_layers_are_listed_and_the_run_goes_on(ue, unreal, zel_actor, answer, tool_dir, tmp_path, level, monkeypatch):
    out = tmp_path / "out"
    (out / "A.fbx").mkdir(parents=True)  # the exporter cannot write a file where a folder is
    real_run = unreal.Exporter.run_asset_export_task

    def run(task):
        if task.filename.endswith("B.fbx"):
            raise RuntimeError("exporter exploded")
        return real_run(task)

    monkeypatch.setattr(unreal.Exporter, "run_asset_export_task", run)
    answer(accept_into(out))
    succeeded, failed = zel_actor.LoopExportSelectedLayersFbx()
    assert (succeeded, [str(name) for name in failed]) == (0, ["A", "B"])
    warnings = logged(ue, "Warning")
    assert f"导出返回失败：{out / 'A.fbx'}（详见 Output Log）" in warnings
    # The log shows the message line by line: the error line, then the traceback of the raise.
    errors = logged(ue, "Error")
    assert errors[:2] == ["导出失败！图层 B，请检查路径、Actor 类型或 Output Log", "Traceback (most recent call last):"]
    assert 'raise RuntimeError("exporter exploded")' in errors[3] and errors[4] == "RuntimeError: exporter exploded"
    assert warnings[-1] == "导出结束，2 个图层失败：A, B"


def test_an_error_without_a_traceback_fails_the_layer_and_the_run_goes_on(ue, unreal, zel_actor, answer, tool_dir, tmp_path, level, monkeypatch):
    # A built-in raises as every editor function does: with no traceback.
    monkeypatch.setattr(unreal.Exporter, "run_asset_export_task", math.sqrt)
    answer(accept_into(tmp_path / "out"))
    succeeded, failed = zel_actor.LoopExportSelectedLayersFbx()
    assert (succeeded, [str(name) for name in failed]) == (0, ["A", "B"])
    assert [line for line in logged(ue, "Error") if line] == [
        "导出失败！图层 A，请检查路径、Actor 类型或 Output Log", "TypeError: must be real number, not AssetExportTask",
        "导出失败！图层 B，请检查路径、Actor 类型或 Output Log", "TypeError: must be real number, not AssetExportTask"]
    assert logged(ue, "Warning")[-1] == "导出结束，2 个图层失败：A, B"


def test_layer_names_cannot_write_outside_the_export_folder(ue, unreal, zel_actor, answer, tool_dir, tmp_path, world):
    box = world.box_mesh("SM_Box")
    names = ["../escape", "a:b", "CON", "a_b", "普通 名字"]
    world.set_layers({name: [world.spawn(box, f"Actor{i}")] for i, name in enumerate(names)})
    world.select_layers(names)
    out = tmp_path / "deep" / "out"
    answer(accept_into(out))
    assert zel_actor.LoopExportSelectedLayersFbx() == (5, [])
    assert sorted(p.name for p in out.iterdir()) == sorted([".._escape.fbx", "a_b_2.fbx", "CON_.fbx", "a_b.fbx", "普通 名字.fbx"])
    assert sorted(p.name for p in (tmp_path / "deep").iterdir()) == ["out"]
    warnings = logged(ue, "Warning")
    assert "图层名 ../escape 不能直接用作文件名，导出为 .._escape.fbx" in warnings
    assert "图层名 a:b 不能直接用作文件名，导出为 a_b_2.fbx" in warnings
    assert not any("普通 名字" in w or "图层名 a_b " in w for w in warnings)


def test_a_layer_name_utf8_cannot_hold_is_exported_under_a_safe_stem_and_logged_escaped(ue, zel_actor, answer, tool_dir, tmp_path, world):
    box = world.box_mesh("SM_Box")
    world.set_layers({"Odd\ud800": [world.spawn(box, "Odd")], "Fine": [world.spawn(box, "Fine")]})
    # Rows by position: the automation module's row texts cannot carry a lone surrogate.
    assert ue.open_layers_panel()
    [list_view] = ue.find_widgets(type="SLayersListView")
    assert ue.click_row(list_view, 0) and ue.click_row(list_view, 1, control=True)
    out = tmp_path / "out"
    answer(accept_into(out))
    assert zel_actor.LoopExportSelectedLayersFbx() == (2, [])
    assert sorted(p.name for p in out.iterdir()) == ["Fine.fbx", "Odd_.fbx"]
    assert list(fbx_nodes(out / "Odd_.fbx")) == ["Odd"]
    assert "图层名 Odd\\ud800 不能直接用作文件名，导出为 Odd_.fbx" in logged(ue, "Warning")


def test_the_layers_panel_entry_runs_the_export(ue, unreal, answer, tool_dir, tmp_path, level):
    out = tmp_path / "clicked"
    answer(accept_into(out))
    assert ue.click_layers_context_menu_entry(["图层操作", "按图层导出FBX"])
    assert sorted(p.name for p in out.iterdir()) == ["A.fbx", "B.fbx"]
