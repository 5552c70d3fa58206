"""Pivot-to-bottom baking: vertices move so the bounds' bottom centre is the origin, actors make up for it."""

import pytest

DESCRIPTION = "批量把枢轴移到底部（烘焙进网格顶点）"


def world_box(level, actor):
    """The mesh's bounds carried into the level by the actor's mesh component, as corner extremes."""
    import unreal

    box = actor.static_mesh_component.static_mesh.get_bounding_box()
    world = actor.static_mesh_component.get_world_transform()
    corners = [unreal.MathLibrary.transform_location(world, unreal.Vector(x, y, z))
               for x in (box.min.x, box.max.x) for y in (box.min.y, box.max.y) for z in (box.min.z, box.max.z)]
    return tuple(tuple(f(getattr(c, axis) for c in corners) for axis in "xyz") for f in (min, max))


def rounded_box(box):
    return tuple(tuple(round(v, 3) + 0.0 for v in corner) for corner in box)


def unreadable(monkeypatch, zel_actor, level, unreal, mesh, lods):
    """Geometry Script fails to read these LODs of the mesh from any source, as for lost geometry."""
    utils = unreal.GeometryScript_AssetUtils

    def read(static_mesh, dynamic_mesh, options, lod, *rest):
        if static_mesh == mesh and lod.lod_index in lods and lod.lod_type != unreal.GeometryScriptLODType.HI_RES_SOURCE_MODEL:
            return dynamic_mesh, unreal.GeometryScriptOutcomePins.FAILURE
        return utils.copy_mesh_from_static_mesh_v2(static_mesh, dynamic_mesh, options, lod, *rest)

    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, GeometryScript_AssetUtils=level.Replaced(
        utils, copy_mesh_from_static_mesh_v2=read)))


def unwritable(monkeypatch, zel_actor, level, unreal, mesh, targets):
    """Geometry Script fails to write these (lod_index, hi_res) targets of the mesh, changing nothing."""
    utils = unreal.GeometryScript_AssetUtils

    def write(dynamic_mesh, static_mesh, options, lod, *rest):
        if static_mesh == mesh and (lod.lod_index, lod.write_hi_res_source) in targets:
            return dynamic_mesh, unreal.GeometryScriptOutcomePins.FAILURE
        return utils.copy_mesh_to_static_mesh(dynamic_mesh, static_mesh, options, lod, *rest)

    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, GeometryScript_AssetUtils=level.Replaced(
        utils, copy_mesh_to_static_mesh=write)))


def build_settings(unreal, mesh, lod):
    return unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).get_lod_build_settings(mesh, lod)


def set_build_settings(unreal, mesh, lod, scale, **flags):
    settings = build_settings(unreal, mesh, lod)
    settings.build_scale3d = unreal.Vector(*scale)
    for name, value in flags.items():
        setattr(settings, name, value)
    unreal.get_editor_subsystem(unreal.StaticMeshEditorSubsystem).set_lod_build_settings(mesh, lod, settings)


def level_vector(value):
    import actor_level

    return actor_level.vector_state(value)


def settings_state(settings):
    return (settings.recompute_normals, settings.recompute_tangents, settings.remove_degenerates,
            settings.use_mikk_t_space, settings.generate_lightmap_u_vs, level_vector(settings.build_scale3d))


def built_box(ue, mesh, lod):
    """(min, max) corners of a LOD's render data: the mesh as it is drawn."""
    points = ue.mesh_vertices(mesh, lod, "render")
    return tuple(tuple(round(f(p[a] for p in points), 3) + 0.0 for a in range(3)) for f in (min, max))


def last_box(ue):
    box = ue.message_boxes()[-1]
    return box["title"], box["message"]


