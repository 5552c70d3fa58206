"""Material-slot clean-up and random material assignment on the selected actors."""

import math
import random

import pytest


def slot_materials(mesh):
    return [m.material_interface for m in mesh.static_materials]


@pytest.fixture
def rgb(level):
    return [level.material(name) for name in ("M_Red", "M_Green", "M_Blue")]


def test_used_slots_leave_the_mesh_untouched(ue, level, zel_actor, rgb):
    mesh = level.box_mesh("SM_Full", materials=rgb, groups=[1, 1, 1])
    level.select(level.mesh_actor(mesh))
    before = level.snapshot([mesh])
    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert level.snapshot([mesh]) == before
    assert level.python_lines(since=mark) == ["处理完成，清理了 0 个网格体上的空材质插槽"]


MESHES_AND_SECTIONS = {
    # Slots [Red, None, Blue], sections drawing 0 and 2 in both LODs.
    "empty-middle-slot": (dict(materials=["M_Red", None, "M_Blue"], groups=[1, 0, 1], lods=2), [], ["M_Red", "M_Blue"]),
    # LOD 1's second section draws slot 3, which no section of LOD 0 draws.
    "slot-only-lod-1-draws": (dict(materials=["M_Red", "M_Spare", "M_Green", "M_Blue"], groups=[1, 0, 1, 0], lods=2),
                              [(3, 1, 1)], ["M_Red", "M_Green", "M_Blue"]),
    # The second section draws slot 2 rather than its group's slot 1.
    "sections-map-past-their-groups": (dict(materials=["M_Red", "M_Green", "M_Blue"], groups=[1, 1]), [(2, 0, 1)], ["M_Red", "M_Blue"]),
    # The last section draws slot 3, past the list: it keeps drawing nothing and keeps no slot.
    "a-section-past-the-list": (dict(materials=["M_Red", "M_Green", "M_Blue"], groups=[1, 0, 1, 1]), [], ["M_Red", "M_Blue"]),
}


@pytest.mark.parametrize("case", list(MESHES_AND_SECTIONS))
def test_every_drawn_slot_stays_and_every_section_keeps_its_material(ue, level, unreal, zel_actor, case):
    shape, remapped, kept = MESHES_AND_SECTIONS[case]
    materials = [level.material(name) if name else None for name in shape.pop("materials")]
    mesh = level.box_mesh("SM_Drawn", materials=materials, **shape)
    subsystem = unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem)
    for slot, lod, section in remapped:
        subsystem.set_lod_material_slot(mesh, slot, lod, section)
    lods = range(mesh.get_num_lods())
    shown = [level.shown_materials(mesh, lod) for lod in lods]
    level.select(level.mesh_actor(mesh))
    package_file = level.package_file(mesh)
    before = level.snapshot([mesh])

    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert [m.get_name() if m else None for m in slot_materials(mesh)] == kept
    assert [level.shown_materials(mesh, lod) for lod in lods] == shown
    assert level.python_lines(since=mark) == [
        "✓ 清理 SM_Drawn: {0} -> {1} 材质槽位".format(len(materials), len(kept)), "处理完成，清理了 1 个网格体上的空材质插槽"]
    assert package_file.exists()
    assert ue.undo_title() == "清理材质槽位 - Python版"
    after = level.snapshot([mesh])

    # A second run finds every slot drawn and changes nothing.
    steps = ue.undo_count()
    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert level.snapshot([mesh]) == after
    assert level.python_lines(since=mark) == ["处理完成，清理了 0 个网格体上的空材质插槽"]
    assert ue.undo_count() == steps
    level.assert_undo_redo(before, after, [mesh])


@pytest.mark.parametrize("materials, kept, without_source", [
    (["M_Red", None, "M_Blue"], ["M_Red", "M_Blue"], []),
    (["M_Red", None, "M_Blue"], ["M_Red", "M_Blue"], [0]),
    ([None, None], [], []),
], ids=["keeps-filled-slots", "no-mesh-description", "no-filled-slot"])
def test_without_sections_or_polygons_filled_slots_stay(ue, level, zel_actor, materials, kept, without_source):
    made = [level.material(name) if name else None for name in materials]
    mesh = level.box_mesh("SM_NoSections", materials=made, groups=[0] * len(materials), without_source=without_source)
    assert mesh.get_num_lods() == 0
    level.select(level.mesh_actor(mesh))
    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert [m.get_name() for m in slot_materials(mesh)] == kept
    assert level.python_lines(since=mark)[0] == "✓ 清理 SM_NoSections: {0} -> {1} 材质槽位".format(len(materials), len(kept))


def test_a_shared_mesh_is_cleaned_once(ue, level, zel_actor, rgb):
    mesh = level.box_mesh("SM_Shared", materials=rgb, groups=[1, 0, 1])
    level.select(level.mesh_actor(mesh), level.mesh_actor(mesh, location=(100, 0, 0)))
    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert slot_materials(mesh) == [rgb[0], rgb[2]]
    assert level.python_lines(since=mark)[-1] == "处理完成，清理了 1 个网格体上的空材质插槽"


