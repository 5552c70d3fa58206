"""zelActor.LoopExportSelectedActorsFbx: one FBX file per selected actor, named after its label."""

import math

import pytest

from conftest import accept_into, cancel_and_look, fbx_nodes, logged


def test_file_names_are_cleaned_and_unique_and_the_selection_comes_back(ue, unreal, zel_actor, answer, tool_dir, tmp_path, world):
    box = world.box_mesh("SM_Box")
    labels = ["Chair", "chair", "Chair", "a/b:c", "\\/:", "Chair_2"]
    actors = [world.spawn(box, label) for label in labels]
    world.select_actors(actors)
    out = tmp_path / "actors"
    answer(accept_into(out))
    assert zel_actor.LoopExportSelectedActorsFbx() == (6, [])

    stems = ["Chair", "chair_2", "Chair_3", "a_b_c", "___", "Chair_2_2"]
    assert sorted(p.name for p in out.iterdir()) == sorted(f"{stem}.fbx" for stem in stems)
    for stem, label in zip(stems, labels):
        assert list(fbx_nodes(out / f"{stem}.fbx")) == [label]
    lines = logged(ue)
    assert [line for line in lines if line.startswith("成功导出到单个 FBX: ")] == [
        f"成功导出到单个 FBX: {out / (stem + '.fbx')}（Actor: {label}）" for stem, label in zip(stems, labels)]
    assert lines[-1] == f"全部导出完成，共 6 个 Actor -> {out}"
    assert world.selected_labels() == labels


def test_the_defaults_come_from_saved_and_the_own_settings_file(ue, unreal, zel_actor, answer, tool_dir, world):
    world.select_actors([world.spawn(world.box_mesh("SM_Box"), "Only")])
    (tool_dir).mkdir(parents=True)
    (tool_dir / "fbx_export_settings.json").write_text('{"ascii": true}', encoding="utf-8")
    seen = answer(cancel_and_look)
    assert zel_actor.LoopExportSelectedActorsFbx() is None
    assert seen == [(str(tool_dir / "FbxExport" / "SelectedActors"), "FBX_2020", ["export_morph_targets"])]
    assert not (tool_dir / "FbxExport").exists()


def test_a_failing_actor_is_counted_and_the_others_still_export(ue, unreal, zel_actor, answer, tool_dir, tmp_path, world):
    box = world.box_mesh("SM_Box")
    actors = [world.spawn(box, label) for label in ["First", "Blocked", "Last"]]
    world.select_actors(actors)
    out = tmp_path / "actors"
    (out / "Blocked.fbx").mkdir(parents=True)
    answer(accept_into(out))
    assert zel_actor.LoopExportSelectedActorsFbx() == (2, ["Blocked"])
    assert (out / "First.fbx").is_file() and (out / "Last.fbx").is_file()
    assert logged(ue, "Warning")[-1] == "导出结束，1 个 Actor 失败：Blocked"
    assert world.selected_labels() == ["First", "Blocked", "Last"]


def test_an_error_without_a_traceback_fails_the_actor_and_the_run_goes_on(ue, unreal, zel_actor, answer, tool_dir, tmp_path, world, monkeypatch):
    box = world.box_mesh("SM_Box")
    world.select_actors([world.spawn(box, label) for label in ["First", "Second"]])
    # A built-in raises as every editor function does: with no traceback.
    monkeypatch.setattr(unreal.Exporter, "run_asset_export_task", math.sqrt)
    answer(accept_into(tmp_path / "actors"))
    assert zel_actor.LoopExportSelectedActorsFbx() == (0, ["First", "Second"])
    assert [line for line in logged(ue, "Error") if line] == [
        "导出失败！Actor First，请检查路径、Actor 类型或 Output Log", "TypeError: must be real number, not AssetExportTask",
        "导出失败！Actor Second，请检查路径、Actor 类型或 Output Log", "TypeError: must be real number, not AssetExportTask"]
    assert logged(ue, "Warning")[-1] == "导出结束，2 个 Actor 失败：First, Second"
    assert world.selected_labels() == ["First", "Second"]


@pytest.mark.parametrize("label", ["", "   ", RuntimeError("no label")], ids=["empty", "blanks", "unreadable"])
def test_a_label_that_is_empty_blank_or_unreadable(ue, unreal, zel_actor, answer, tool_dir, tmp_path, world, monkeypatch, label):
    actor = world.spawn(world.box_mesh("SM_Box"), "Named")
    world.select_actors([actor])

    def get_actor_label(self):
        if isinstance(label, Exception):
            raise label
        return label

    # The editor never gives such a label itself: the actor class is made to give it.
    monkeypatch.setattr(unreal.StaticMeshActor, "get_actor_label", get_actor_label)
    out = tmp_path / "labels"
    answer(accept_into(out))
    assert zel_actor.LoopExportSelectedActorsFbx() == (1, [])
    shown = label if label == "   " else actor.get_name()
    stem = "Actor" if label == "   " else actor.get_name()
    assert [p.name for p in out.iterdir()] == [stem + ".fbx"]
    assert f"成功导出到单个 FBX: {out / (stem + '.fbx')}（Actor: {shown}）" in logged(ue)


def test_nothing_selected_asks_nothing(ue, unreal, zel_actor, tool_dir, world):
    world.select_actors([])
    assert zel_actor.LoopExportSelectedActorsFbx() is None
    assert logged(ue, "Warning") == ["没有选中任何 Actor。"]
    assert ue.modal_windows() == []