@pytest.mark.parametrize("rotation, scale, moved_to", [
    ((0, 0, 0), (1, 1, 1), (0, 0, 80)),
    ((0, 0, 45), (1, 1, 1), (0, 0, 80)),
    ((0, 0, 0), (2, 2, 2), (0, 0, 60)),
    ((30, 0, 0), (1, 1, 1), None),
    ((10, 60, 45), (1, 2, 0.5), None),
], ids=["plain", "yaw-45", "scaled-2", "rolled", "general"])
def test_mesh_stays_in_place_in_the_level(ue, level, zel_actor, rotation, scale, moved_to):
    mesh = level.box_mesh("SM_Pivot", (-50, -50, -20), (50, 50, 80))
    actor = level.mesh_actor(mesh, location=(0, 0, 100), rotation=rotation, scale=scale)
    level.select(actor)
    placed = rounded_box(world_box(level, actor))
    before = level.snapshot([mesh])

    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()

    box = mesh.get_bounding_box()
    assert level.vector_state(box.min) == (-50.0, -50.0, 0.0)
    assert level.vector_state(box.max) == (50.0, 50.0, 100.0)
    assert rounded_box(world_box(level, actor)) == placed
    if moved_to:
        assert level.vector_state(actor.get_actor_location()) == moved_to
    assert level.python_lines(since=mark)[-1] == "完成：修改 1 个资产，补偿 1 个Actor"
    assert last_box(ue) == ("完成", "已修改 1 个静态网格体资产，补偿 1 个Actor位置。")
    assert ue.undo_title() == DESCRIPTION
    level.assert_undo_redo(before, level.snapshot([mesh]), [mesh])