def test_a_failed_save_is_named_and_not_counted(ue, level, unreal, zel_actor, rgb, monkeypatch):
    mesh = level.box_mesh("SM_ReadOnly", materials=rgb, groups=[1, 0, 1])
    level.select(level.mesh_actor(mesh))
    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, EditorAssetLibrary=level.Replaced(
        unreal.EditorAssetLibrary, save_asset=lambda path, *rest: False)))
    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert level.python_lines("Warning", since=mark) == ["保存失败，未计入清理: " + mesh.get_path_name()]
    assert level.python_lines(since=mark)[-1] == "处理完成，清理了 0 个网格体上的空材质插槽"


def test_an_error_without_a_traceback_leaves_through_the_undo_step(ue, level, unreal, zel_actor, rgb, monkeypatch):
    mesh = level.box_mesh("SM_Raises", materials=rgb, groups=[1, 0, 1])
    level.select(level.mesh_actor(mesh))
    before = level.snapshot([mesh])
    # A built-in raises as every editor function does: with no traceback.
    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, EditorAssetLibrary=level.Replaced(
        unreal.EditorAssetLibrary, save_asset=math.sqrt)))
    mark = ue.log_mark()
    with pytest.raises(TypeError, match="must be real number, not str"):
        zel_actor.ClearnMatSlotsForSelectActor()
    assert slot_materials(mesh) == [rgb[0], rgb[2]]
    assert level.python_lines(since=mark) == []
    assert ue.undo_title() == "清理材质槽位 - Python版"
    level.assert_undo_redo(before, level.snapshot([mesh]), [mesh])


def test_clean_up_without_selection_warns(ue, level, zel_actor):
    steps = ue.undo_count()
    mark = ue.log_mark()
    zel_actor.ClearnMatSlotsForSelectActor()
    assert level.python_lines("Warning", since=mark) == ["没有选中任何Actor!"]
    assert ue.undo_count() == steps


def test_each_actor_draws_one_selected_material(ue, level, zel_actor, rgb):
    picks = rgb[:2]
    ue.set_content_browser_selection([picks[0], level.box_mesh("SM_NotAMaterial"), picks[1]])
    mesh = level.box_mesh("SM_Paint", slots=2)
    painted = [level.mesh_actor(mesh, location=(100 * i, 0, 0), label="Paint{}".format(i)) for i in range(4)]
    bare = level.mesh_actor(None, label="Bare")
    level.select(painted[0], bare, *painted[1:])
    before = level.snapshot()

    random.seed(7)
    mark = ue.log_mark()
    zel_actor.SetMatToSelectActor()

    draws = random.Random(7)
    expected = [draws.choice(picks) for _ in range(5)]
    expected = expected[:1] + expected[2:]
    for actor, material in zip(painted, expected):
        component = actor.static_mesh_component
        assert [component.get_material(i) for i in range(2)] == [material, material]
    assert slot_materials(mesh) == [None, None]
    lines = level.python_lines(since=mark)
    assert lines[:-1] == ["已为 Paint{0} 设置材质: {1}".format(i, m.get_name()) for i, m in enumerate(expected)]
    assert lines[-1] == "处理完成：4 个 Actor，4 个网格组件，8 个材质槽。源网格资产未修改；请保存关卡以保留改动。"
    assert ue.undo_title() == "批量设置所选 Actor 的材质覆盖"
    level.assert_undo_redo(before, level.snapshot())


def test_skeletal_and_static_components_of_one_actor_both_change(ue, level, zel_actor, rgb):
    ue.set_content_browser_selection([rgb[1]])
    actor = level.mesh_actor(level.box_mesh("SM_Body", slots=1), label="Hero")
    skeletal = level.skeletal_component(actor, slots=3)
    level.select(actor)
    mark = ue.log_mark()
    zel_actor.SetMatToSelectActor()
    assert [skeletal.get_material(i) for i in range(3)] == [rgb[1]] * 3
    assert actor.static_mesh_component.get_material(0) == rgb[1]
    assert level.python_lines(since=mark)[-1] == "处理完成：1 个 Actor，2 个网格组件，4 个材质槽。源网格资产未修改；请保存关卡以保留改动。"


@pytest.mark.parametrize("assets, actors, warning", [
    (lambda level: [level.box_mesh("SM_Only")], True, "请先在内容浏览器中选中材质或材质实例。"),
    (lambda level: [], False, "请先在内容浏览器中选中材质或材质实例。"),
    (lambda level: [level.material("M_Lone")], False, "请先在视口或世界大纲中选中需要修改的 Actor。"),
], ids=["texture-only", "nothing", "no-actor"])
def test_assignment_needs_materials_and_actors(ue, level, zel_actor, assets, actors, warning):
    ue.set_content_browser_selection(assets(level))
    if actors:
        level.select(level.mesh_actor(level.box_mesh("SM_Idle")))
    before = level.snapshot()
    steps = ue.undo_count()
    mark = ue.log_mark()
    zel_actor.SetMatToSelectActor()
    assert level.python_lines(since=mark) == [warning]
    assert level.snapshot() == before
    assert ue.undo_count() == steps
