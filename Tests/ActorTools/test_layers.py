"""Layer clean-up: deleting empty layers and taking the selected actors out of every layer."""

import pytest


@pytest.fixture
def layers(unreal):
    return unreal.get_editor_subsystem(unreal.LayersSubsystem)


def put_in_layers(layers, actor, *names):
    for name in names:
        layers.add_actor_to_layer(actor, name)


def layer_names(layers):
    return [str(n) for n in layers.add_all_layer_names_to()]


def test_delete_all_empty_layers_in_one_step(ue, level, layers, zel_actor):
    for name in ("Walls", "Empty1", "Props", "Empty2", "Empty3"):
        layers.create_layer(name)
    mesh = level.box_mesh("SM_Layer")
    put_in_layers(layers, level.mesh_actor(mesh, label="Wall"), "Walls")
    put_in_layers(layers, level.mesh_actor(mesh, label="Chair"), "Props")
    listed = layer_names(layers)
    empty = [n for n in listed if n.startswith("Empty")]
    before = level.snapshot()

    mark = ue.log_mark()
    zel_actor.DeleteAllEmptyLayers()

    assert layer_names(layers) == [n for n in listed if n not in empty]
    lines = level.python_lines(since=mark)
    assert lines[0] == "当前关卡共 5 个图层"
    assert lines[1:6] == ["图层 {0}：{1} 个 Actor".format(n, 0 if n in empty else 1) for n in listed]
    assert lines[6:] == ["已删除 3 个空图层：" + ", ".join(empty)]
    assert ue.undo_title() == "删除空图层"
    after = level.snapshot()
    level.assert_undo_redo(before, after)


def test_a_layer_name_utf8_cannot_hold_is_logged_escaped_and_deleted_like_any_other(ue, level, layers, zel_actor):
    for name in ("Odd\ud800", "Full", "Empty\udc80"):
        layers.create_layer(name)
    put_in_layers(layers, level.mesh_actor(level.box_mesh("SM_Odd")), "Full")
    shown = {"Odd\ud800": "Odd\\ud800", "Full": "Full", "Empty\udc80": "Empty\\udc80"}
    listed = layer_names(layers)

    mark = ue.log_mark()
    zel_actor.DeleteAllEmptyLayers()

    assert layer_names(layers) == ["Full"]
    empty = [shown[n] for n in listed if n != "Full"]
    assert level.python_lines(since=mark) == ["当前关卡共 3 个图层"] + [
        "图层 {0}：{1} 个 Actor".format(shown[n], int(n == "Full")) for n in listed] + ["已删除 2 个空图层：" + ", ".join(empty)]


@pytest.mark.parametrize("layer_list", [[], ["Full"]], ids=["no-layers", "all-full"])
def test_nothing_to_delete_opens_no_transaction(ue, level, layers, zel_actor, layer_list):
    for name in layer_list:
        layers.create_layer(name)
        put_in_layers(layers, level.mesh_actor(level.box_mesh("SM_Full")), name)
    steps_before = ue.undo_count()
    mark = ue.log_mark()
    zel_actor.DeleteAllEmptyLayers()
    lines = level.python_lines(since=mark)
    assert lines[0] == "当前关卡共 {0} 个图层".format(len(layer_list))
    assert lines[-1] == "没有空图层，无需删除"
    assert ue.undo_count() == steps_before
    assert layer_names(layers) == layer_list


def test_remove_selected_actors_counts_only_actual_removals(ue, level, layers, zel_actor):
    layers.create_layer("A")
    layers.create_layer("B")
    mesh = level.box_mesh("SM_Remove")
    both = level.mesh_actor(mesh, label="Both")
    put_in_layers(layers, both, "A", "B")
    lone = level.mesh_actor(mesh, label="Lone")
    kept = level.mesh_actor(mesh, label="Kept")
    put_in_layers(layers, kept, "A")
    level.select(both, lone)
    before = level.snapshot()

    mark = ue.log_mark()
    zel_actor.RemoveSelectedActorsFromAllLayers()

    assert level.python_lines(since=mark) == ["已将 1 个 Actor 移出所有图层"]
    assert list(both.get_editor_property("layers")) == []
    assert [str(n) for n in kept.get_editor_property("layers")] == ["A"]
    assert ue.undo_title() == "选中 Actor 移出所有图层"
    level.assert_undo_redo(before, level.snapshot())


def test_remove_without_selection_warns(ue, level, zel_actor):
    steps_before = ue.undo_count()
    mark = ue.log_mark()
    zel_actor.RemoveSelectedActorsFromAllLayers()
    assert level.python_lines("Warning", since=mark) == ["没有选中任何 Actor，无法移出图层"]
    assert ue.undo_count() == steps_before


def test_layers_panel_entries_run_the_tools(ue, level, layers):
    layers.create_layer("Gone")
    layers.create_layer("Kept")
    actor = level.mesh_actor(level.box_mesh("SM_Menu"), label="InKept")
    put_in_layers(layers, actor, "Kept")
    assert ue.open_layers_panel()
    try:
        assert ue.click_layers_context_menu_entry(["图层操作", "删除空图层"])
        assert layer_names(layers) == ["Kept"]
        level.select(actor)
        assert ue.click_layers_context_menu_entry(["图层操作", "选中 Actor 移出所有图层"])
        assert list(actor.get_editor_property("layers")) == []
    finally:
        ue.close_layers_panel()