def test_every_lod_and_the_hi_res_source_move_and_the_asset_is_saved(ue, level, zel_actor):
    mesh = level.box_mesh("SM_Lods", (-10, -10, -30), (30, 10, 10), lods=3, hi_res=True)
    package_file = level.package_file(mesh)
    saved_before = package_file.stat().st_mtime_ns if package_file.exists() else None
    first = level.mesh_actor(mesh, location=(0, 0, 0))
    second = level.mesh_actor(mesh, location=(500, 0, 0), rotation=(0, 0, 90))
    level.select(first, second)
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()

    for lod, hi_res in [(0, False), (0, True), (1, False), (2, False)]:
        lo, hi = level.lod_box(mesh, lod, hi_res)
        assert (lo[2], (lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2) == (0.0, 0.0, 0.0), (lod, hi_res)
    assert level.python_lines(since=mark)[-1] == "完成：修改 1 个资产，补偿 2 个Actor"
    assert package_file.exists() and package_file.stat().st_mtime_ns != saved_before
    assert level.selected() == [first, second]


def test_missing_hi_res_and_unreadable_lod_are_reported_and_skipped(ue, level, unreal, zel_actor, monkeypatch):
    mesh = level.box_mesh("SM_Gap", (-10, -10, -30), (10, 10, 10), lods=3)
    unreadable(monkeypatch, zel_actor, level, unreal, mesh, {2})
    old_lod2 = level.lod_box(mesh, 2, False)
    level.select(level.mesh_actor(mesh))
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    path = mesh.get_path_name()
    lines = level.python_lines(since=mark)
    assert "[信息] " + path + " 没有 HiRes Source Model" in lines
    assert level.python_lines("Warning", since=mark) == ["[警告] " + path + " 的 LOD2 无法读取，未平移"]
    assert level.lod_box(mesh, 1, False)[0][2] == 0.0
    assert level.lod_box(mesh, 2, False) == old_lod2
    assert lines[-1] == "完成：修改 1 个资产，补偿 1 个Actor"


def test_lod0_from_render_data_when_the_source_is_gone(ue, level, zel_actor):
    mesh = level.box_mesh("SM_Cooked", (-10, -10, -30), (10, 10, 10), without_source=[0])
    actor = level.mesh_actor(mesh)
    level.select(actor)
    zel_actor.setPivotToBottomPreserveLocation()
    assert level.vector_state(mesh.get_bounding_box().min)[2] == 0.0
    assert level.vector_state(actor.get_actor_location()) == (0.0, 0.0, -30.0)


def test_unreadable_lod0_fails_the_mesh_only(ue, level, unreal, zel_actor, monkeypatch):
    good = level.box_mesh("SM_Good", (-10, -10, -30), (10, 10, 10))
    bad = level.box_mesh("SM_Bad", (-10, -10, -30), (10, 10, 10))
    unreadable(monkeypatch, zel_actor, level, unreal, bad, {0})
    good_actor, bad_actor = level.mesh_actor(good), level.mesh_actor(bad, location=(100, 0, 0))
    level.select(bad_actor, good_actor)
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    path = bad.get_path_name()
    assert level.python_lines("Error", since=mark) == ["[失败] 无法读取 " + path + " 的 LOD0"]
    assert level.vector_state(bad_actor.get_actor_location()) == (100.0, 0.0, 0.0)
    assert level.vector_state(bad.get_bounding_box().min)[2] == -30.0
    assert level.python_lines(since=mark)[-1] == "完成：修改 1 个资产，补偿 1 个Actor，失败 1 个: ['" + path + "']"
    assert last_box(ue) == ("完成", "已修改 1 个静态网格体资产，补偿 1 个Actor位置。\n失败 1 个，详见 Output Log。")


def test_mesh_already_at_the_bottom_is_skipped(ue, level, zel_actor):
    mesh = level.box_mesh("SM_Flat", (-50, -50, 0), (50, 50, 100))
    actor = level.mesh_actor(mesh, location=(0, 0, 5))
    level.select(actor)
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    assert level.python_lines(since=mark) == ["[跳过] " + mesh.get_path_name() + " 的枢轴已在底部",
                                              "完成：修改 0 个资产，补偿 0 个Actor"]
    assert level.vector_state(actor.get_actor_location()) == (0.0, 0.0, 5.0)
    assert level.selected() == [actor]


def test_a_failed_save_is_named_and_not_counted(ue, level, unreal, zel_actor, monkeypatch):
    mesh = level.box_mesh("SM_Locked", (-10, -10, -30), (10, 10, 10))
    actor = level.mesh_actor(mesh)
    level.select(actor)
    monkeypatch.setattr(zel_actor, "unreal", level.Replaced(unreal, EditorAssetLibrary=level.Replaced(
        unreal.EditorAssetLibrary, save_loaded_asset=lambda asset, *rest: False)))
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    warnings = level.python_lines("Warning", since=mark)
    assert len(warnings) == 1 and mesh.get_path_name() in warnings[0]
    assert level.python_lines(since=mark)[-1] == "完成：修改 0 个资产，补偿 1 个Actor"
    assert level.vector_state(actor.get_actor_location()) == (0.0, 0.0, -30.0)


@pytest.mark.parametrize("make, box", [
    (lambda level, unreal: [], ("未选择Actor", "请在视口中选择静态网格体Actor。")),
    (lambda level, unreal: [level.spawn(unreal.Actor), level.mesh_actor(None)],
     ("无静态网格体Actor", "选择的Actor中没有静态网格体Actor。")),
], ids=["nothing-selected", "no-static-mesh-actor"])
def test_unsuitable_selection_shows_a_box_and_opens_no_transaction(ue, level, unreal, zel_actor, make, box):
    level.select(*make(level, unreal))
    steps = ue.undo_count()
    zel_actor.setPivotToBottomPreserveLocation()
    assert last_box(ue) == box
    assert ue.undo_count() == steps


@pytest.mark.parametrize("lod_scales, flags", [
    ([(2, 2, 2), (2, 2, 2)], {}),
    ([(1, 1, 1), (0.5, 0.5, 0.5)], {}),
    ([(0.5, 0.5, 0.5), (2, 2, 2)], {}),
    ([(1, 2, 0.5), (1, 1, 1)], {"recompute_normals": False, "remove_degenerates": False, "generate_lightmap_u_vs": False}),
], ids=["scale-2", "scale-1", "scale-0.5", "mixed-flags"])
def test_build_scales_and_settings_are_kept_and_the_mesh_keeps_its_size(ue, level, unreal, zel_actor, lod_scales, flags):
    mesh = level.box_mesh("SM_Built", (-10, -20, -30), (30, 20, 10), lods=2, hi_res=True)
    for lod, scale in enumerate(lod_scales):
        set_build_settings(unreal, mesh, lod, scale, **flags)
    settings_before = [settings_state(build_settings(unreal, mesh, lod)) for lod in range(2)]
    boxes_before = [built_box(ue, mesh, lod) for lod in range(2)]
    actor = level.mesh_actor(mesh, location=(0, 0, 100), rotation=(0, 0, 30), scale=(1, 1, 2))
    level.select(actor)
    placed = rounded_box(world_box(level, actor))
    before = level.snapshot([mesh])

    zel_actor.setPivotToBottomPreserveLocation()

    assert [settings_state(build_settings(unreal, mesh, lod)) for lod in range(2)] == settings_before
    # Every LOD, as drawn, moves by LOD0's offset and keeps its size.
    (lo, hi) = boxes_before[0]
    offset = ((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, lo[2])
    assert [built_box(ue, mesh, lod) for lod in range(2)] == [
        tuple(tuple(round(v - o, 3) + 0.0 for v, o in zip(corner, offset)) for corner in box) for box in boxes_before]
    hi_lo, hi_hi = level.lod_box(mesh, 0, True)
    assert ((hi_lo[0] + hi_hi[0]) / 2, (hi_lo[1] + hi_hi[1]) / 2, hi_lo[2]) == (0.0, 0.0, 0.0)
    assert rounded_box(world_box(level, actor)) == placed
    assert level.vector_state(actor.get_actor_location())[2] == round(100 + 2 * boxes_before[0][0][2], 3)

    level.undo()
    assert [settings_state(build_settings(unreal, mesh, lod)) for lod in range(2)] == settings_before
    assert [built_box(ue, mesh, lod) for lod in range(2)] == boxes_before
    assert level.vector_state(actor.get_actor_location()) == (0.0, 0.0, 100.0)
    assert level.snapshot([mesh]) == before


@pytest.mark.parametrize("scale", [1, 2, 0.5])
def test_lod0_from_render_data_keeps_its_build_scale(ue, level, unreal, zel_actor, scale):
    mesh = level.box_mesh("SM_CookedScaled", (-10, -10, -30), (10, 10, 10), without_source=[0], build_scale=(scale,) * 3)
    actor = level.mesh_actor(mesh)
    level.select(actor)
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    assert level.python_lines(since=mark)[-1] == "完成：修改 1 个资产，补偿 1 个Actor"
    assert built_box(ue, mesh, 0) == ((-10.0 * scale, -10.0 * scale, 0.0), (10.0 * scale, 10.0 * scale, 40.0 * scale))
    assert settings_state(build_settings(unreal, mesh, 0)) == (True, True, True, True, True, (scale,) * 3)
    assert level.vector_state(actor.get_actor_location()) == (0.0, 0.0, -30.0 * scale)


def test_failed_write_backs_of_further_lods_are_warned_and_skipped(ue, level, unreal, zel_actor, monkeypatch):
    mesh = level.box_mesh("SM_ReadOnlyLods", (-10, -10, -30), (10, 10, 10), lods=3, hi_res=True)
    unwritable(monkeypatch, zel_actor, level, unreal, mesh, {(0, True), (2, False)})
    old_lod2, old_hi_res = level.lod_box(mesh, 2), level.lod_box(mesh, 0, True)
    actor = level.mesh_actor(mesh)
    level.select(actor)
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    path = mesh.get_path_name()
    assert level.python_lines("Warning", since=mark) == ["[警告] " + path + " 的 LOD0(HiRes) 写回失败",
                                                         "[警告] " + path + " 的 LOD2 写回失败"]
    assert (level.lod_box(mesh, 2), level.lod_box(mesh, 0, True)) == (old_lod2, old_hi_res)
    assert level.lod_box(mesh, 1)[0][2] == 0.0
    assert level.python_lines(since=mark)[-1] == "完成：修改 1 个资产，补偿 1 个Actor"
    assert level.vector_state(actor.get_actor_location()) == (0.0, 0.0, -30.0)


def test_a_failed_write_back_of_lod0_fails_the_mesh(ue, level, unreal, zel_actor, monkeypatch):
    mesh = level.box_mesh("SM_ReadOnly", (-10, -10, -30), (10, 10, 10), lods=2)
    unwritable(monkeypatch, zel_actor, level, unreal, mesh, {(0, False)})
    actor = level.mesh_actor(mesh, location=(5, 0, 0))
    level.select(actor)
    mark = ue.log_mark()
    zel_actor.setPivotToBottomPreserveLocation()
    path = mesh.get_path_name()
    assert level.python_lines("Error", since=mark) == ["[失败] 无法改写 " + path + " 的 LOD0"]
    assert level.python_lines("Warning", since=mark) == []
    assert level.lod_box(mesh, 1)[0][2] == -30.0
    assert level.vector_state(actor.get_actor_location()) == (5.0, 0.0, 0.0)
    assert level.python_lines(since=mark)[-1] == "完成：修改 0 个资产，补偿 0 个Actor，失败 1 个: ['" + path + "']"
    assert last_box(ue) == ("完成", "已修改 0 个静态网格体资产，补偿 0 个Actor位置。\n失败 1 个，详见 Output Log。")
